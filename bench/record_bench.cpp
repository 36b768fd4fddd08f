// Reading game records: a PGN file of 1,000 games of about 90 plies each, decoded, read and every
// move replayed, in each notation. The target for the Chinese file is under 0.2 s.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "game/game.h"
#include "game/game_record.h"
#include "rules/legality.h"
#include "rules/start_layouts.h"

namespace {

using namespace xq;

constexpr int gameCount = 1000;

// Seeded random legal games of 90 plies from the full layout (one that ends sooner is played
// again from the next seed), written one after the other with writePgn.
std::string recordFile(Notation notation) {
    std::mt19937 random(20240501);
    std::string file;
    for (int written = 0; written < gameCount;) {
        GameRecord record;
        record.start.board = startFull;
        record.start.sideToMove = Red;
        Position position = record.start;
        for (int ply = 0; ply < 90; ++ply) {
            MoveList list;
            generateLegalMoves(position.sideToMove, position.board, list);
            if (list.size() == 0) break;
            const Move move = list[static_cast<int>(random() % static_cast<unsigned>(list.size()))];
            record.moves.push_back(move);
            position.board[moveTo(move)] = position.board[moveFrom(move)];
            position.board[moveFrom(move)] = 0;
            position.sideToMove ^= 1;
        }
        if (record.moves.size() < 90) continue;
        record.setTag("Event", "Benchmark " + std::to_string(written));
        record.setTag("Red", "红方");
        record.setTag("Black", "黑方");
        file += writePgn(record, notation) + "\n";
        ++written;
    }
    return file;
}

void readFile(benchmark::State& state, Notation notation) {
    const std::string file = recordFile(notation);
    std::size_t plies = 0;
    for (auto _ : state) {
        std::string text, error;
        if (!decodeRecordBytes(file, text, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const std::vector<RecordReading> games = readPgn(text);
        plies = 0;
        for (const RecordReading& game : games) {
            if (!game.ok) {
                state.SkipWithError(game.error.message.c_str());
                return;
            }
            // Replayed again as the window opens a game: into the game object.
            Game played;
            if (played.start(game.record.start.board, game.record.start.sideToMove,
                             game.record.moves) != -1) {
                state.SkipWithError("a move read is not legal in the game");
                return;
            }
            plies += static_cast<std::size_t>(played.moveCount());
        }
        benchmark::DoNotOptimize(plies);
    }
    state.counters["games"] = gameCount;
    state.counters["plies"] = static_cast<double>(plies);
    state.counters["bytes"] = static_cast<double>(file.size());
}

void BM_ReadPgnChinese(benchmark::State& state) {
    readFile(state, Notation::Chinese);
}
BENCHMARK(BM_ReadPgnChinese)->Unit(benchmark::kMillisecond);

void BM_ReadPgnIccs(benchmark::State& state) {
    readFile(state, Notation::Iccs);
}
BENCHMARK(BM_ReadPgnIccs)->Unit(benchmark::kMillisecond);

void BM_ReadPgnWxf(benchmark::State& state) {
    readFile(state, Notation::Wxf);
}
BENCHMARK(BM_ReadPgnWxf)->Unit(benchmark::kMillisecond);

}  // namespace
