// The clocks, driven through their timers' ticks.
#include "ui/clocks.h"
#include "window_fixture.h"

namespace xq::testing {
namespace {

// A number of seconds and the text formatClock must give for it.
struct FormatCase {
    int seconds;
    const char* text;
};

// Minutes are never folded into hours: 3600 s is 60:00 and 6000 s is 100:00.
TEST(FormatClock, writesMinutesAndSecondsWithoutFoldingHours) {
    const FormatCase cases[] = {{0, "00:00"},  {5, "00:05"},   {59, "00:59"},   {60, "01:00"},
                                {65, "01:05"}, {600, "10:00"}, {3600, "60:00"}, {6000, "100:00"}};
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatClock(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

class ClocksTest : public WindowTest {
  protected:
    // deliverTick is called directly, so the clocks advance without waiting in real time. A
    // stopped timer emits nothing for it, as the PeriodTimer test checks.
    void tick(const char* timerName, int times = 1) {
        for (int i = 0; i < times; ++i) timer(timerName)->deliverTick();
    }
    // All four timers are ticked alike. Only the running ones advance a clock, so this stands for
    // that many seconds passing.
    void tickAll(int times = 1) {
        for (const char* name : {"上方时钟", "上方时钟1", "下方时钟", "下方时钟1"})
            tick(name, times);
    }
    bool running(const char* name) { return timer(name)->isRunning(); }
};

// 上方时钟 is Red's step timer and 上方时钟1 Red's total timer. Both tick once every 1000 ms.
TEST_F(ClocksTest, newGameStartsRedsClocksOnly) {
    pressNewGame();
    EXPECT_TRUE(running("上方时钟"));
    EXPECT_TRUE(running("上方时钟1"));
    EXPECT_FALSE(running("下方时钟"));
    EXPECT_FALSE(running("下方时钟1"));
    EXPECT_EQ(timer("上方时钟")->period(), 1000);
}

TEST_F(ClocksTest, stepClockRollsOverToTheNextMinute) {
    pressNewGame();
    // After 59 ticks the step reads 00:59. The 60th tick rolls it to 01:00, and the total, ticked
    // alike, reads the same.
    tickAll(59);
    EXPECT_EQ(labelText("上步时标签"), QStringLiteral("步时:[00:59]"));
    tickAll();
    EXPECT_EQ(labelText("上步时标签"), QStringLiteral("步时:[01:00]"));
    EXPECT_EQ(labelText("上总时标签"), QStringLiteral("总时:[01:00]"));
    EXPECT_EQ(labelText("下步时标签"), QStringLiteral("步时:[00:00]"));  // Black's stand still
}

TEST_F(ClocksTest, totalClockShowsLongGamesInMinutes) {
    pressNewGame();
    // Only the total timer is ticked: 3600 + 2400 = 6000 seconds.
    tick("上方时钟1", 3600);
    EXPECT_EQ(labelText("上总时标签"), QStringLiteral("总时:[60:00]"));
    tick("上方时钟1", 2400);
    EXPECT_EQ(labelText("上总时标签"), QStringLiteral("总时:[100:00]"));
}

TEST_F(ClocksTest, handOverRestartsTheStepClockButNotTheTotal) {
    pressNewGame();
    tickAll(3);  // Red's first turn: 3 seconds
    playMove(171, 168);
    EXPECT_FALSE(running("上方时钟"));
    EXPECT_TRUE(running("下方时钟1"));
    tickAll(2);  // Black's turn: Red's labels stand still
    EXPECT_EQ(labelText("上步时标签"), QStringLiteral("步时:[00:03]"));
    EXPECT_EQ(labelText("下总时标签"), QStringLiteral("总时:[00:02]"));
    // Trace: Red runs 3 s, Black 2 s, and now Red is to move again. redStepSeconds is reset to 0
    // at once, but the label is only rewritten on a tick, so it still reads 00:03. One tick later
    // it shows 00:01, Red's total shows 3 + 1 = 4, and Black's step label keeps 00:02.
    playMove(59, 90);

    // Red's step label shows the last turn until the first tick of the new one.
    EXPECT_EQ(clocks().redStepSeconds(), 0);
    EXPECT_EQ(labelText("上步时标签"), QStringLiteral("步时:[00:03]"));
    tickAll();
    EXPECT_EQ(labelText("上步时标签"), QStringLiteral("步时:[00:01]"));
    EXPECT_EQ(labelText("上总时标签"), QStringLiteral("总时:[00:04]"));
    EXPECT_EQ(labelText("下步时标签"), QStringLiteral("步时:[00:02]"));
}

TEST_F(ClocksTest, moversClocksRunOnWhileItsPieceSlides) {
    pressNewGame();
    // The turn is not handed over while the piece slides, so Red's clocks keep counting and
    // Black's stay at zero.
    controller().performMove(171, 168);
    EXPECT_TRUE(running("上方时钟"));
    tickAll();
    EXPECT_EQ(labelText("上步时标签"), QStringLiteral("步时:[00:01]"));
    EXPECT_EQ(labelText("下步时标签"), QStringLiteral("步时:[00:00]"));
}

TEST_F(ClocksTest, noLabelChangesAfterTheGameHasEnded) {
    pressNewGame();
    tickAll(5);
    game.end(GameResult{Outcome::Draw, EndReason::MaterialDraw});
    // startTurn after game.end stops all four timers. Ten more ticks then change nothing, and the
    // five seconds stay shown.
    controller().startTurn();
    for (const char* name : {"上方时钟", "上方时钟1", "下方时钟", "下方时钟1"})
        EXPECT_FALSE(running(name)) << name;
    tickAll(10);
    EXPECT_EQ(labelText("上步时标签"), QStringLiteral("步时:[00:05]"));
    EXPECT_EQ(labelText("上总时标签"), QStringLiteral("总时:[00:05]"));
}

TEST_F(ClocksTest, newGameWhileRedsClocksRunKeepsThemRunningFromZero) {
    pressNewGame();
    tickAll(4);
    playMove(171, 168);
    playMove(59, 90);  // Red to move again, its clocks running
    // Red's timers keep running across the new game and only their counts are zeroed. The labels
    // show the old 4 seconds until the first tick, then 00:01.
    pressNewGame();
    EXPECT_TRUE(running("上方时钟"));
    EXPECT_FALSE(running("下方时钟"));
    EXPECT_EQ(clocks().redTotalSeconds(), 0);
    EXPECT_EQ(clocks().blackTotalSeconds(), 0);
    EXPECT_EQ(labelText("上总时标签"), QStringLiteral("总时:[00:04]"));  // until the next tick
    tickAll();
    EXPECT_EQ(labelText("上总时标签"), QStringLiteral("总时:[00:01]"));
    EXPECT_EQ(labelText("下总时标签"), QStringLiteral("总时:[00:00]"));
}

// deliverTick emits only while the timer runs. setPeriod starts it with a positive period, keeps
// it running when given the same period, and stops it with 0.
TEST(PeriodTimer, periodStartsStopsAndLeavesARunningTimerAlone) {
    PeriodTimer timer(QStringLiteral("t"));
    QSignalSpy ticks(&timer, &PeriodTimer::ticked);
    timer.deliverTick();
    EXPECT_EQ(ticks.count(), 0);  // a stopped timer does not tick

    timer.setPeriod(20);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_TRUE(ticks.wait(1000));  // a real tick, one period later

    timer.setPeriod(20);  // the same period: runs on
    EXPECT_TRUE(timer.isRunning());
    timer.setPeriod(0);
    EXPECT_FALSE(timer.isRunning());
    const int before = ticks.count();
    timer.deliverTick();
    // 60 ms is three periods of 20 ms, so no real tick may arrive after the stop.
    EXPECT_FALSE(ticks.wait(60));
    EXPECT_EQ(ticks.count(), before);
}

}  // namespace
}  // namespace xq::testing
