// Matches between the fake engines, in-process: a faulty engine loses each game it spoils and is
// started again for the next, while the match goes on.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "game/game.h"
#include "tests/engine/fake_engine.h"
#include "tools/match/match_runner.h"

namespace xq {
namespace {

using test::writeFakeEngine;

constexpr int Patience = 60000;

// Plays the match to its end and gives its games.
std::vector<MatchGame> play(const MatchSettings& settings) {
    MatchRunner runner(settings);
    QSignalSpy finished(&runner, &MatchRunner::finished);
    runner.start();
    EXPECT_TRUE(finished.wait(Patience));
    return runner.games();
}

struct FaultRow {
    const char* mode;
    QStringList arguments;
    EngineFault fault;
};

// The faulty engine is the first in every row; both play each colour, two games at once, so
// that each table meets the fault twice and must start the engine again in between.
TEST(MatchRunner, AFaultyEngineLosesEveryGameItSpoilsAndTheMatchGoesOn) {
    const FaultRow rows[] = {
        {"crash-mid-game", {"1"}, EngineFault::Crashed},
        {"hang", {}, EngineFault::Hang},
        {"garbage", {}, EngineFault::UnreadableMove},
        {"illegal", {}, EngineFault::IllegalMove},
    };
    QTemporaryDir folder;
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.mode);
        MatchSettings settings;
        settings.engines[0] = writeFakeEngine(folder, row.mode, row.arguments);
        settings.engines[1] = writeFakeEngine(folder, "normal");
        settings.games = 4;
        settings.concurrency = 2;
        settings.limits.movetimeMs = 5;
        settings.graceMs = 300;
        const std::vector<MatchGame> games = play(settings);
        ASSERT_EQ(games.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const MatchGame& game = games[i];
            SCOPED_TRACE(game.reason);
            EXPECT_EQ(game.number, i + 1);
            EXPECT_EQ(game.redEngine, i % 2);  // colours alternate
            EXPECT_EQ(game.firstEngineScore(), 0.0);
            EXPECT_EQ(game.fault, row.fault);
            const char* side = game.redEngine == 0 ? "Red engine: " : "Black engine: ";
            EXPECT_EQ(game.reason.rfind(side, 0), 0u);
            EXPECT_EQ(game.redName,
                      game.redEngine == 0 ? QString("Fake ") + row.mode : "Fake normal");
        }
        // The crash comes at the engine's second think: every game holds its first move, so it
        // was running again in each.
        if (row.fault == EngineFault::Crashed) {
            for (const MatchGame& game : games) EXPECT_GE(game.moves.size(), 2u);
        }
    }
}

// An engine that cannot even be started loses every game too, and the match still ends.
TEST(MatchRunner, AnEngineThatDoesNotStartForfeitsEachGame) {
    QTemporaryDir folder;
    MatchSettings settings;
    settings.engines[0] = writeFakeEngine(folder, "normal");
    settings.engines[1] = folder.filePath("no-such-engine");
    settings.games = 2;
    settings.limits.movetimeMs = 5;
    const std::vector<MatchGame> games = play(settings);
    ASSERT_EQ(games.size(), 2u);
    for (const MatchGame& game : games) {
        EXPECT_EQ(game.firstEngineScore(), 1.0);
        EXPECT_EQ(game.fault, EngineFault::FailedToStart);
    }
}

// On the clock, an engine that overruns its time loses on time; one that keeps to it plays on.
TEST(MatchRunner, AnEngineOverItsClockLosesOnTime) {
    QTemporaryDir folder;
    MatchSettings settings;
    settings.engines[0] = writeFakeEngine(folder, "normal");
    settings.engines[1] = writeFakeEngine(folder, "overtime");
    settings.games = 2;
    settings.limits = ThinkLimits{0, 300, 300, 0, 0, 0};
    const std::vector<MatchGame> games = play(settings);
    ASSERT_EQ(games.size(), 2u);
    for (const MatchGame& game : games) {
        EXPECT_EQ(game.firstEngineScore(), 1.0);
        EXPECT_EQ(game.fault, EngineFault::TimeForfeit) << game.reason;
    }
}

}  // namespace
}  // namespace xq
