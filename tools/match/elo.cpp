#include "tools/match/elo.h"

#include <cmath>
#include <cstdio>

namespace xq {

namespace {

double eloOfScore(double score) {
    return -400.0 * std::log10(1.0 / score - 1.0);
}

std::string formatElo(double elo) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", elo);
    return text;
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
    const double spread = 1.959964 * std::sqrt(variance / games);
    if (spread <= 0) return estimate;
    estimate.spreadKnown = true;
    const double low = mean - spread, high = mean + spread;
    if (low > 0.0) estimate.low = eloOfScore(low);
    if (high < 1.0) estimate.high = eloOfScore(high);
    if (estimate.low && estimate.high) estimate.margin = (*estimate.high - *estimate.low) / 2.0;
    return estimate;
}

std::string describeElo(const MatchScore& score) {
    const EloEstimate estimate = estimateElo(score);
    char line[160];
    if (score.games() == 0) return "Elo difference undefined: no games";
    if (!estimate.elo) {
        return estimate.score >= 1.0
                   ? "Elo difference +infinity: every game won, no finite estimate or margin"
                   : "Elo difference -infinity: every game lost, no finite estimate or margin";
    }
    if (!estimate.spreadKnown) {
        std::snprintf(line, sizeof line,
                      "Elo difference %+.1f, 95%% margin unknown: every game had the same score",
                      *estimate.elo);
    } else if (!estimate.margin) {
        // Too few games for the interval to stay inside the scale: give the end that is finite.
        const std::string low = estimate.low ? formatElo(*estimate.low) : "-infinity";
        const std::string high = estimate.high ? formatElo(*estimate.high) : "+infinity";
        std::snprintf(line, sizeof line, "Elo difference %+.1f, 95%% interval %s to %s",
                      *estimate.elo, low.c_str(), high.c_str());
    } else {
        std::snprintf(line, sizeof line, "Elo difference %+.1f +/- %.1f (95%%)", *estimate.elo,
                      *estimate.margin);
    }
    return line;
}

}  // namespace xq
