// selfplay: the engine against itself from varied openings, judged by the game's rules, to show
// that every game ends and how.
#include <cstdio>
#include <map>
#include <memory>
#include <random>

#include "game/game.h"
#include "search/engine.h"
#include "tools/tool_support.h"

namespace xq::tool {

namespace {

// A game that is still not over after this many plies is counted as unfinished.
constexpr int MaxPlies = 400;
constexpr int OpeningPlies = 4;  // random moves that vary the openings

// EndReason::None, and any value the switch does not list, reads as "unfinished".
const char* reasonName(const GameResult& result) {
    switch (result.reason) {
        case EndReason::NoLegalMove:
            return "no-legal-move";
        case EndReason::MaterialDraw:
            return "material";
        case EndReason::PerpetualCheck:
            return "perpetual-check";
        case EndReason::Repetition:
            return "repetition";
        case EndReason::MoveLimit:
            return "move-limit";
        case EndReason::None:
            break;
    }
    return "unfinished";
}

}  // namespace

int commandSelfPlay(const Args& args) {
    int games = 0, depth = 0, seed = 1;
    if (args.size() < 2 || args.size() > 3 || !parseInt(args[0], games) || games < 1 ||
        !parseInt(args[1], depth) || depth < 1 || depth > MaxRootDepth ||
        (args.size() == 3 && !parseInt(args[2], seed)))
        return fail("usage: xq-tool selfplay GAMES DEPTH [SEED]");

    std::mt19937 random(static_cast<unsigned>(seed));
    auto engine = std::make_unique<Engine>();
    std::map<std::string, int> mix;
    int unfinished = 0;
    for (int n = 1; n <= games; ++n) {
        Game game;
        GameResult result;
        while (!result.isOver() && game.moveCount() < MaxPlies) {
            Move move = 0;
            // The first OpeningPlies plies are chosen at random among the legal moves, so one seed
            // repeats the same openings and different seeds vary them.
            if (game.moveCount() < OpeningPlies) {
                MoveList list;
                game.legalMoves(list);
                move = list[static_cast<int>(random() % list.size())];
            } else {
                // The engine gets the game's history before each think, so its search sees the
                // positions already played.
                engine->setHistory(game.history());
                // Iterates from depth 1 up to DEPTH with no other limit.
                move = engine->thinkToDepth(game.sideToMove(), game.board(), 1, depth, {});
            }
            // A null move, or one the game refuses, ends the game early; it then counts as
            // unfinished, since result is not over.
            if (move == 0 || game.play(move) != MoveRefusal::None) break;
            result = game.judge();
        }
        const char* reason = reasonName(result);
        if (!result.isOver()) ++unfinished;
        // std::map keeps the reasons sorted by name, so the summary line lists them
        // alphabetically.
        ++mix[reason];
        std::printf("game %d plies %d result %s reason %s\n", n, game.moveCount(),
                    std::string(outcomeToken(result.outcome)).c_str(), reason);
        std::fflush(stdout);
    }
    std::printf("games %d", games);
    for (const auto& [reason, count] : mix) std::printf(" %s %d", reason.c_str(), count);
    std::printf("\n");
    // Exit 1 if any game reached the ply cap or stopped early.
    return unfinished == 0 ? 0 : 1;
}

}  // namespace xq::tool
