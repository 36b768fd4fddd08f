// "悔棋" and Ctrl+Z: what a take-back undoes in each kind of game, and when it is refused.
#include <QPlainTextEdit>

#include "play_fixture.h"

namespace xq::testing {
namespace {

class TakeBackTest : public PlayTest {
  protected:
    bool takeBackEnabled() { return control("悔棋")->isEnabled(); }
    void pressTakeBack() { click("悔棋"); }
    void pressUndoKeys() { QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier); }
    QString record() { return control<QPlainTextEdit>("打谱框")->toPlainText(); }

    // The markers stand on the two squares of the move, or are gone for none.
    void expectMarkersOn(int from, int to) {
        const auto markers = view().markerSprites();
        if (from == 0) {
            EXPECT_EQ(markers[0], 0);
            EXPECT_EQ(markers[1], 0);
            return;
        }
        const int squares[2] = {from, to};
        for (int i = 0; i < 2; ++i) {
            const int d = displaySquare(squares[i], view().viewFlipped());
            EXPECT_EQ(board().spriteLeft(markers[i]), squareLeft(d)) << "marker " << i;
            EXPECT_EQ(board().spriteTop(markers[i]), squareTop(d)) << "marker " << i;
        }
    }

    // Everything a person sees after the take-back equals what stood there before the moves.
    struct Snapshot {
        Board board;
        int side;
        int moves;
        QString record;
    };
    Snapshot snapshot() { return {game.board(), game.sideToMove(), game.moveCount(), record()}; }
    void expectBackTo(const Snapshot& s) {
        EXPECT_EQ(game.board(), s.board);
        EXPECT_EQ(game.sideToMove(), s.side);
        EXPECT_EQ(game.moveCount(), s.moves);
        EXPECT_EQ(record(), s.record);
        expectSpritesAgreeWithBoard(game, view(), board());
    }
};

TEST_F(TakeBackTest, betweenTwoPeopleEachPressTakesBackOneMoveWithCapturesAndMarkers) {
    newGameWith({"不用电脑"});
    EXPECT_FALSE(takeBackEnabled());  // nothing to take back yet
    const Snapshot start = snapshot();
    pressMove(at("h7"), at("e7"));  // 炮二平五
    finishSlide();
    EXPECT_TRUE(takeBackEnabled());
    const Snapshot afterOne = snapshot();
    pressMove(at("b2"), at("b9"));  // 炮２进７: Black's Cannon takes Red's Horse
    finishSlide();
    ASSERT_EQ(game.moves().back().captured, RedHorse);
    const std::size_t soundsBefore = sounds.played.size();

    pressTakeBack();
    expectBackTo(afterOne);
    EXPECT_EQ(record(), QStringLiteral("==开始==\n1.炮二平五 "));
    expectMarkersOn(at("h7"), at("e7"));
    EXPECT_TRUE(takeBackEnabled());

    pressTakeBack();
    expectBackTo(start);
    expectMarkersOn(0, 0);
    EXPECT_FALSE(takeBackEnabled());
    EXPECT_EQ(sounds.played.size(), soundsBefore);  // a take-back is silent

    // The game goes on from there as ever.
    pressMove(at("b7"), at("e7"));
    finishSlide();
    EXPECT_EQ(game.moveCount(), 1);
    EXPECT_EQ(record(), QStringLiteral("==开始==\n1.炮八平五 "));
}

TEST_F(TakeBackTest, theMoversStepClockStartsAfreshAndTheTotalsKeepTheirTime) {
    newGameWith({"不用电脑"});
    pressMove(at("h7"), at("e7"));
    finishSlide();
    for (int i = 0; i < 3; ++i) timer("下方时钟")->deliverTick(), timer("下方时钟1")->deliverTick();
    pressTakeBack();
    EXPECT_EQ(clocks().redStepSeconds(), 0);
    EXPECT_EQ(clocks().blackStepSeconds(), 3);
    EXPECT_EQ(clocks().blackTotalSeconds(), 3);
    EXPECT_TRUE(timer("上方时钟")->isRunning());
    EXPECT_TRUE(timer("上方时钟1")->isRunning());
    EXPECT_FALSE(timer("下方时钟")->isRunning());
    EXPECT_FALSE(timer("下方时钟1")->isRunning());
}

TEST_F(TakeBackTest, againstTheComputerPlayingBlackThePersonGetsTheMoveBack) {
    newGameWith({"我先走"});
    const Snapshot start = snapshot();
    pressMove(at("h7"), at("e7"));
    finishSlide();
    EXPECT_FALSE(takeBackEnabled());  // while the computer thinks
    pressUndoKeys();                  // refused as well
    waitForComputerMove();
    EXPECT_FALSE(takeBackEnabled());  // until its piece has arrived
    finishSlide();
    ASSERT_EQ(game.moveCount(), 2);
    EXPECT_TRUE(takeBackEnabled());

    pressTakeBack();
    expectBackTo(start);
    expectMarkersOn(0, 0);
    EXPECT_FALSE(computer.isThinking());  // Red, the person, is to move again
    EXPECT_FALSE(takeBackEnabled());
}

TEST_F(TakeBackTest, againstTheComputerPlayingRedItsOpeningMoveStaysOnTheFlippedBoard) {
    newGameWith({"电脑先走"});
    ASSERT_TRUE(view().viewFlipped());
    waitForComputerMove();
    finishSlide();
    EXPECT_FALSE(takeBackEnabled());  // the computer's opening alone is not the person's to undo
    const Snapshot afterOpening = snapshot();
    const Move opening = game.moves().back().move;

    pressMove(at("c3"), at("c4"));  // 卒３进１
    finishSlide();
    waitForComputerMove();
    finishSlide();
    ASSERT_EQ(game.moveCount(), 3);

    pressUndoKeys();
    expectBackTo(afterOpening);
    expectMarkersOn(moveFrom(opening), moveTo(opening));
    EXPECT_EQ(game.sideToMove(), Black);
    EXPECT_FALSE(computer.isThinking());
}

TEST_F(TakeBackTest, afterAMateTheWinningCaptureIsTakenBackAndTheGameLivesAgain) {
    // Red, the person, mates by taking Black's Chariot; the computer plays Black.
    setUpGame("3k4r/R8/9/9/9/9/9/9/9/4K3R w", false, true);
    const Snapshot before = snapshot();
    pressMove(at("i9"), at("i0"));
    finishSlide();
    ASSERT_TRUE(game.gameOver());
    EXPECT_EQ(caption(), QStringLiteral("红胜"));
    EXPECT_FALSE(anyClockRunning());
    EXPECT_TRUE(takeBackEnabled());

    pressTakeBack();
    expectBackTo(before);  // only the person's move: the game ended on it
    EXPECT_EQ(board().spriteTemplate(view().spriteTable().back().sprite),
              QStringLiteral("黑车"));  // Black's Chariot stands again
    EXPECT_FALSE(game.gameOver());
    EXPECT_FALSE(thinkingLabelShown());
    EXPECT_TRUE(timer("上方时钟")->isRunning());
    EXPECT_FALSE(computer.isThinking());

    // Play goes on, and the label shows the computer's thinking caption again when it thinks.
    pressMove(at("a1"), at("a2"));
    finishSlide();
    EXPECT_TRUE(thinkingLabelShown());
    EXPECT_EQ(caption(), QStringLiteral("电脑思考中,请耐心等待..."));
}

TEST_F(TakeBackTest, aComputerMateIsTakenBackWithThePersonsMoveBeforeIt) {
    // Black's Chariots mate once Red's King steps aside; the computer plays Black.
    setUpGame("3k4r/9/9/9/9/9/9/9/r8/4K4 w", false, true);
    computer.capThinks(200, 2);
    const Snapshot before = snapshot();
    pressMove(at("e9"), at("f9"));
    finishSlide();
    waitForComputerMove();
    finishSlide();
    ASSERT_TRUE(game.gameOver());
    EXPECT_EQ(caption(), QStringLiteral("黑胜"));

    pressTakeBack();
    expectBackTo(before);
    EXPECT_FALSE(game.gameOver());
    EXPECT_EQ(game.sideToMove(), Red);
}

TEST_F(TakeBackTest, isRefusedWhileAPieceSlidesAndWhenTheComputerPlaysItself) {
    newGameWith({"不用电脑"});
    pressMove(at("h7"), at("e7"));
    ASSERT_TRUE(view().pieceMoving());
    pressUndoKeys();
    pressTakeBack();
    EXPECT_EQ(game.moveCount(), 1);
    finishSlide();
    expectSpritesAgreeWithBoard(game, view(), board());

    newGameWith({"电脑对局"});
    waitForComputerMove();
    finishSlide();
    waitForComputerMove();
    finishSlide();
    EXPECT_FALSE(takeBackEnabled());
    const int moves = game.moveCount();
    computer.stop();
    pressUndoKeys();
    EXPECT_EQ(game.moveCount(), moves);
}

TEST_F(TakeBackTest, aNewGameDuringAThinkLeavesTheButtonToTheNewGame) {
    newGameWith({"电脑先走"});
    ASSERT_TRUE(computer.isThinking());
    EXPECT_FALSE(takeBackEnabled());
    newGameWith({"不用电脑"});
    pressMove(at("h7"), at("e7"));
    finishSlide();
    EXPECT_TRUE(takeBackEnabled());
}

}  // namespace
}  // namespace xq::testing
