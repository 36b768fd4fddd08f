// The sprite board on its own: slides paced by frames and a fake clock, their arrival, and presses.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/platform/sprite_board.h"

namespace xq::testing {
namespace {

constexpr int Square = 57;
// The game's call: at most 4 pixels a step, 1 ms the shortest time between steps.
constexpr int GameStep = 4;
constexpr int GameIntervalMs = 1;

class SpriteBoardTest : public ::testing::Test {
  protected:
    SpriteBoardTest() : board(QSize(521, 577)) {
        QPixmap picture(Square, Square);
        picture.fill(Qt::darkRed);
        board.registerTemplate(QStringLiteral("piece"), picture);
        board.setClock([this] { return nowMs; });
    }

    int sprite(int x = 3, int y = 3) { return board.createSprite(QStringLiteral("piece"), x, y); }
    void slide(int handle, int dx, int dy) {
        const int path[3] = {0, dx, dy};
        board.startAutoMove(handle, GameStep, GameIntervalMs, path);
    }
    // One display frame, `ms` after the one before.
    void frame(int ms) {
        nowMs += ms;
        board.deliverFrame();
    }
    // Lets queued events through, as the window's event loop would.
    static void settle() { QCoreApplication::processEvents(); }

    qint64 nowMs = 1000;
    SpriteBoard board;
};

struct PaceCase {
    const char* what;
    int dx, dy;
    int frameMs;  // time between the frames the display gives
    qint64 minMs, maxMs;
};

// A person must see a piece travel: a square in a fifth of a second or so, the whole board in
// about two; late frames make it slower, never jumpy.
const PaceCase paceCases[] = {
    {"one square down, 60 Hz", 0, Square, SpriteBoard::FrameMs, 150, 300},
    {"one square left, 60 Hz", -Square, 0, SpriteBoard::FrameMs, 150, 300},
    {"a Chariot across the board, 60 Hz", 0, -9 * Square, SpriteBoard::FrameMs, 1800, 2200},
    {"a Horse's knight jump, 60 Hz", Square, 2 * Square, SpriteBoard::FrameMs, 450, 620},
    {"one square, frames every 4 ms", 0, Square, 4, 150, 300},
    {"one square, frames every 50 ms", Square, 0, 50, 700, 800},
};

TEST_F(SpriteBoardTest, slideKeepsAPaceAPersonCanFollowInStepsOfAtMostFourPixels) {
    for (const PaceCase& c : paceCases) {
        SCOPED_TRACE(c.what);
        const int handle = sprite(200, 260);
        const qint64 start = nowMs;
        slide(handle, c.dx, c.dy);
        int x = board.spriteLeft(handle), y = board.spriteTop(handle);
        double longestStep = 0;
        int frames = 0;
        while (board.isSliding(handle) && frames < 10000) {
            frame(c.frameMs);
            ++frames;
            const int nx = board.spriteLeft(handle), ny = board.spriteTop(handle);
            longestStep = std::max(longestStep, std::hypot(nx - x, ny - y));
            x = nx;
            y = ny;
        }
        const qint64 took = nowMs - start;
        EXPECT_GE(took, c.minMs);
        EXPECT_LE(took, c.maxMs);
        EXPECT_LE(longestStep, GameStep + 0.5);  // rounding of a slanted path to whole pixels
        EXPECT_EQ(board.spriteLeft(handle), 200 + c.dx);
        EXPECT_EQ(board.spriteTop(handle), 260 + c.dy);
        board.destroySprite(handle);
    }
}

TEST_F(SpriteBoardTest, slideIsLinearAndTakesAtMostOneStepPerFrame) {
    const int handle = sprite();
    slide(handle, 0, 9 * Square);
    // Frames at the display's pace: the same distance every frame.
    for (int i = 1; i <= 20; ++i) {
        frame(SpriteBoard::FrameMs);
        EXPECT_EQ(board.spriteTop(handle), 3 + GameStep * i) << "frame " << i;
    }
    // A second frame at the same moment moves nothing; a long pause gives one step only.
    board.deliverFrame();
    EXPECT_EQ(board.spriteTop(handle), 3 + GameStep * 20);
    frame(500);
    EXPECT_EQ(board.spriteTop(handle), 3 + GameStep * 21);
    EXPECT_EQ(board.spriteLeft(handle), 3);
}

TEST_F(SpriteBoardTest, arrivalIsReportedOnceFromTheEventLoopAtTheEnd) {
    const int handle = sprite();
    QSignalSpy arrived(&board, &SpriteBoard::autoMoveStopped);
    slide(handle, 2 * Square, 0);
    while (board.isSliding(handle)) frame(SpriteBoard::FrameMs);
    EXPECT_EQ(arrived.count(), 0);  // never from inside a call into the board
    EXPECT_EQ(board.spriteLeft(handle), 3 + 2 * Square);
    settle();
    ASSERT_EQ(arrived.count(), 1);
    EXPECT_EQ(arrived.at(0).at(0).toInt(), handle);
    frame(SpriteBoard::FrameMs);
    settle();
    EXPECT_EQ(arrived.count(), 1);
}

TEST_F(SpriteBoardTest, anEmptyPathArrivesOnTheNextFrame) {
    const int handle = sprite();
    QSignalSpy arrived(&board, &SpriteBoard::autoMoveStopped);
    slide(handle, 0, 0);
    settle();
    EXPECT_EQ(arrived.count(), 0);
    frame(SpriteBoard::FrameMs);
    settle();
    EXPECT_EQ(arrived.count(), 1);
}

// Real frames, from the board's own timer: they carry a slide on the board's steady clock to
// its end, and move nothing on a clock that stands still.
TEST_F(SpriteBoardTest, theFrameTimerDrivesASlideToItsEndByItself) {
    board.setClock([] { return 0; });
    const int frozen = sprite();
    slide(frozen, 0, Square);

    SpriteBoard steady(QSize(521, 577));
    QPixmap picture(Square, Square);
    picture.fill(Qt::black);
    steady.registerTemplate(QStringLiteral("piece"), picture);
    const int handle = steady.createSprite(QStringLiteral("piece"), 3, 3);
    QSignalSpy arrived(&steady, &SpriteBoard::autoMoveStopped);
    const int path[3] = {0, 0, Square};
    steady.startAutoMove(handle, GameStep, GameIntervalMs, path);
    ASSERT_TRUE(arrived.wait(5000));
    EXPECT_EQ(steady.spriteTop(handle), 3 + Square);
    EXPECT_EQ(board.spriteTop(frozen), 3);
    EXPECT_TRUE(board.isSliding(frozen));
}

TEST_F(SpriteBoardTest, finishRunningMovesEndsEverySlideAndItsEventsStillFollow) {
    const int a = sprite(3, 3), b = sprite(60, 60);
    QSignalSpy arrived(&board, &SpriteBoard::autoMoveStopped);
    slide(a, 0, 4 * Square);
    slide(b, 3 * Square, 0);
    frame(SpriteBoard::FrameMs);
    board.finishRunningMoves();
    EXPECT_FALSE(board.isSliding(a));
    EXPECT_EQ(board.spriteTop(a), 3 + 4 * Square);
    EXPECT_EQ(board.spriteLeft(b), 60 + 3 * Square);
    EXPECT_EQ(arrived.count(), 0);
    settle();
    EXPECT_EQ(arrived.count(), 2);
}

struct StopCase {
    const char* what;
    std::function<void(SpriteBoard&, int)> stop;
};

// Each of these ends a slide quietly: nobody waits for that sprite any more.
const StopCase stopCases[] = {
    {"destroySprite", [](SpriteBoard& b, int h) { b.destroySprite(h); }},
    {"destroyAllSprites", [](SpriteBoard& b, int) { b.destroyAllSprites(); }},
    {"setSpritePosition", [](SpriteBoard& b, int h) { b.setSpritePosition(h, 100, 100); }},
};

TEST_F(SpriteBoardTest, destroyingOrPlacingASlidingSpriteStopsItWithoutAnEvent) {
    for (const StopCase& c : stopCases) {
        SCOPED_TRACE(c.what);
        const int handle = sprite();
        QSignalSpy arrived(&board, &SpriteBoard::autoMoveStopped);
        slide(handle, 0, Square);
        frame(SpriteBoard::FrameMs);
        c.stop(board, handle);
        EXPECT_FALSE(board.isSliding(handle));
        for (int i = 0; i < 40; ++i) frame(SpriteBoard::FrameMs);
        board.finishRunningMoves();
        settle();
        EXPECT_EQ(arrived.count(), 0);
        if (board.spriteCount() > 0) {
            EXPECT_EQ(board.spriteLeft(handle), 100);
            EXPECT_EQ(board.spriteTop(handle), 100);
        }
        board.destroyAllSprites();
    }
}

TEST_F(SpriteBoardTest, aSpriteDestroyedAfterArrivingButBeforeItsEventIsNotReported) {
    const int handle = sprite();
    QSignalSpy arrived(&board, &SpriteBoard::autoMoveStopped);
    slide(handle, 0, Square);
    board.finishRunningMoves();
    board.destroySprite(handle);
    settle();
    EXPECT_EQ(arrived.count(), 0);
}

TEST_F(SpriteBoardTest, aMissingSpriteStillGetsItsEventFromTheEventLoop) {
    QSignalSpy arrived(&board, &SpriteBoard::autoMoveStopped);
    slide(77, 0, Square);
    EXPECT_EQ(arrived.count(), 0);
    settle();
    ASSERT_EQ(arrived.count(), 1);
    EXPECT_EQ(arrived.at(0).at(0).toInt(), 77);
}

TEST_F(SpriteBoardTest, boardTakesTheSizeItIsGiven) {
    EXPECT_EQ(board.size(), QSize(521, 577));
    EXPECT_EQ(board.sceneRect(), QRectF(0, 0, 521, 577));
    SpriteBoard small(QSize(200, 100));
    EXPECT_EQ(small.size(), QSize(200, 100));
    EXPECT_EQ(small.sceneRect(), QRectF(0, 0, 200, 100));
}

TEST_F(SpriteBoardTest, keepsItsDrawingSettings) {
    EXPECT_EQ(board.cacheMode(), QGraphicsView::CacheBackground);
    EXPECT_TRUE(board.renderHints() & QPainter::SmoothPixmapTransform);
    EXPECT_EQ(board.scene()->itemIndexMethod(), QGraphicsScene::NoIndex);
}

// A second press soon after the first is a double click to Qt; it is a press all the same.
TEST_F(SpriteBoardTest, aQuickSecondPressIsReportedLikeAnyOther) {
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    QWindow* window = board.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        QSignalSpy presses(&board, &SpriteBoard::pressed);
        // Through the window, as a real mouse: press, release, and a second press that Qt
        // marks as a double click.
        const QPoint at(120, 340);
        QTest::mouseDClick(window, button, {}, board.viewport()->mapTo(board.window(), at));
        ASSERT_EQ(presses.count(), 2);
        EXPECT_EQ(presses.at(1), (QList<QVariant>{120, 340}));
        // Straight to the viewport: the double-click event alone.
        QTest::mouseDClick(board.viewport(), button, {}, QPoint(30, 40));
        ASSERT_EQ(presses.count(), 3);
        EXPECT_EQ(presses.at(2), (QList<QVariant>{30, 40}));
    }
    QSignalSpy presses(&board, &SpriteBoard::pressed);
    QTest::mouseDClick(board.viewport(), Qt::MiddleButton, {}, QPoint(30, 40));
    EXPECT_EQ(presses.count(), 0);
}

}  // namespace
}  // namespace xq::testing
