// The board view: sprites in step with the game board, in either orientation, and the flip.
#include <QPlainTextEdit>

#include <map>
#include <utility>

#include "rules/start_layouts.h"
#include "ui/board_geometry.h"
#include "ui/sprite_templates.h"
#include "window_fixture.h"

namespace xq::testing {
namespace {

struct PointCase {
    const char* name;
    int x, y;
    int displaySquare;  // 0: no square
};

// The expected squares count 16 to a row, with columns 4 to 12 and rows 3 to 12. Rows start at
// pixel 3 and step by 57, so y = 60 is the first pixel of row 4, and 69 = 4*16+5 is row 4, column
// 5. Across, pixels 11 to 510 hit a square and 10 and 511 miss. Down, pixels 11 to 566 hit and 10
// and 567 miss.
const PointCase pointCases[] = {
    {"LeftMarginHitsNothing", 10, 300, 0},
    {"RightMarginHitsNothing", 511, 300, 0},
    {"TopMarginHitsNothing", 300, 10, 0},
    {"BottomMarginHitsNothing", 300, 567, 0},
    {"FirstInnerPixelIsTheTopLeftSquare", 11, 11, 52},
    {"LastInnerPixelIsTheBottomRightSquare", 510, 566, 204},
    {"CentreOfRedKingsSquare", 231 + 28, 516 + 28, 200},
    {"CellEdgeBelongsToTheCellBelow", 100, 3 + 57, 69},
};

// Each failure is reported with its case name, so one wrong mapping does not hide the others.
TEST(BoardGeometry, pressedPointsFallOnTheRightSquare) {
    for (const PointCase& c : pointCases)
        EXPECT_EQ(squareAtPoint(c.x, c.y), c.displaySquare) << c.name;
}

// Walks every square from 52 to 204 whose column (s % 16) lies in 4..12. These are rows 3 to 12 of
// nine columns each, 90 squares in all.
TEST(BoardGeometry, everySquareAndItsSpritePositionMapBothWays) {
    for (int s = 52; s <= 204; ++s) {
        if (s % 16 < 4 || s % 16 > 12) continue;
        // A sprite's top-left pixel and the pixel 28 in from it must both lead back to the same
        // square.
        EXPECT_EQ(squareOfSpriteAt(squareLeft(s), squareTop(s)), s);
        EXPECT_EQ(squareAtPoint(squareLeft(s) + 28, squareTop(s) + 28), s);
        // Flipping twice must return the square unchanged.
        EXPECT_EQ(displaySquare(displaySquare(s, true), true), s);
    }
    EXPECT_EQ(squareLeft(200), 231);
    EXPECT_EQ(squareTop(200), 516);
    // Flipped, square 200 moves to the top row, whose sprites start at pixel 3.
    EXPECT_EQ(squareTop(displaySquare(200, true)), 3);
}

class BoardViewTest : public WindowTest {
  protected:
    // Every piece of gameBoard has exactly one sprite of its own template at its pixels, and the
    // sprite table names exactly those sprites with their display squares.
    void expectSpritesMatchBoard() {
        // viewFlipped gives an int, so it is compared with 0 to get the orientation that
        // displaySquare takes.
        const bool flipped = view().viewFlipped() != 0;
        // Keyed by handle, so each listed sprite is checked against the board by its display
        // square.
        std::map<int, int> sprites;  // handle -> display square
        for (const SpriteEntry& e : view().spriteTable()) sprites[e.sprite] = e.square;
        int pieces = 0;
        // Scans all 256 board entries; a zero entry is an empty square and needs no sprite.
        for (int s = 0; s < 256; ++s) {
            if (!game.board()[s]) continue;
            ++pieces;
            const int d = displaySquare(s, flipped);
            int found = 0;
            // Every sprite on display square d must sit at d's pixels and carry the template for
            // the piece's code. A second sprite on the same square makes found 2 and fails below.
            for (auto [handle, square] : sprites) {
                if (square != d) continue;
                ++found;
                EXPECT_EQ(board().spriteLeft(handle), squareLeft(d)) << s;
                EXPECT_EQ(board().spriteTop(handle), squareTop(d)) << s;
                EXPECT_EQ(board().spriteTemplate(handle),
                          QString::fromUtf8(pieceTemplate(game.board()[s])))
                    << s;
            }
            EXPECT_EQ(found, 1) << "square " << s;
        }
        // Together with exactly one sprite per piece, equal counts mean the table lists no sprite
        // on an empty square.
        EXPECT_EQ(static_cast<int>(view().spriteTable().size()), pieces);
    }

    // Returns the sprite handle listed for a board square in the current orientation, or 0 when
    // the table lists none.
    int spriteOnSquare(int square) {
        const int d = displaySquare(square, view().viewFlipped() != 0);
        for (const SpriteEntry& e : view().spriteTable())
            if (e.square == d) return e.sprite;
        return 0;
    }
};

TEST_F(BoardViewTest, setUpDrawsOneSpritePerPieceWithRedAtTheBottom) {
    // startFull has 32 pieces, so 32 sprites are drawn and no marker yet.
    game.start(startFull);
    EXPECT_EQ(board().spriteCount(), 32);
    expectSpritesMatchBoard();
    const int king = spriteOnSquare(200);
    EXPECT_EQ(board().spriteLeft(king), 231);
    EXPECT_EQ(board().spriteTop(king), 516);
}

TEST_F(BoardViewTest, setUpDrawsOneSpritePerPieceWithBlackAtTheBottom) {
    // The flip is set before the start, so the very first drawing already uses flipped squares.
    // Square 200 lies in the middle column (8 of 4..12), so its left stays 231 while its top moves
    // from 516 to 3.
    view().setFlipped(true);
    game.start(startLessTwoHorses);
    EXPECT_EQ(board().spriteCount(), 30);
    expectSpritesMatchBoard();
    const int king = spriteOnSquare(200);
    EXPECT_EQ(board().spriteLeft(king), 231);
    EXPECT_EQ(board().spriteTop(king), 3);
}

TEST_F(BoardViewTest, setUpListsSpritesInSquareOrderAndDropsCodesWithoutPicture) {
    Board start = startFull;
    // Code 15 has no picture. The game stores 0 at square 120 instead and no sprite is made, so
    // the count stays 32.
    start[120] = 15;  // no such piece
    game.start(start);
    EXPECT_EQ(game.board()[120], 0);
    EXPECT_EQ(board().spriteCount(), 32);
    // Strictly rising squares: the table is kept in square order and never lists one square twice.
    for (std::size_t i = 1; i < view().spriteTable().size(); ++i)
        EXPECT_LT(view().spriteTable()[i - 1].square, view().spriteTable()[i].square);
}

TEST_F(BoardViewTest, setUpReplacesEveryOldSpriteAndMarker) {
    game.start(startFull);
    // These markers must not survive the next start, which leaves 31 pieces of startLessOneHorse
    // and both marker handles back at 0.
    window.boardView().showMarkers(200, 184);
    game.start(startLessOneHorse);
    EXPECT_EQ(board().spriteCount(), 31);
    EXPECT_EQ(view().markerSprites()[0], 0);
    EXPECT_EQ(view().markerSprites()[1], 0);
}

TEST_F(BoardViewTest, markersStandOnTheirSquaresAndReplaceTheOldOnes) {
    game.start(startFull);
    window.boardView().showMarkers(171, 168);
    // Marker [0] stands on the from-square and marker [1] on the to-square.
    const int from = view().markerSprites()[0], to = view().markerSprites()[1];
    EXPECT_EQ(board().spriteTemplate(from), QStringLiteral("光标"));
    EXPECT_EQ(board().spriteLeft(to), squareLeft(168));
    EXPECT_EQ(board().spriteTop(to), squareTop(168));
    // A new showMarkers call deletes both earlier markers. A square of 0 draws no marker, so one
    // marker joins the 32 pieces, making 33.
    window.boardView().showMarkers(203, 0);
    EXPECT_EQ(board().spriteTemplate(from), QString());  // the old ones are gone
    EXPECT_EQ(board().spriteLeft(view().markerSprites()[0]), squareLeft(203));
    EXPECT_EQ(view().markerSprites()[1], 0);
    EXPECT_EQ(board().spriteCount(), 33);
}

// Each flip turns the file numbers round and swaps the two players' labels between top and bottom.
// The second flip restores the unflipped text and places.
TEST_F(BoardViewTest, flipTurnsPiecesLabelsAndFileNumbersRound) {
    pressNewGame();
    window.boardView().showMarkers(200, 0);
    pressFlip();
    EXPECT_EQ(view().viewFlipped(), 1);
    expectSpritesMatchBoard();
    // The flip removes the marker that showMarkers(200, 0) had placed.
    EXPECT_EQ(view().markerSprites()[0], 0);
    EXPECT_EQ(labelText("上位标签"),
              QStringLiteral("一     二     三     四      五     六     七     八     九"));
    EXPECT_EQ(labelText("下位标签"),
              QStringLiteral("９     ８     ７     ６      ５     ４     ３     ２     １"));
    EXPECT_EQ(control("标签1")->geometry(), QRect(8, 112, 112, 24));  // Red now at the top
    EXPECT_EQ(control("上总时标签")->geometry(), QRect(8, 168, 112, 24));
    EXPECT_EQ(control("标签2")->geometry(), QRect(8, 480, 112, 24));
    EXPECT_EQ(control("下步时标签")->geometry(), QRect(8, 512, 112, 24));

    pressFlip();
    EXPECT_EQ(view().viewFlipped(), 0);
    expectSpritesMatchBoard();
    EXPECT_EQ(labelText("上位标签"),
              QStringLiteral("１     ２     ３     ４      ５     ６     ７     ８     ９"));
    EXPECT_EQ(labelText("下位标签"),
              QStringLiteral("九     八     七     六      五     四     三     二     一"));
    EXPECT_EQ(control("标签1")->geometry(), QRect(8, 480, 112, 24));
    EXPECT_EQ(control("下总时标签")->geometry(), QRect(8, 168, 112, 24));
}

TEST_F(BoardViewTest, flipKeepsTheSelectionAndTheGameBoard) {
    pressNewGame();
    // mapFromScene turns the board pixel at the centre of square 203 into viewport pixels before
    // the click.
    QTest::mouseClick(board().viewport(), Qt::LeftButton, {},
                      board().mapFromScene(squareLeft(203) + 28, squareTop(203) + 28));
    ASSERT_EQ(controller().selectedSquare(), 203);
    const Board before = game.board();
    pressFlip();
    // The selection is held as a board square, so it stays 203 although its display square
    // changed.
    EXPECT_EQ(controller().selectedSquare(), 203);
    EXPECT_EQ(game.board(), before);
}

TEST_F(BoardViewTest, flipWhileAPieceSlidesShowsTheMessageAndChangesNothing) {
    pressNewGame();
    // The move starts a slide (pieceMoving 1). The sprite table already lists the piece on 168's
    // display square, which is why spriteOnSquare(168) finds the sliding sprite at the end.
    controller().performMove(171, 168);
    ASSERT_EQ(view().pieceMoving(), 1);
    const auto table = view().spriteTable();
    const auto markers = view().markerSprites();
    const QString above = labelText("上位标签");

    pressFlip();

    // A refused flip shows exactly one message and leaves the orientation, markers, labels, label
    // places and sprite table as they were.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], QStringLiteral("正在走子，无法翻转！"));
    EXPECT_EQ(view().viewFlipped(), 0);
    EXPECT_EQ(view().markerSprites(), markers);
    EXPECT_EQ(labelText("上位标签"), above);
    EXPECT_EQ(control("标签1")->geometry(), QRect(8, 480, 112, 24));
    ASSERT_EQ(view().spriteTable().size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(view().spriteTable()[i].sprite, table[i].sprite);
        EXPECT_EQ(view().spriteTable()[i].square, table[i].square);
    }
    EXPECT_TRUE(board().isSliding(spriteOnSquare(168)));
}

TEST_F(BoardViewTest, newGameDropsASlidingPieceWithoutAnArrival) {
    // The new game may come while the piece slides, or after it arrived but before the board's
    // report of it has been delivered.
    for (bool arrivedFirst : {false, true}) {
        SCOPED_TRACE(arrivedFirst ? "arrived, report pending" : "still sliding");
        pressNewGame();
        QSignalSpy arrived(&board(), &SpriteBoard::autoMoveStopped);
        controller().performMove(171, 168);
        // Ends the slide before the second new game, so only the board's report of the arrival is
        // still waiting.
        if (arrivedFirst) board().finishRunningMoves();
        pressNewGame();
        // Runs any remaining slide to its end and then delivers posted events, so a report that
        // survived the new game would be counted.
        board().finishRunningMoves();
        QCoreApplication::processEvents();
        EXPECT_EQ(arrived.count(), 0);
        EXPECT_EQ(view().pieceMoving(), 0);
        EXPECT_EQ(game.board()[171], RedCannon);
        expectSpritesMatchBoard();
    }
}

}  // namespace
}  // namespace xq::testing
