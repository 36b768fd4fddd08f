// The Elo difference of a score and its margin, and the words where no figure can be given.
#include <gtest/gtest.h>

#include "tools/match/elo.h"

namespace xq {
namespace {

TEST(Elo, EstimatesTheDifferenceAndItsMarginFromTheSpreadOfTheGames) {
    struct Row {
        MatchScore score;
        double elo;
        double margin;  // < 0: none
    };
    const Row rows[] = {
        {{5, 0, 5}, 0.0, 251.78},
        {{30, 40, 30}, 0.0, 53.16},  // the same score with draws: less spread, a narrower margin
        {{60, 20, 20}, 147.19, 66.01},
        {{3, 1, 0}, 338.04, -1},  // the interval reaches a score of 1
    };
    for (const Row& row : rows) {
        const EloEstimate estimate = estimateElo(row.score);
        SCOPED_TRACE(describeElo(row.score));
        ASSERT_TRUE(estimate.elo);
        EXPECT_NEAR(*estimate.elo, row.elo, 0.01);
        if (row.margin < 0) {
            EXPECT_FALSE(estimate.margin);
        } else {
            ASSERT_TRUE(estimate.margin);
            EXPECT_NEAR(*estimate.margin, row.margin, 0.01);
        }
    }
}

TEST(Elo, SaysWhyAFigureIsMissing) {
    struct Row {
        MatchScore score;
        const char* text;
    };
    const Row rows[] = {
        {{4, 0, 0}, "Elo difference +infinity: every game won, no finite estimate or margin"},
        {{0, 0, 4}, "Elo difference -infinity: every game lost, no finite estimate or margin"},
        {{0, 0, 0}, "Elo difference undefined: no games"},
        {{1, 0, 1},
         "Elo difference +0.0, 95% margin unbounded (too few games to measure the spread)"},
        {{0, 3, 0},
         "Elo difference +0.0, 95% margin unbounded (too few games to measure the spread)"},
        {{60, 20, 20}, "Elo difference +147.2 +/- 66.0 (95%)"},
    };
    for (const Row& row : rows) EXPECT_EQ(describeElo(row.score), row.text);
}

}  // namespace
}  // namespace xq
