/*
 * Formats a finished search iteration as a UCI info line, turning mate-range scores into moves to
 * mate and deriving nodes per second from elapsed milliseconds.
 */
#include "uci/info_line.h"

#include "uci/commands.h"

namespace xq::uci {

std::string uciScore(int score) {
    // MateScore minus score is plies to mate; (plies + 1) / 2 rounds up to moves, so 3 plies gives
    // mate 2.
    if (score > MateThreshold) return "mate " + std::to_string((MateScore - score + 1) / 2);
    if (score < -MateThreshold) return "mate -" + std::to_string((MateScore + score + 1) / 2);
    return "cp " + std::to_string(score);
}

std::string infoLine(const IterationInfo& iteration) {
    const std::int64_t ms = iteration.elapsedMs;
    const std::uint64_t nps = ms > 0 ? iteration.nodes * 1000 / static_cast<std::uint64_t>(ms) : 0;
    std::string line = "info depth " + std::to_string(iteration.depth) + " score " +
                       uciScore(iteration.score) + " nodes " + std::to_string(iteration.nodes) +
                       " nps " + std::to_string(nps) + " time " + std::to_string(ms);
    if (iteration.bestMove != 0) line += " pv " + uciMoveText(iteration.bestMove);
    return line;
}

}  // namespace xq::uci
