// The four clocks: each side's step clock (this turn) and total clock (the whole game), counting
// whole seconds while that side is to move. Nothing happens at any reading: there is no time
// control.
#pragma once

#include <QString>

#include "game/game.h"

class QLabel;

namespace xq {

class PeriodTimer;

// mm:ss, the minutes growing past 99 rather than folding into hours: 6000 gives "100:00".
QString formatClock(int seconds);

struct ClockParts {
    PeriodTimer* timer;
    QLabel* label;
};

class Clocks : public GameListener {
  public:
    Clocks(ClockParts redStep, ClockParts redTotal, ClockParts blackStep, ClockParts blackTotal);

    // The turn passes to `side` (Red 1, Black 0): its step counter restarts from 0 and its two
    // clocks run; the other side's stop. A label keeps its reading until its clock's next tick.
    void handClocksTo(int side);
    void stopAll();
    // All four counters to 0, for a new game; the labels and timers are left as they are.
    void resetCounters();

    // A new game starts its clocks from 0.
    void gameStarted(const Game&) override { resetCounters(); }

    int redStepSeconds() const { return redStepSeconds_; }
    int redTotalSeconds() const { return redTotalSeconds_; }
    int blackStepSeconds() const { return blackStepSeconds_; }
    int blackTotalSeconds() const { return blackTotalSeconds_; }

  private:
    void connectTick(ClockParts parts, int Clocks::*counter, const char* prefix);

    ClockParts redStep_, redTotal_, blackStep_, blackTotal_;
    int redStepSeconds_ = 0;
    int redTotalSeconds_ = 0;
    int blackStepSeconds_ = 0;
    int blackTotalSeconds_ = 0;
};

}  // namespace xq
