// The root of a think keeps to the rules on repeated positions, given the game's history as
// position keys: it gives up a perpetual check that would lose, and a side clearly ahead does
// not settle for a draw by repetition.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rules/fen.h"
#include "rules/legality.h"
#include "rules/position_key.h"
#include "rules/repetition.h"
#include "search/engine.h"
#include "tests/support/positions.h"

namespace xq::testing {
namespace {

Move iccs(const std::string& text) {
    const int from = squareAt(12 - (text[1] - '0'), 4 + (text[0] - 'a'));
    const int to = squareAt(12 - (text[3] - '0'), 4 + (text[2] - 'a'));
    return makeMove(from, to);
}

// A game played from `start`: its history as the game keeps it, and the position it reached.
struct PlayedLine {
    std::vector<HistoryEntry> history;
    Board board;
    int side;
};

PlayedLine play(const Position& start, const std::string& moves) {
    PlayedLine line{{{positionKey(start.board, start.sideToMove), false, false}},
                    start.board,
                    start.sideToMove};
    std::istringstream in(moves);
    std::string text;
    while (in >> text) {
        const Move m = iccs(text);
        EXPECT_TRUE(isLegalMove(line.side, line.board, m)) << text;
        const PositionKey key = keyAfterMove(line.history.back().key, line.board, m);
        const bool capture = line.board[moveTo(m)] != 0;
        line.board = afterMove(line.board, m);
        line.history.push_back({key, isKingAttacked(1 - line.side, line.board), capture});
        line.side = 1 - line.side;
    }
    return line;
}

Move thinkAfter(const PlayedLine& line, bool withHistory, int depth) {
    Engine engine;
    if (withHistory) engine.setHistory(line.history);
    return engine.thinkToDepth(line.side, line.board, 1, depth, nullptr);
}

TEST(RepetitionAtTheRoot, aCheckThatWouldLoseByPerpetualCheckIsNotPlayed) {
    // The Chariot has checked the Black King up and down twice; checking again loses.
    const PlayedLine line =
        play(fen("5k3/9/2n6/9/9/9/9/9/9/3K4R w"), "i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9");
    const Move losing = iccs("i8i9");
    // At these depths the think would check again if it knew nothing of the history.
    for (int depth : {2, 5}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(thinkAfter(line, false, depth), losing);
        const Move chosen = thinkAfter(line, true, depth);
        EXPECT_NE(chosen, losing);
        EXPECT_TRUE(isLegalMove(line.side, line.board, chosen));
    }
}

TEST(RepetitionAtTheRoot, aSideClearlyAheadDoesNotDrawByRepetition) {
    // Two Chariots against a bare palace: the favourite move would bring the third time.
    const PlayedLine line =
        play(fen("3aka3/9/9/9/9/9/9/9/P8/R2K4R w"), "i0f0 d9e8 f0i0 e8d9 i0f0 d9e8 f0i0 e8d9");
    const Move drawing = iccs("i0f0");
    for (int depth : {1, 2, 4}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(thinkAfter(line, false, depth), drawing);
        const Move chosen = thinkAfter(line, true, depth);
        EXPECT_NE(chosen, drawing);
        EXPECT_TRUE(isLegalMove(line.side, line.board, chosen));
    }
}

TEST(RepetitionAtTheRoot, withoutARepetitionTheThinkIsTheSameWithOrWithoutHistory) {
    const PlayedLine line = play(fen("startpos"), "h2e2 h9g7 h0g2 i9h9");
    for (int depth : {2, 4}) {
        std::vector<std::string> withLines, withoutLines;
        Engine with, without;
        with.setHistory(line.history);
        const Move a = with.thinkToDepth(line.side, line.board, 1, depth,
                                         [&](const std::string& l) { withLines.push_back(l); });
        const Move b =
            without.thinkToDepth(line.side, line.board, 1, depth,
                                 [&](const std::string& l) { withoutLines.push_back(l); });
        EXPECT_EQ(a, b);
        EXPECT_EQ(with.nodes(), without.nodes());
        EXPECT_EQ(withLines.size(), withoutLines.size());
    }
}

}  // namespace
}  // namespace xq::testing
