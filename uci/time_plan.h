// How long a `go` may search: the limits the strict search gets, from movetime, the clocks,
// depth and nodes.
#pragma once

#include "search/engine.h"
#include "uci/commands.h"

namespace xq::uci {

// Kept back from every deadline for the last nodes, the move's output and the pipe.
constexpr int MoveOverheadMs = 10;
// Moves the remaining time is shared among when the clock does not say.
constexpr int DefaultMovesToGo = 30;

struct SearchPlan {
    SearchLimits limits;
    // go infinite: the bestmove waits for stop even when the search ends on its own.
    bool waitForStop = false;
};

// For the side to move. With a movetime the deadline is that less the overhead; with a clock,
// its share of the remaining time plus most of the increment, never more than a part of what
// remains. Without any limit the search goes on to the deepest iteration or a stop.
SearchPlan planSearch(const GoRequest& go, int sideToMove);

}  // namespace xq::uci
