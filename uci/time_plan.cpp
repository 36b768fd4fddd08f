#include "uci/time_plan.h"

#include <algorithm>
#include <limits>

namespace xq::uci {

namespace {

int clampToInt(std::int64_t ms) {
    return static_cast<int>(std::clamp<std::int64_t>(ms, 1, std::numeric_limits<int>::max()));
}

// The deadline for a move on a clock with `remaining` ms left and `increment` ms per move.
int clockDeadline(std::int64_t remaining, std::int64_t increment, int movesToGo) {
    remaining = std::max<std::int64_t>(remaining, 0);
    const std::int64_t share = remaining / movesToGo + increment * 3 / 4;
    // The increment only comes after the move: what is spent now must already be on the clock,
    // with room for the overhead of the moves still to come.
    const std::int64_t cap = std::min(remaining * 3 / 4, remaining - 3 * MoveOverheadMs);
    return clampToInt(std::min(share, cap) - MoveOverheadMs);
}

}  // namespace

SearchPlan planSearch(const GoRequest& go, int sideToMove) {
    SearchPlan plan;
    plan.waitForStop = go.infinite;
    if (go.depth > 0) plan.limits.lastDepth = std::min(go.depth, MaxRootDepth);
    plan.limits.nodeLimit = go.nodes;
    if (go.infinite) return plan;
    int deadline = 0;
    if (go.movetimeMs > 0) deadline = clampToInt(go.movetimeMs - MoveOverheadMs);
    if (go.clockGiven[sideToMove]) {
        const std::int64_t remaining = go.timeMs[sideToMove];
        const int movesToGo = go.movesToGo > 0 ? go.movesToGo : DefaultMovesToGo;
        const int onClock = clockDeadline(remaining, go.incrementMs[sideToMove], movesToGo);
        deadline = deadline > 0 ? std::min(deadline, onClock) : onClock;
    }
    plan.limits.deadlineMs = deadline;
    return plan;
}

}  // namespace xq::uci
