#include "game/game_result.h"

namespace xq {

std::string_view endReasonText(const GameResult& result) {
    switch (result.reason) {
        case EndReason::PerpetualCheck:
            // The side that checked all along loses.
            return result.outcome == Outcome::BlackWins ? "红方长将作负" : "黑方长将作负";
        case EndReason::Repetition:
            return "重复局面,判和";
        case EndReason::MoveLimit:
            return "六十回合未吃子,判和";
        case EndReason::None:
        case EndReason::NoLegalMove:
        case EndReason::MaterialDraw:
            break;
    }
    return "";
}

}  // namespace xq
