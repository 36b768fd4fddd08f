// Moves as UCI engines write them: file letter a-i from Red's left, then the rank counted from
// Red's side. Engines of the Chinese tradition count ranks from 0 ("h2e2", as ICCS); engines
// that serve many variants count them from 1 ("h3e3", "a10a9").
#pragma once

#include <string>
#include <string_view>

#include "rules/board.h"

namespace xq {

enum class UciDialect {
    Auto,  // ranks from 1 when the engine lists the option UCI_Variant, else from 0
    RanksFromZero,
    RanksFromOne,
};

// `move` in the engine's dialect (RanksFromZero or RanksFromOne; Auto counts as RanksFromZero).
std::string uciMoveText(Move move, UciDialect dialect);

// The move that `text` names in the dialect, or 0 when it is not a pair of squares on the board.
// Says nothing about legality.
Move readUciMove(std::string_view text, UciDialect dialect);

}  // namespace xq
