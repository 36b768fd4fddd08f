/*
 * Turns the endless-game rules' verdict or a finished result into what the game reports: a
 * GameResult, the PGN result token and the UTF-8 reason text. Each function is one switch. Values
 * that match no returning case fall through to the ongoing result, "*" or the empty text.
 */
#include "game/game_result.h"

namespace xq {

GameResult endlessResult(EndlessVerdict verdict) {
    switch (verdict) {
        case EndlessVerdict::RedCheckedPerpetually:
            return {Outcome::BlackWins, EndReason::PerpetualCheck};
        case EndlessVerdict::BlackCheckedPerpetually:
            return {Outcome::RedWins, EndReason::PerpetualCheck};
        case EndlessVerdict::RepetitionDraw:
            return {Outcome::Draw, EndReason::Repetition};
        case EndlessVerdict::MoveLimitDraw:
            return {Outcome::Draw, EndReason::MoveLimit};
        case EndlessVerdict::None:
            break;
    }
    // EndlessVerdict::None, and any value outside the enum, leave the switch and give the default
    // result: Ongoing with EndReason::None.
    return {};
}

std::string_view outcomeToken(Outcome outcome) {
    switch (outcome) {
        case Outcome::RedWins:
            return "1-0";
        case Outcome::BlackWins:
            return "0-1";
        case Outcome::Draw:
            return "1/2-1/2";
        case Outcome::Ongoing:
            break;
    }
    return "*";
}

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
