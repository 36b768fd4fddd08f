// xq-tool match as a person runs it: a real process, engine files, an openings file and a PGN
// file; engines of both dialects play whole games to a verdict of the rules.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "game/game.h"
#include "game/game_record.h"
#include "tests/engine/fake_engine.h"

namespace xq {
namespace {

using test::writeFakeEngine;

// Only standard output is returned, decoded as UTF-8; standard error is not read. If the tool has
// not finished within two minutes, the failure is reported, but the exit code and output are still
// read.
QString run(const QStringList& arguments, int& exitCode) {
    QProcess tool;
    tool.start(XQ_TOOL, arguments);
    EXPECT_TRUE(tool.waitForFinished(120000));
    exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST(MatchCommand, PlaysWholeGamesInBothDialectsAndWritesThemAsPgn) {
    QTemporaryDir folder;
    const QString openings = folder.filePath("openings.fen");
    QFile file(openings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two openings: the full layout, and a second one with Black to move.
    file.write(
        "startpos\n"
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b\n");
    file.close();
    const QString pgn = folder.filePath("games.pgn");
    int exitCode = -1;
    const QString out = run(
        {"match", writeFakeEngine(folder, "ranks1"), writeFakeEngine(folder, "quirky"), "--games",
         "4", "--movetime", "5", "--openings", openings, "--pgn", pgn, "--concurrency", "2"},
        exitCode);
    EXPECT_EQ(exitCode, 0) << out.toStdString();

    // A line per game with its verdict, then the score and the Elo line.
    const QRegularExpression gameLine(
        "^game ([1-4]) Fake (ranks1|quirky) vs Fake (ranks1|quirky): (1-0|0-1|1/2-1/2) (.+)$",
        QRegularExpression::MultilineOption);
    int lines = 0;
    // The loop counts the matches in its increment. Exactly 4 lines means one line for each game.
    for (auto it = gameLine.globalMatch(out); it.hasNext(); ++lines) {
        const QRegularExpressionMatch line = it.next();
        EXPECT_NE(line.captured(2), line.captured(3));
        EXPECT_FALSE(line.captured(5).contains("engine:")) << line.captured(0).toStdString();
    }
    EXPECT_EQ(lines, 4) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(
        "\nFake ranks1: wins \\d draws \\d losses \\d, score [0-9.]+%\nElo difference ")))
        << out.toStdString();

    // The file reads back: the games in order, each refereed to the end its result says.
    QFile written(pgn);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::vector<RecordReading> games = readPgn(written.readAll().toStdString());
    ASSERT_EQ(games.size(), 4u);
    for (std::size_t i = 0; i < games.size(); ++i) {
        ASSERT_TRUE(games[i].ok) << games[i].error.message;
        const GameRecord& record = games[i].record;
        EXPECT_EQ(record.tag("Round"), std::to_string(i + 1));
        EXPECT_EQ(record.tag("Red"), i % 2 == 0 ? "Fake ranks1" : "Fake quirky");
        // Each opening is played twice, once with each engine as Red. Games 1 and 2 use the full
        // layout and carry no FEN tag; games 3 and 4 start with Black to move and carry one.
        EXPECT_EQ(record.tag("FEN").empty(), i < 2);  // the second opening starts with Black
        Game game;
        // The stored moves are replayed from the record's start. start must return -1 before the
        // final position is judged.
        ASSERT_EQ(game.start(record.start.board, record.start.sideToMove, record.moves), -1);
        const GameResult result = game.judge();
        ASSERT_TRUE(result.isOver()) << "game " << i + 1;
        // The judged outcome, written as its token, must be the result both stored and put in the
        // Result tag.
        EXPECT_EQ(record.result, outcomeToken(result.outcome));
        EXPECT_EQ(record.tag("Result"), record.result);
    }
}

TEST(MatchCommand, RefusesBadArgumentsWithoutStartingAnything) {
    QTemporaryDir folder;
    const QString engine = writeFakeEngine(folder, "normal");
    // In turn these lists give one engine only, zero games, an unreadable time control, movetime
    // together with a time control, a missing openings file, an unknown option, and an option with
    // no value.
    const QStringList refused[] = {
        {"match", engine},
        {"match", engine, engine, "--games", "0"},
        {"match", engine, engine, "--tc", "fast"},
        {"match", engine, engine, "--movetime", "10", "--tc", "1+0"},
        {"match", engine, engine, "--openings", folder.filePath("missing.pgn")},
        {"match", engine, engine, "--colour", "red"},
        {"match", engine, engine, "--games"},
    };
    for (const QStringList& arguments : refused) {
        int exitCode = -1;
        // A refusal prints nothing on standard output and exits with code 2.
        EXPECT_EQ(run(arguments, exitCode), "") << arguments.join(' ').toStdString();
        EXPECT_EQ(exitCode, 2) << arguments.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace xq
