// The search reports of a thinking engine ("info depth 9 score cp 14 time 103 nodes 20125 pv ...")
// as values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/board.h"
#include "rules/uci_move.h"

namespace xq {

struct EngineInfo {
    int depth = 0;
    bool mate = false;  // score is moves to mate (negative: being mated), else centipawns
    int score = 0;      // from the view of the side to move, as UCI has it
    int timeMs = -1;    // -1 when the line gave none
    std::int64_t nodes = -1;
    Move firstMove = 0;  // the pv's first move, 0 when there is none or it cannot be read

    friend bool operator==(const EngineInfo&, const EngineInfo&) = default;
};

// The report of an info line that gives both a depth and an exact score of the main line;
// nothing for the others: bounds (lowerbound, upperbound), current-move lines, other multipv
// lines, strings, and lines that cannot be read. The pv's first move is read in `dialect` and not
// checked here.
std::optional<EngineInfo> readInfoLine(std::string_view line, UciDialect dialect);

}  // namespace xq
