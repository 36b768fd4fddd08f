// The Elo difference a match's score suggests, with its 95% margin from the spread of the
// per-game scores.
#pragma once

#include <optional>
#include <string>

namespace xq {

struct MatchScore {
    int wins = 0;  // of the first engine
    int draws = 0;
    int losses = 0;

    int games() const { return wins + draws + losses; }
};

struct EloEstimate {
    double score = 0;           // the first engine's mean score per game, 0..1
    std::optional<double> elo;  // nothing when every game was won or every game lost
    // Half the width of the 95% interval; nothing when the interval reaches a score of 0 or 1,
    // where the Elo scale ends (too few games, or no spread to measure).
    std::optional<double> margin;
};

EloEstimate estimateElo(const MatchScore& score);

// One line: "Elo difference +35.2 +/- 120.4 (95%)", or words saying why a figure is missing.
std::string describeElo(const MatchScore& score);

}  // namespace xq
