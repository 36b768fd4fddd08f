// A whole game in the real window between the built-in engine and a real engine program over
// UCI: Debian's fairy-stockfish, run as a black box, its thinks capped short.
#include <QRegularExpression>

#include "engine_play_fixture.h"
#include "game/move_notation.h"

namespace xq::testing {
namespace {

constexpr const char* RealEngine = "/usr/games/fairy-stockfish";

using RealEngineGameTest = EnginePlayTest;

TEST_F(RealEngineGameTest, theBuiltInEnginePlaysAWholeGameAgainstFairyStockfishToItsEnd) {
    ASSERT_TRUE(QFileInfo(QString::fromUtf8(RealEngine)).isExecutable())
        << RealEngine << " is missing: install the Debian package fairy-stockfish "
        << "(./test installs it)";
    players().capThinks(100, 0);
    players().setSettings({{}, program(QString::fromUtf8(RealEngine))});
    newGameWith({"电脑对局"});

    static const QRegularExpression panelLine(QStringLiteral("^ *(\\d+)  *-?\\d+  *\\d+$"));
    int engineMoves = 0;
    for (int ply = 0; ply < 600 && !game.gameOver(); ++ply) {
        const int side = game.sideToMove();
        waitForComputerMove();
        if (side == Black) {
            ++engineMoves;
            EXPECT_TRUE(labelText("标签4") == QStringLiteral("Fairy-Stockfish"))
                << labelText("标签4").toStdString();
            // One line per completed depth, the depths rising (a found mate may be told at a
            // depth of three digits).
            int lastDepth = 0;
            for (const QString& line : panelLines()) {
                const auto match = panelLine.match(line);
                ASSERT_TRUE(match.hasMatch()) << line.toStdString();
                EXPECT_GT(match.captured(1).trimmed().toInt(), lastDepth) << line.toStdString();
                lastDepth = match.captured(1).trimmed().toInt();
            }
        } else {
            EXPECT_EQ(labelText("标签4"), QStringLiteral("↓AI计算↓"));
        }
        finishSlide();
    }
    ASSERT_TRUE(game.gameOver()) << "no end after " << game.moveCount() << " plies";
    // No fault on the way: the engine played every move of its side, and the one message is the
    // result's.
    EXPECT_EQ(players().playingKind(Black), PlayerKind::External);
    EXPECT_EQ(engineMoves, game.moveCount() / 2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].endsWith(QStringLiteral("请重新建立对局")))
        << messages.shown[0].toStdString();

    // The record box holds every move in turn.
    const QStringList record =
        control<QPlainTextEdit>("打谱框")->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(record.size(), game.moveCount() + 1);
    for (int number = 1; number <= game.moveCount(); ++number) {
        const Move move = game.moves()[number - 1].move;
        EXPECT_EQ(
            record[number].toStdString(),
            moveNotation(moveFrom(move), moveTo(move), game.positionAt(number - 1), number) + ' ');
    }
}

}  // namespace
}  // namespace xq::testing
