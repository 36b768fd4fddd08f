/*
 * Checks perft, the leaf count of the legal-move tree: from the full start layout, from every
 * reference position in the perft file, and through divide, whose per-move counts must sum to the
 * perft total.
 */
#include <gtest/gtest.h>

#include "rules/fen.h"
#include "rules/perft.h"
#include "rules/start_layouts.h"
#include "tests/support/perft_file.h"

using namespace xq;
using xq::testing::PerftLine;
using xq::testing::readPerftFile;

TEST(Perft, startPositionToDepthFour) {
    const std::uint64_t expected[] = {1, 44, 1920, 79666, 3290240};
    for (int depth = 0; depth <= 4; ++depth) {
        Board b = startFull;
        EXPECT_EQ(perft(b, Red, depth), expected[depth]) << "depth " << depth;
        // The board handed to perft must come back unchanged after every depth.
        EXPECT_EQ(b, startFull);
    }
}

// Every listed count up to depth 4; depth 5 is left to the benchmark and xq-tool.
TEST(Perft, everyReferencePositionGivesItsListedCounts) {
    const std::vector<PerftLine> lines = readPerftFile();
    ASSERT_GE(lines.size(), 14u);
    for (const PerftLine& line : lines) {
        FenResult r = parseFen(line.fen);
        ASSERT_TRUE(r.ok) << line.fen << ": " << r.error;
        for (auto [depth, count] : line.counts) {
            if (depth > 4) continue;
            Board b = r.position.board;
            EXPECT_EQ(perft(b, r.position.sideToMove, depth), count) << line.fen << " D" << depth;
        }
    }
}

TEST(Perft, divideSumsToPerft) {
    Board b = startFull;
    std::uint64_t total = 0;
    auto entries = divide(b, Red, 3);
    // Depth 3 is split over the 44 root moves, the depth-1 count, and their counts add up to the
    // depth-3 perft.
    EXPECT_EQ(entries.size(), 44u);
    for (const DivideEntry& e : entries) total += e.count;
    EXPECT_EQ(total, 79666u);
}
