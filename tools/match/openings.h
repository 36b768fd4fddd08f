// The openings of a match: where each pair of games starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/fen.h"

namespace xq {

struct Opening {
    Position start;
    std::vector<Move> moves;  // played from `start` before the engines take over
};

// PGN games are cut after this many plies.
constexpr int OpeningPlies = 8;

struct OpeningsReading {
    std::vector<Opening> openings;
    std::string error;  // empty when all was read
};

// A text of FEN positions, one a line (blank lines and lines starting with # skipped), or else a
// PGN text whose games, cut after OpeningPlies plies, are the openings. Any line or game that
// cannot be read is an error: a match should not quietly play fewer openings than its file holds.
OpeningsReading readOpenings(std::string_view utf8Text);

}  // namespace xq
