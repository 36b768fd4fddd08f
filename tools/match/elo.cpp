/*
 * Turns a match score into an Elo difference through the logistic rating curve. estimateElo takes
 * the mean score per game, maps it to Elo, and builds a 95% interval from the variance of the
 * per-game scores, mapping both ends of that interval through the same curve. describeElo turns
 * the estimate into one line and picks words for each case where a figure is missing.
 */
#include "tools/match/elo.h"

#include <cmath>
#include <cstdio>

namespace xq {

namespace {

// This inverts the expected score 1/(1+10^(-d/400)). A score of 0.75 gives -400·log10(1/3) ≈
// +190.8. Callers keep the score strictly between 0 and 1, where the logarithm is finite.
double eloOfScore(double score) {
    return -400.0 * std::log10(1.0 / score - 1.0);
}

}  // namespace

EloEstimate estimateElo(const MatchScore& score) {
    EloEstimate estimate;
    const int games = score.games();
    if (games == 0) return estimate;
    const double mean = (score.wins + 0.5 * score.draws) / games;
    estimate.score = mean;
    if (mean <= 0.0 || mean >= 1.0) return estimate;
    estimate.elo = eloOfScore(mean) + 0.0;  // an even score is +0, not -0
    // The variance of one game's score (1, 1/2 or 0) about the mean, then of the mean itself.
    const double variance = (score.wins * std::pow(1.0 - mean, 2) +
                             score.draws * std::pow(0.5 - mean, 2) + score.losses * mean * mean) /
                            games;
    // 1.959964 is the two-sided 95% normal quantile. For example, 10 wins and 10 losses give a
    // mean of 0.5 and a variance of 0.25, so the spread is 1.96·sqrt(0.25/20) ≈ 0.219.
    const double spread = 1.959964 * std::sqrt(variance / games);
    const double low = mean - spread, high = mean + spread;
    // The margin is half the Elo width between the interval's ends. It stays empty when the spread
    // is zero (every game drawn) or when an end reaches a score of 0 or 1.
    if (spread > 0 && low > 0.0 && high < 1.0)
        estimate.margin = (eloOfScore(high) - eloOfScore(low)) / 2.0;
    return estimate;
}

std::string describeElo(const MatchScore& score) {
    const EloEstimate estimate = estimateElo(score);
    char line[160];
    if (score.games() == 0) return "Elo difference undefined: no games";
    // Elo is empty only when the mean was 0 or 1, so the score alone decides which infinity to
    // name.
    if (!estimate.elo) {
        return estimate.score >= 1.0
                   ? "Elo difference +infinity: every game won, no finite estimate or margin"
                   : "Elo difference -infinity: every game lost, no finite estimate or margin";
    }
    if (!estimate.margin) {
        std::snprintf(line, sizeof line,
                      "Elo difference %+.1f, 95%% margin unbounded (too few games to measure "
                      "the spread)",
                      *estimate.elo);
    } else {
        std::snprintf(line, sizeof line, "Elo difference %+.1f +/- %.1f (95%%)", *estimate.elo,
                      *estimate.margin);
    }
    return line;
}

}  // namespace xq
