// Reading and writing moves in each notation: 1,000 seeded random games of 90 plies from the full
// layout, each move read back from its text and played, as a record reader replays a game.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "game/move_text.h"
#include "rules/fen.h"
#include "rules/legality.h"

namespace {

using namespace xq;

constexpr int GameCount = 1000;
constexpr int PliesPerGame = 90;

// Moves the piece by copying the source square onto the target and emptying the source, so a
// capture simply overwrites the target. It then flips the side to move with XOR 1. No legality
// check is made: callers pass moves from generateLegalMoves or from a successful readMove.
void play(Position& position, Move move) {
    position.board[moveTo(move)] = position.board[moveFrom(move)];
    position.board[moveFrom(move)] = 0;
    position.sideToMove ^= 1;
}

// The moves of the random games, and their texts in `notation`.
struct RecordedGames {
    std::vector<std::vector<Move>> moves;
    std::vector<std::vector<std::string>> texts;
};

// The generator is seeded with 7, so every run builds the same games. A game whose side to move
// has no legal move ends early, so its vectors can be shorter than PliesPerGame. texts[g][i] is
// written in the position just before moves[g][i] is played.
RecordedGames randomGames(Notation notation) {
    std::mt19937 random(7);
    RecordedGames games;
    for (int g = 0; g < GameCount; ++g) {
        Position position = parseFen("startpos").position;
        std::vector<Move> moves;
        std::vector<std::string> texts;
        for (int ply = 0; ply < PliesPerGame; ++ply) {
            MoveList list;
            generateLegalMoves(position.sideToMove, position.board, list);
            if (list.size() == 0) break;
            // The remainder picks a list index; for example, 44 legal moves and a draw of 100 give
            // index 12.
            const Move move = list[static_cast<int>(random() % list.size())];
            moves.push_back(move);
            // The text is written before the move is played, because moveText needs the board with
            // the piece still on its source square.
            texts.push_back(moveText(notation, move, position.board));
            play(position, move);
        }
        games.moves.push_back(std::move(moves));
        games.texts.push_back(std::move(texts));
    }
    return games;
}

// The games are built before the timed loop, so only reading and replaying are measured. Each text
// must be read in the position it was written in, so the moves are replayed in order from the
// start position.
void readAndReplay(benchmark::State& state, Notation notation) {
    const RecordedGames games = randomGames(notation);
    const Position start = parseFen("startpos").position;
    std::int64_t plies = 0;
    for (auto _ : state) {
        for (const auto& texts : games.texts) {
            Position position = start;
            for (const std::string& text : texts) {
                const MoveReading reading = readMove(text, position.board, position.sideToMove);
                if (!reading.ok()) {
                    state.SkipWithError("a written move did not read back");
                    return;
                }
                play(position, reading.move);
                ++plies;
            }
        }
    }
    // plies counts over all iterations, so the items processed cover the whole run.
    state.SetItemsProcessed(plies);
}

void writeEveryMove(benchmark::State& state, Notation notation) {
    // Only the moves of these games are used; their texts are never read, so the notation that
    // builds them does not matter to the timing.
    const RecordedGames games = randomGames(Notation::Iccs);
    const Position start = parseFen("startpos").position;
    std::int64_t plies = 0;
    for (auto _ : state) {
        for (const auto& moves : games.moves) {
            Position position = start;
            for (Move move : moves) {
                // DoNotOptimize keeps the written text from being discarded as unused.
                benchmark::DoNotOptimize(moveText(notation, move, position.board));
                play(position, move);
                ++plies;
            }
        }
    }
    state.SetItemsProcessed(plies);
}

BENCHMARK_CAPTURE(readAndReplay, Chinese, Notation::Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readAndReplay, Wxf, Notation::Wxf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readAndReplay, Iccs, Notation::Iccs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeEveryMove, Chinese, Notation::Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeEveryMove, Wxf, Notation::Wxf)->Unit(benchmark::kMillisecond);

}  // namespace
