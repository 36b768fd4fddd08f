// Performing moves: the record, the new position, and the sprite that slides to its square.
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include "rules/start_layouts.h"
#include "ui/board_geometry.h"
#include "window_fixture.h"

namespace xq::testing {
namespace {

class MoveRecordTest : public WindowTest {
  protected:
    // Reads the whole record box found by its object name; the tests compare it in full, down to
    // the space after each move and the newline before each one.
    QString record() { return control<QPlainTextEdit>("打谱框")->toPlainText(); }

    // Scans the view's sprite table for the entry on display square d and returns its sprite
    // handle, or 0 when no entry is on that square.
    int spriteOnDisplaySquare(int d) {
        for (const SpriteEntry& e : view().spriteTable())
            if (e.square == d) return e.sprite;
        return 0;
    }
};

TEST_F(MoveRecordTest, performedMoveSlidesItsSpriteToTheTargetAndRecordsIt) {
    pressNewGame();
    // Taken before the move, because afterwards the table already lists this sprite on 168
    // (checked below).
    const int cannon = spriteOnDisplaySquare(171);
    // The spy and the clock start before performMove, so no arrival can be missed and the elapsed
    // time covers the whole slide.
    QSignalSpy arrived(&board(), &SpriteBoard::autoMoveStopped);
    QElapsedTimer clock;
    clock.start();

    controller().performMove(171, 168);

    // The new position holds at once, while the sprite is still on its way over the others.
    EXPECT_EQ(game.board()[168], RedCannon);
    EXPECT_EQ(game.board()[171], 0);
    EXPECT_EQ(game.sideToMove(), Black);
    EXPECT_EQ(view().pieceMoving(), 1);
    EXPECT_EQ(view().animTargetSquare(), 168);
    EXPECT_TRUE(board().isSliding(cannon));
    EXPECT_EQ(board().spriteLayer(cannon), 1);
    EXPECT_EQ(spriteOnDisplaySquare(168), cannon);
    EXPECT_EQ(record(), QStringLiteral("==开始==\n1.炮二平五 "));
    EXPECT_EQ(arrived.count(), 0);  // never from inside the call

    // Waiting runs the event loop, which delivers the board's frames and then the queued arrival.
    ASSERT_TRUE(arrived.wait(2000));
    // Three columns at 4 pixels a millisecond cannot take less than 171 / 4 ms.
    EXPECT_GE(clock.elapsed(), 42);
    EXPECT_EQ(arrived.count(), 1);
    EXPECT_EQ(arrived.at(0).at(0).toInt(), cannon);
    EXPECT_EQ(board().spriteLeft(cannon), squareLeft(168));
    EXPECT_EQ(board().spriteTop(cannon), squareTop(168));
    EXPECT_FALSE(arrived.wait(100));  // and only once
    EXPECT_EQ(view().pieceMoving(), 0);
    EXPECT_EQ(board().spriteLayer(cannon), 0);
}

// Each Red move opens a numbered line, and each Black reply sits indented by two spaces on its own
// line; after three moves it is Black's turn.
TEST_F(MoveRecordTest, recordNumbersRedMovesAndIndentsBlackReplies) {
    pressNewGame();
    playMove(171, 168);
    playMove(59, 90);
    playMove(203, 170);
    EXPECT_EQ(record(), QStringLiteral("==开始==\n1.炮二平五 \n  马８进７ \n2.马二进三 "));
    EXPECT_EQ(game.moveCount(), 3);
    EXPECT_EQ(game.sideToMove(), Black);
}

TEST_F(MoveRecordTest, moveMarksItsTwoSquaresAndClearsTheSelection) {
    pressNewGame();
    // Clicks 28 pixels right of and below the square's top-left corner, so the press lands inside
    // the square.
    QTest::mouseClick(board().viewport(), Qt::LeftButton, {},
                      board().mapFromScene(squareLeft(171) + 28, squareTop(171) + 28));
    ASSERT_EQ(controller().selectedSquare(), 171);
    controller().performMove(171, 168);
    EXPECT_EQ(controller().selectedSquare(), 0);
    // The first marker sprite marks the square moved from, and the second marks the target.
    EXPECT_EQ(board().spriteLeft(view().markerSprites()[0]), squareLeft(171));
    EXPECT_EQ(board().spriteLeft(view().markerSprites()[1]), squareLeft(168));
    EXPECT_FALSE(control("电脑思考标签")->isVisible());
}

TEST_F(MoveRecordTest, withBlackAtTheBottomTheSpriteOfTheTurnedSquareSlides) {
    pressNewGame();
    pressFlip();
    // With the board turned, display square d shows game square 256 - d, so the cannon on game
    // square 171 is found at display square 85; the move is still given in game squares.
    const int cannon = spriteOnDisplaySquare(256 - 171);
    playMove(171, 168);
    EXPECT_EQ(view().animTargetSquare(), 256 - 168);
    EXPECT_EQ(board().spriteLeft(cannon), squareLeft(256 - 168));
    EXPECT_EQ(board().spriteTop(cannon), squareTop(256 - 168));
}

TEST_F(MoveRecordTest, captureRemovesTheTakenSpriteWhenTheMoverArrives) {
    pressNewGame();
    playMove(171, 168);                             // 炮二平五
    playMove(59, 90);                               // 马８进７
    const int victim = spriteOnDisplaySquare(104);  // Black's central pawn
    controller().performMove(168, 104);
    // Right after the call the count has not dropped; the victim's sprite is removed only when the
    // mover arrives.
    EXPECT_EQ(board().spriteCount(), 34);  // both sprites stand until the arrival
    // The slide ends at once, but its arrival still comes from the event loop, so a spy made
    // afterwards still catches it.
    board().finishRunningMoves();
    QSignalSpy arrived(&board(), &SpriteBoard::autoMoveStopped);
    ASSERT_TRUE(arrived.wait(1000));
    EXPECT_EQ(board().spriteTemplate(victim), QString());
    EXPECT_EQ(view().spriteTable().size(), 31u);
    // The capture sound is the last one played for this move.
    EXPECT_EQ(sounds.played.back(), Sound::Capture);
}

}  // namespace
}  // namespace xq::testing
