// Position keys follow the moves exactly, and the verdicts on repeated positions and quiet
// stretches, on histories written out by hand.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rules/legality.h"
#include "rules/position_key.h"
#include "rules/repetition.h"
#include "rules/start_layouts.h"
#include "tests/support/positions.h"

namespace xq::testing {
namespace {

TEST(PositionKey, keptUpToDateMoveByMoveEqualsTheKeyOfTheWholeBoard) {
    std::mt19937 random(77);
    for (int game = 0; game < 20; ++game) {
        Board board = startFull;
        int side = Red;
        PositionKey key = positionKey(board, side);
        for (int ply = 0; ply < 150; ++ply) {
            MoveList list;
            generateLegalMoves(side, board, list);
            if (list.size() == 0) break;
            const Move m = list[static_cast<int>(random() % list.size())];
            key = keyAfterMove(key, board, m);
            board = afterMove(board, m);
            side = 1 - side;
            ASSERT_EQ(key, positionKey(board, side)) << "game " << game << " ply " << ply;
        }
    }
}

TEST(PositionKey, tellsTheSideToMoveAndEveryPieceApart) {
    EXPECT_NE(positionKey(startFull, Red), positionKey(startFull, Black));
    Board swapped = startFull;
    std::swap(swapped[squareAt(12, 5)], swapped[squareAt(12, 4)]);  // Horse and Chariot
    EXPECT_NE(positionKey(startFull, Red), positionKey(swapped, Red));
}

// A history from a compact script: one letter per position, the start first. The letter names
// the position; after it, '+' marks a move that gave check and 'x' one that captured.
std::vector<HistoryEntry> history(const std::string& script) {
    std::vector<HistoryEntry> entries;
    for (char c : script) {
        if (c == '+')
            entries.back().gaveCheck = true;
        else if (c == 'x')
            entries.back().captured = true;
        else if (c != ' ')
            entries.push_back({static_cast<PositionKey>(c), false, false});
    }
    return entries;
}

TEST(Repetition, verdictOnTheLastPositionOfAHistory) {
    struct Case {
        const char* name;
        const char* script;
        int startSide;
        EndlessVerdict verdict;
    };
    // In the scripts Red moves into B, Black into C, and so on, when Red starts.
    const Case cases[] = {
        {"twice only: play goes on", "A B+ C D+ E B+", Red, EndlessVerdict::None},
        {"Red checks with every move", "A B+ C D+ E B+ C D+ E B+", Red,
         EndlessVerdict::RedCheckedPerpetually},
        {"Black checks with every move", "A B C+ D E+ B C+ D E+ B C+", Red,
         EndlessVerdict::BlackCheckedPerpetually},
        {"Black starts and checks", "A B+ C D+ E B+ C D+ E B+", Black,
         EndlessVerdict::BlackCheckedPerpetually},
        {"both check with every move", "A B+ C+ D+ E+ B+ C+ D+ E+ B+", Red,
         EndlessVerdict::RepetitionDraw},
        {"checks mixed with other moves", "A B+ C D E B+ C D E B+", Red,
         EndlessVerdict::RepetitionDraw},
        {"no checks at all", "A B A B A", Red, EndlessVerdict::RepetitionDraw},
        {"the start position counts once", "A B C D A B C D A", Red,
         EndlessVerdict::RepetitionDraw},
        {"the same letters with the other side to move", "A B A B", Red, EndlessVerdict::None},
        {"the stretch runs from the first occurrence", "A B C D E B+ C D+ E B+", Red,
         EndlessVerdict::RepetitionDraw},
        {"a capture between: the counting starts anew", "A B C B Cx B C", Red,
         EndlessVerdict::None},
        {"a capture long before does not matter", "Ax Bx C B C B C", Red,
         EndlessVerdict::RepetitionDraw},
    };
    for (const Case& c : cases) {
        const std::vector<HistoryEntry> h = history(c.script);
        EXPECT_EQ(judgeEndless(h, c.startSide), c.verdict) << c.name << ": " << c.script;
    }
}

// 120 different quiet positions after the start, then the same with one capture among them.
TEST(MoveLimit, drawsAtTheHundredAndTwentiethQuietPlyAndNotBefore) {
    std::vector<HistoryEntry> h{{1, false, false}};
    for (int ply = 1; ply <= MoveLimitPlies; ++ply) {
        h.push_back({static_cast<PositionKey>(1000 + ply), false, false});
        const EndlessVerdict expected =
            ply == MoveLimitPlies ? EndlessVerdict::MoveLimitDraw : EndlessVerdict::None;
        ASSERT_EQ(judgeEndless(h, Red), expected) << "ply " << ply;
    }
    h[5].captured = true;  // the count starts after this capture
    EXPECT_EQ(judgeEndless(h, Red), EndlessVerdict::None);
}

TEST(MoveLimit, theRepetitionRuleSpeaksWhenBothApply) {
    std::vector<HistoryEntry> h{{1, false, false}};
    for (int ply = 1; ply <= MoveLimitPlies - 4; ++ply)
        h.push_back({static_cast<PositionKey>(1000 + ply), false, false});
    const PositionKey a = h.back().key;
    for (PositionKey k : {PositionKey{7}, a, PositionKey{7}, a}) h.push_back({k, true, false});
    ASSERT_EQ(h.size(), static_cast<std::size_t>(MoveLimitPlies + 1));
    // Every move in the cycle checked, Red's and Black's: a drawn repetition, not the limit.
    EXPECT_EQ(judgeEndless(h, Red), EndlessVerdict::RepetitionDraw);
}

}  // namespace
}  // namespace xq::testing
