// The UCI client against real processes: the fake engine in each of its modes, and the real
// engine of the system where it is installed.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

#include "engine/uci_engine.h"
#include "fake_engine.h"
#include "rules/legality.h"

namespace xq {
namespace {

using test::writeFakeEngine;

// Generous: the machine may be busy, and no test waits this long when all is well.
constexpr int Patience = 20000;

const char* const RealEngine = "/usr/games/fairy-stockfish";

bool processExists(qint64 pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

Move at(int fromRow, int fromColumn, int toRow, int toColumn) {
    return makeMove(squareAt(fromRow, fromColumn), squareAt(toRow, toColumn));
}

// Red's Cannon to the middle, Black's Horse out.
const Move CentralCannon = at(10, 11, 10, 8);
const Move HorseOut = at(3, 5, 5, 6);

Position startPosition() {
    return parseFen("startpos").position;
}

ThinkRequest request(std::vector<Move> moves, int movetimeMs) {
    ThinkRequest think{startPosition(), std::move(moves), {}};
    think.limits.movetimeMs = movetimeMs;
    return think;
}

Position after(const ThinkRequest& think) {
    Position position = think.start;
    for (Move move : think.moves) playMove(position, move);
    return position;
}

// One client and the spies on all its signals.
struct Client {
    std::unique_ptr<UciEngine> engine = std::make_unique<UciEngine>();
    QSignalSpy ready{engine.get(), &UciEngine::ready};
    QSignalSpy infos{engine.get(), &UciEngine::infoReported};
    QSignalSpy moves{engine.get(), &UciEngine::bestMove};
    QSignalSpy noMoves{engine.get(), &UciEngine::noMove};
    QSignalSpy faults{engine.get(), &UciEngine::faulted};
    QSignalSpy stopped{engine.get(), &UciEngine::stopped};

    bool startAndWait(const QString& program) {
        engine->start(program);
        return QTest::qWaitFor([&] { return !ready.isEmpty() || !faults.isEmpty(); }, Patience) &&
               !ready.isEmpty();
    }
    bool waitForAnswer() {
        return QTest::qWaitFor(
            [&] { return !moves.isEmpty() || !noMoves.isEmpty() || !faults.isEmpty(); }, Patience);
    }
    Move lastMove() const { return moves.isEmpty() ? 0 : moves.last().at(1).value<Move>(); }
};

class UciEngineTest : public ::testing::Test {
  protected:
    QTemporaryDir folder_;
};

// Each dialect is found from the handshake, and a think in it comes back as a legal move of the
// position, with one report per completed depth. The think is asked for at once, before the
// handshake has found the dialect its moves are written in. The quirky engine writes CRLF,
// blank, unknown and overlong lines, in pieces.
TEST_F(UciEngineTest, ShakesHandsFindsTheDialectAndThinks) {
    struct Row {
        const char* mode;
        UciDialect dialect;
    };
    const Row rows[] = {
        {"normal", UciDialect::RanksFromZero},
        {"ranks1", UciDialect::RanksFromOne},
        {"quirky", UciDialect::RanksFromZero},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        Client client;
        const ThinkRequest think = request({CentralCannon, HorseOut}, 30);
        client.engine->start(writeFakeEngine(folder_, row.mode));
        client.engine->newGame();
        const int id = client.engine->think(think);
        ASSERT_GT(id, 0);
        EXPECT_EQ(client.engine->state(), UciEngine::State::Starting);
        ASSERT_TRUE(client.waitForAnswer());
        ASSERT_EQ(client.ready.size(), 1);
        EXPECT_EQ(client.ready.first().at(0).toString(), QString("Fake ") + row.mode);
        EXPECT_EQ(client.engine->author(), "The tests");
        EXPECT_EQ(client.engine->dialect(), row.dialect);
        EXPECT_EQ(client.engine->state(), UciEngine::State::Ready);
        ASSERT_TRUE(client.faults.isEmpty()) << client.engine->faultText().toStdString();
        ASSERT_EQ(client.moves.size(), 1);
        EXPECT_EQ(client.moves.first().at(0).toInt(), id);
        const Position position = after(think);
        EXPECT_TRUE(isLegalMove(position.sideToMove, position.board, client.lastMove()));

        // Depth 1 and depth 2 (its last scored line, not the bound or the current move).
        ASSERT_EQ(client.infos.size(), 2);
        const EngineInfo first = client.infos.at(0).at(1).value<EngineInfo>();
        const EngineInfo second = client.infos.at(1).at(1).value<EngineInfo>();
        EXPECT_EQ(client.infos.at(1).at(0).toInt(), id);
        EXPECT_EQ(first.depth, 1);
        EXPECT_EQ(second.depth, 2);
        EXPECT_EQ(second.score, 15);
        EXPECT_EQ(second.firstMove, client.lastMove());
    }
}

// The caller's dialect wins over the handshake's: ranks from 0 on an engine that counts from 1
// reads its moves wrongly, which the legality check catches.
TEST_F(UciEngineTest, AChosenDialectOverridesTheHandshake) {
    Client client;
    client.engine->setDialect(UciDialect::RanksFromZero);
    ASSERT_TRUE(client.startAndWait(writeFakeEngine(folder_, "ranks1")));
    EXPECT_EQ(client.engine->dialect(), UciDialect::RanksFromZero);
    client.engine->think(request({}, 10));
    ASSERT_TRUE(client.waitForAnswer());
    EXPECT_TRUE(client.moves.isEmpty());
    ASSERT_FALSE(client.faults.isEmpty());
}

struct FaultRow {
    const char* name;
    const char* mode;  // nullptr: a file that is no program
    QStringList arguments;
    int thinks;  // thinks asked for, one after the other; 0: the fault comes in the handshake
    bool clocks;
    EngineFault fault;
    const char* saying;  // a piece of the fault's text
};

// Each fault is told once with its kind and words, the process is gone, the client refuses
// thinks, and a start() brings it back.
TEST_F(UciEngineTest, EachFaultKillsTheEngineUntilItIsStartedAgain) {
    const FaultRow rows[] = {
        {"missing program", "", {}, 0, false, EngineFault::FailedToStart, "failed to start"},
        {"not executable", nullptr, {}, 0, false, EngineFault::FailedToStart, "failed to start"},
        {"exit at start",
         "crash-at-start",
         {},
         0,
         false,
         EngineFault::Crashed,
         "during the handshake: exit code 3"},
        {"no uciok", "no-uciok", {}, 0, false, EngineFault::NoUciOk, "no uciok within 500 ms"},
        {"crash mid-game",
         "crash-mid-game",
         {"2"},
         3,
         false,
         EngineFault::Crashed,
         "during a think: killed by signal 6"},
        {"hang", "hang", {}, 1, false, EngineFault::Hang, "no bestmove within 530 ms"},
        {"garbage", "garbage", {}, 1, false, EngineFault::UnreadableMove, "'bestmove zz99'"},
        {"illegal", "illegal", {}, 1, false, EngineFault::IllegalMove, "illegal move: 'bestmove"},
        {"overtime on a clock",
         "overtime",
         {},
         1,
         true,
         EngineFault::TimeForfeit,
         "time forfeit: thought"},
    };
    const QString normal = writeFakeEngine(folder_, "normal");
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        QString program;
        if (row.mode == nullptr) {
            program = folder_.filePath("not-a-program");
            QFile file(program);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("uciok\n");
        } else if (*row.mode == '\0') {
            program = folder_.filePath("no-such-engine");
        } else {
            program = writeFakeEngine(folder_, row.mode, row.arguments);
        }
        Client client;
        client.engine->setHandshakeTimeout(500);
        client.engine->setThinkGrace(500);
        client.engine->start(program);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !client.ready.isEmpty() || !client.faults.isEmpty(); }, Patience));
        const qint64 pid = client.engine->processId();
        for (int i = 0; i < row.thinks && client.faults.isEmpty(); ++i) {
            ThinkRequest think = request({}, 30);
            if (row.clocks) think.limits = ThinkLimits{0, 200, 200, 0, 0, 0};
            ASSERT_GT(client.engine->think(think), 0);
            ASSERT_TRUE(client.waitForAnswer());
            client.moves.clear();
        }
        ASSERT_EQ(client.faults.size(), 1);
        EXPECT_EQ(client.faults.first().at(0).value<EngineFault>(), row.fault);
        const QString text = client.faults.first().at(1).toString();
        EXPECT_TRUE(text.contains(row.saying)) << text.toStdString();
        EXPECT_EQ(client.engine->faultText(), text);
        EXPECT_EQ(client.engine->state(), UciEngine::State::Dead);
        EXPECT_EQ(client.engine->processId(), 0);
        if (pid != 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !processExists(pid); }, Patience));
        }
        EXPECT_EQ(client.engine->think(request({}, 10)), 0);
        QTest::qWait(50);
        EXPECT_EQ(client.faults.size(), 1);

        client.faults.clear();
        ASSERT_TRUE(client.startAndWait(normal));
        EXPECT_EQ(client.engine->fault(), EngineFault::None);
        client.engine->think(request({}, 10));
        ASSERT_TRUE(client.waitForAnswer());
        EXPECT_EQ(client.moves.size(), 1);
    }
}

// A stopped think and a think replaced by another say nothing more: every report after them
// carries the number of the think that was asked for last, and its move is legal there.
TEST_F(UciEngineTest, StoppedAndReplacedThinksAreNeverReported) {
    Client client;
    ASSERT_TRUE(client.startAndWait(writeFakeEngine(folder_, "normal")));

    const int stoppedThink = client.engine->think(request({}, 60000));
    ASSERT_TRUE(client.infos.wait(Patience));  // it is thinking
    client.engine->stop();
    EXPECT_EQ(client.engine->state(), UciEngine::State::Stopping);
    const int replacedThink = client.engine->think(request({CentralCannon}, 60000));
    const ThinkRequest last = request({CentralCannon, HorseOut}, 30);
    const int lastThink = client.engine->think(last);  // replaces the one before while waiting
    EXPECT_LT(stoppedThink, replacedThink);
    EXPECT_LT(replacedThink, lastThink);
    client.infos.clear();

    ASSERT_TRUE(client.waitForAnswer());
    QTest::qWait(100);  // room for a stray answer to show
    ASSERT_EQ(client.moves.size(), 1);
    EXPECT_EQ(client.moves.first().at(0).toInt(), lastThink);
    const Position position = after(last);
    EXPECT_TRUE(isLegalMove(position.sideToMove, position.board, client.lastMove()));
    for (const QList<QVariant>& info : client.infos) EXPECT_EQ(info.at(0).toInt(), lastThink);

    // A think asked for while one runs stops it first.
    client.moves.clear();
    client.engine->think(request({}, 60000));
    ASSERT_TRUE(client.infos.wait(Patience));
    const int interrupting = client.engine->think(request({CentralCannon}, 30));
    ASSERT_TRUE(client.waitForAnswer());
    QTest::qWait(100);
    ASSERT_EQ(client.moves.size(), 1);
    EXPECT_EQ(client.moves.first().at(0).toInt(), interrupting);
    EXPECT_TRUE(client.faults.isEmpty());
}

// A side without a legal move gets "no move" from the engine: told as such, not as a fault.
TEST_F(UciEngineTest, NoLegalMoveIsToldApartFromAFault) {
    Client client;
    ASSERT_TRUE(client.startAndWait(writeFakeEngine(folder_, "normal")));
    // Black's King is mated by the two Chariots.
    ThinkRequest mated{parseFen("3k5/8R/9/9/9/9/9/9/R8/4K4 w").position, {at(11, 4, 3, 4)}, {}};
    mated.limits.movetimeMs = 10;
    ASSERT_TRUE(hasNoLegalMove(Black, after(mated).board));
    const int id = client.engine->think(mated);
    ASSERT_TRUE(client.waitForAnswer());
    ASSERT_EQ(client.noMoves.size(), 1);
    EXPECT_EQ(client.noMoves.first().at(0).toInt(), id);
    EXPECT_TRUE(client.faults.isEmpty());
    EXPECT_EQ(client.engine->state(), UciEngine::State::Ready);
}

// Shutdown ends the process, by quit or, for an engine that does not listen, by kill after the
// grace; destroying the client ends it at once.
TEST_F(UciEngineTest, NoProcessOutlivesShutdownOrTheClient) {
    for (const char* mode : {"normal", "hang"}) {
        SCOPED_TRACE(mode);
        Client client;
        ASSERT_TRUE(client.startAndWait(writeFakeEngine(folder_, mode)));
        const qint64 pid = client.engine->processId();
        ASSERT_GT(pid, 0);
        client.engine->think(request({}, 60000));
        client.engine->shutdown();
        EXPECT_EQ(client.engine->state(), UciEngine::State::Quitting);
        ASSERT_TRUE(client.stopped.wait(Patience));
        EXPECT_EQ(client.engine->state(), UciEngine::State::NotStarted);
        EXPECT_FALSE(processExists(pid));
        EXPECT_TRUE(client.moves.isEmpty());
        EXPECT_TRUE(client.faults.isEmpty());
    }

    auto engine = std::make_unique<UciEngine>();
    QSignalSpy ready(engine.get(), &UciEngine::ready);
    engine->start(writeFakeEngine(folder_, "hang"));
    ASSERT_TRUE(ready.wait(Patience));
    const qint64 pid = engine->processId();
    engine->think(request({}, 60000));
    engine.reset();
    EXPECT_FALSE(processExists(pid));
}

// The real engine of the system as a black box: its name, ranks counted from 1, and a real think
// that comes back as a legal move.
TEST_F(UciEngineTest, PlaysTheSystemsRealEngine) {
    if (!QFileInfo(RealEngine).isExecutable()) GTEST_SKIP() << RealEngine << " is not installed";
    Client client;
    client.engine->setThinkGrace(5000);
    ASSERT_TRUE(client.startAndWait(RealEngine));
    EXPECT_TRUE(client.engine->name().startsWith("Fairy-Stockfish"))
        << client.engine->name().toStdString();
    EXPECT_EQ(client.engine->dialect(), UciDialect::RanksFromOne);
    const ThinkRequest think = request({CentralCannon}, 300);
    client.engine->newGame();
    const int id = client.engine->think(think);
    ASSERT_TRUE(client.waitForAnswer());
    ASSERT_TRUE(client.faults.isEmpty()) << client.engine->faultText().toStdString();
    ASSERT_EQ(client.moves.size(), 1);
    EXPECT_EQ(client.moves.first().at(0).toInt(), id);
    const Position position = after(think);
    EXPECT_TRUE(isLegalMove(position.sideToMove, position.board, client.lastMove()));
    ASSERT_FALSE(client.infos.isEmpty());
    int depth = 0;
    for (const QList<QVariant>& line : client.infos) {
        const EngineInfo info = line.at(1).value<EngineInfo>();
        EXPECT_GT(info.depth, depth);
        depth = info.depth;
        EXPECT_NE(info.firstMove, 0);
    }
    client.engine->shutdown();
    EXPECT_TRUE(client.stopped.wait(Patience));
}

}  // namespace
}  // namespace xq
