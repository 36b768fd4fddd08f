/*
 * Counts elapsed seconds on four labelled clocks driven by period timers. Each timer's tick raises
 * its own counter and rewrites its label with the prefix and mm:ss. handClocksTo gives the mover's
 * two timers a one-second period and the other side's two a zero period. stopAll sets all four
 * periods to zero.
 */
#include "ui/clocks.h"

#include <QLabel>

#include "ui/platform/period_timer.h"

namespace xq {

namespace {

constexpr int RunningPeriodMs = 1000;

}  // namespace

QString formatClock(int seconds) {
    // For example, 125 seconds gives "02:05".
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

Clocks::Clocks(ClockParts redStep, ClockParts redTotal, ClockParts blackStep, ClockParts blackTotal)
    : redStep_(redStep), redTotal_(redTotal), blackStep_(blackStep), blackTotal_(blackTotal) {
    connectTick(redStep_, &Clocks::redStepSeconds_, "步时:[");
    connectTick(redTotal_, &Clocks::redTotalSeconds_, "总时:[");
    connectTick(blackStep_, &Clocks::blackStepSeconds_, "步时:[");
    connectTick(blackTotal_, &Clocks::blackTotalSeconds_, "总时:[");
}

void Clocks::connectTick(ClockParts parts, int Clocks::*counter, const char* prefix) {
    const QString labelPrefix = QString::fromUtf8(prefix);
    QObject::connect(
        parts.timer, &PeriodTimer::ticked, parts.label, [this, parts, counter, labelPrefix] {
            // The member pointer lets one lambda serve all four counters; each tick adds one
            // second and rewrites the whole label.
            int& seconds = this->*counter;
            ++seconds;
            parts.label->setText(labelPrefix + formatClock(seconds) + QLatin1Char(']'));
        });
}

void Clocks::handClocksTo(int side) {
    const bool red = side != 0;
    (red ? redStepSeconds_ : blackStepSeconds_) = 0;
    const ClockParts* mover[2] = {red ? &redStep_ : &blackStep_, red ? &redTotal_ : &blackTotal_};
    const ClockParts* waiting[2] = {red ? &blackStep_ : &redStep_, red ? &blackTotal_ : &redTotal_};
    for (const ClockParts* parts : mover) parts->timer->setPeriod(RunningPeriodMs);
    for (const ClockParts* parts : waiting) parts->timer->setPeriod(0);
}

void Clocks::stopAll() {
    for (const ClockParts* parts : {&redStep_, &redTotal_, &blackStep_, &blackTotal_})
        parts->timer->setPeriod(0);
}

void Clocks::resetCounters() {
    redStepSeconds_ = redTotalSeconds_ = 0;
    blackStepSeconds_ = blackTotalSeconds_ = 0;
}

}  // namespace xq
