// Reading the engine's side of UCI: the words of a line, the limits of `go` and the position of
// `position`. Nothing here changes any state; a reading either succeeds whole or says why not.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/fen.h"
#include "rules/repetition.h"

namespace xq::uci {

// The words of a line, split at blanks, tabs and carriage returns.
std::vector<std::string_view> splitWords(std::string_view line);

// The words of a line shown back in a message: cut short, with bytes that are not printable
// ASCII as '?', so that garbage cannot garble the output.
std::string quotedWord(std::string_view text);

// What `go` asked for; a field not given keeps its default.
struct GoRequest {
    int depth = 0;                         // 0: not given
    std::int64_t movetimeMs = 0;           // 0: not given
    bool clockGiven[2] = {false, false};   // by side (Black 0, Red 1)
    std::int64_t timeMs[2] = {0, 0};       // by side; below 0 after a late move
    std::int64_t incrementMs[2] = {0, 0};  // by side
    int movesToGo = 0;                     // 0: not given
    std::uint64_t nodes = 0;               // 0: not given
    bool infinite = false;
    std::vector<std::string> ignored;  // words understood as no limit (ponder, searchmoves...)
};

struct GoReading {
    GoRequest request;
    std::string error;  // empty when the reading succeeded
};

// The words after "go".
GoReading readGo(const std::vector<std::string_view>& words);

// A position as UCI sets it: the start, then the moves played from it, with the history of
// position keys that the root's repetition rules need (as the game keeps it: the start first).
struct UciPosition {
    Position position = {};
    std::vector<HistoryEntry> history;
};

struct PositionReading {
    UciPosition position;
    std::string error;  // empty when the reading succeeded
};

// The words after "position": startpos or fen FIELDS..., then optionally moves MOVE...
PositionReading readPosition(const std::vector<std::string_view>& words);

// The position UCI starts from before any position command.
UciPosition startPosition();

// An ICCS move without a dash ("h2e2"), if it is legal for the side to move; 0 otherwise.
Move readUciMove(std::string_view text, const Position& position);
std::string uciMoveText(Move move);

}  // namespace xq::uci
