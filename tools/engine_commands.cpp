// The engine commands: eval, think and bench.
#include <chrono>
#include <cstdio>
#include <memory>

#include "search/bench_positions.h"
#include "search/engine.h"
#include "tools/tool_support.h"

namespace xq::tool {

namespace {

// The depth bench searches to when no DEPTH argument is given.
constexpr int DefaultBenchDepth = 6;

// Accepts only whole numbers from 1 to MaxRootDepth. On failure it writes an error that names the
// argument and quotes the text, then returns false.
bool readDepthArg(const std::string& text, const char* name, int& depth, std::string& error) {
    if (!parseInt(text, depth) || depth < 1 || depth > MaxRootDepth) {
        error = std::string(name) + " must be a whole number from 1 to " +
                std::to_string(MaxRootDepth) + ", not '" + text + "'";
        return false;
    }
    return true;
}

}  // namespace

// Takes exactly one argument. It loads that position's board into a new engine and prints the
// board's static evaluation.
int commandEval(const Args& args) {
    if (args.size() != 1) return fail("usage: xq-tool eval FEN");
    Position pos;
    std::string error;
    if (!readPosition(args[0], pos, error)) return fail(error);
    auto engine = std::make_unique<Engine>();
    engine->searchBoard = pos.board;
    engine->evaluateBoard();
    std::printf("eval %d\n", engine->evalScore);
    return 0;
}

int commandThink(const Args& args) {
    const char* usage = "usage: xq-tool think FEN START MAX [--movetime MS | --budget MS]";
    // Three arguments give a search bounded by depth only; five add a time option and its value.
    if (args.size() != 3 && args.size() != 5) return fail(usage);
    Position pos;
    int start = 0, last = 0;
    std::string error;
    if (!readPosition(args[0], pos, error) || !readDepthArg(args[1], "START", start, error) ||
        !readDepthArg(args[2], "MAX", last, error))
        return fail(error);
    // A range such as START 5 with MAX 3 is refused here, before any engine is built.
    if (start > last) return fail("START must not exceed MAX");
    // --movetime: the strict search, which ends inside an iteration at the deadline.
    // --budget: the game's think, which lets a started iteration finish.
    int timeMs = 0;
    const bool timed = args.size() == 5;
    if (timed && args[3] != "--movetime" && args[3] != "--budget") return fail(usage);
    // The flag is checked before its value, so an unknown flag reports usage rather than a number
    // error.
    if (timed && (!parseInt(args[4], timeMs) || timeMs < 1))
        return fail(args[3] + " must be a whole number of milliseconds from 1, not '" + args[4] +
                    "'");

    auto engine = std::make_unique<Engine>();
    // The panel is called right after each iteration's root, so bestMove is that iteration's.
    const ThinkPanel panel = [&engine](const std::string& line) {
        // Only the first line of the panel text is kept, cut at the first CR or LF, so each
        // iteration prints a single line with best and nodes appended after a tab.
        const std::string text = line.substr(0, line.find_first_of("\r\n"));
        std::printf("%s\tbest=%d nodes=%llu\n", text.c_str(), engine->bestMove,
                    static_cast<unsigned long long>(engine->nodes()));
        // A pipe would otherwise hold every line until the think ends.
        std::fflush(stdout);
    };
    const int side = pos.sideToMove;
    Move best = 0;
    // Without a time option, the search runs every depth from start to last.
    if (!timed)
        best = engine->thinkToDepth(side, pos.board, start, last, panel);
    else if (args[3] == "--budget")
        best = engine->think(side, timeMs, pos.board, panel, start, last);
    else
        best = engine->search(side, pos.board, {start, last, timeMs, 0}, panel);
    // The move is printed as its integer Move value.
    std::printf("bestmove %d\n", best);
    return 0;
}

// Takes at most one argument, the depth. Each bench position is searched from depth 1 to that
// depth with an empty panel, its node count is printed, and the counts are summed.
int commandBench(const Args& args) {
    if (args.size() > 1) return fail("usage: xq-tool bench [DEPTH]");
    int depth = DefaultBenchDepth;
    std::string error;
    if (args.size() == 1 && !readDepthArg(args[0], "DEPTH", depth, error)) return fail(error);

    auto engine = std::make_unique<Engine>();
    std::uint64_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::string_view fen : benchPositions) {
        const Position pos = parseFen(fen).position;
        engine->thinkToDepth(pos.sideToMove, pos.board, 1, depth, {});
        std::printf("nodes %llu\n", static_cast<unsigned long long>(engine->nodes()));
        total += engine->nodes();
    }
    // The time measured for the rate includes FEN parsing for all positions as well as the
    // searches.
    printRate("total_nodes", total, start);
    return 0;
}

}  // namespace xq::tool
