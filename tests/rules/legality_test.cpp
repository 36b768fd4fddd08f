/*
 * Checks the rules layer piece by piece. isPseudoLegalMove is tested against each piece's movement
 * rule and isKingAttacked against each kind of attacker. isLegalMove is tested on ownership,
 * malformed move words, pins and facing Kings. generateLegalMoves is compared with generateMoves
 * filtered by the whole-board check test on the perft reference positions, and the last tests
 * cover the end-of-game checks. Table boards come from boardWith, whose pairs are applied in order
 * over a default board holding both Kings, so a pair with piece 0 empties a square and a King can
 * be moved by clearing its square first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/legality.h"
#include "rules/movegen.h"
#include "rules/start_layouts.h"
#include "tests/support/perft_file.h"
#include "tests/support/positions.h"

using namespace xq;
using xq::testing::afterMove;
using xq::testing::boardWith;
using xq::testing::fen;
using xq::testing::PerftLine;
using xq::testing::readPerftFile;

// One table row: the pieces to place, the move from and to, and whether isPseudoLegalMove must
// accept it.
struct PseudoLegalCase {
    const char* name;
    std::initializer_list<std::pair<int, int>> pieces;
    int from, to;
    bool expected;
};

TEST(IsPseudoLegalMove, followsEachPiecesRule) {
    // Rows are 16 squares apart (the King's one step goes from 200 to 184), so 132 to 116 is one
    // row up, 132 to 100 is two rows, and 132 to 117 is a diagonal. isPseudoLegalMove takes no
    // side, which is why a Black piece moves here with no turn given.
    const PseudoLegalCase cases[] = {
        {"empty from-square", {}, 132, 116, false},
        {"onto an own piece", {{132, RedChariot}, {116, RedPawn}}, 132, 116, false},
        {"from equals to", {{132, RedChariot}}, 132, 132, false},
        {"black piece on any turn", {{116, BlackChariot}}, 116, 132, true},
        {"chariot through a piece", {{132, RedChariot}, {116, RedPawn}}, 132, 100, false},
        {"chariot along a clear column", {{132, RedChariot}}, 132, 100, true},
        {"chariot captures along a clear column",
         {{132, RedChariot}, {100, BlackPawn}},
         132,
         100,
         true},
        {"chariot off its lines", {{132, RedChariot}}, 132, 117, false},
        {"cannon to an empty square past nothing", {{132, RedCannon}}, 132, 140, true},
        {"cannon to an empty square past a piece",
         {{132, RedCannon}, {134, RedPawn}},
         132,
         140,
         false},
        {"cannon capture without a screen", {{132, RedCannon}, {140, BlackPawn}}, 132, 140, false},
        {"cannon capture over one screen",
         {{132, RedCannon}, {134, RedPawn}, {140, BlackPawn}},
         132,
         140,
         true},
        {"cannon capture over two screens",
         {{132, RedCannon}, {134, RedPawn}, {136, BlackPawn}, {140, BlackPawn}},
         132,
         140,
         false},
        {"cannon capture along a column",
         {{196, RedCannon}, {148, RedPawn}, {52, BlackChariot}},
         196,
         52,
         true},
        {"cannon off its lines", {{132, RedCannon}}, 132, 149, false},
        {"horse with a blocked leg", {{136, RedHorse}, {120, RedPawn}}, 136, 103, false},
        {"horse with a free leg", {{136, RedHorse}}, 136, 103, true},
        {"horse straight two", {{136, RedHorse}}, 136, 168, false},
        {"elephant over an occupied eye", {{202, RedElephant}, {185, BlackPawn}}, 202, 168, false},
        {"elephant with a clear eye", {{202, RedElephant}}, 202, 168, true},
        {"red elephant across the river", {{134, RedElephant}}, 134, 100, false},
        {"king out of its palace", {{199, RedKing}, {200, 0}}, 199, 198, false},
        {"king two squares", {}, 200, 168, false},
        {"king one step", {}, 200, 184, true},
        {"advisor out of the palace", {{183, RedAdvisor}}, 183, 166, false},
        {"advisor diagonal in the palace", {{183, RedAdvisor}}, 183, 168, true},
        {"advisor straight step", {{184, RedAdvisor}}, 184, 168, false},
        {"red pawn sideways before the river", {{148, RedPawn}}, 148, 149, false},
        {"red pawn sideways across the river", {{116, RedPawn}}, 116, 117, true},
        {"red pawn backwards", {{116, RedPawn}}, 116, 132, false},
        {"red pawn forward", {{148, RedPawn}}, 148, 132, true},
        {"black pawn sideways before the river", {{116, BlackPawn}}, 116, 117, false},
        {"black pawn sideways across the river", {{148, BlackPawn}}, 148, 149, true},
        {"black pawn backwards", {{148, BlackPawn}}, 148, 132, false},
    };
    // Each row gets a fresh board, and its name is streamed so a failure shows which case broke.
    for (const PseudoLegalCase& c : cases) {
        Board b = boardWith(c.pieces);
        EXPECT_EQ(isPseudoLegalMove(makeMove(c.from, c.to), b), c.expected) << c.name;
    }
}

// Expected answers for both Kings, since every row is asked from both sides.
struct AttackCase {
    const char* name;
    std::initializer_list<std::pair<int, int>> pieces;
    bool redAttacked;
    bool blackAttacked;
};

// The Horse cases work as follows: 167 lies 33 = 2×16+1 from the King on 200, two rows up and one
// column across. Its leg is 183, the square one row towards the King, so an Advisor there blocks
// the attack.
TEST(IsKingAttacked, findsEveryKindOfAttacker) {
    // Red King on 200 and Black King on 56 unless moved; the default kings stand on column 8 and
    // face each other, so most cases put a blocker on 120 first.
    const AttackCase cases[] = {
        {"kings face each other on an open column", {}, true, true},
        {"one piece between the kings", {{120, RedPawn}}, false, false},
        {"cannon with one screen", {{120, RedPawn}, {88, BlackCannon}}, true, false},
        {"cannon with two screens",
         {{120, RedPawn}, {136, RedPawn}, {88, BlackCannon}},
         false,
         false},
        {"chariot on the row", {{120, RedPawn}, {196, BlackChariot}}, true, false},
        {"chariot on the row behind a piece",
         {{120, RedPawn}, {196, BlackChariot}, {198, RedPawn}},
         false,
         false},
        {"cannon on the row over a piece",
         {{120, RedPawn}, {196, BlackCannon}, {198, RedPawn}},
         true,
         false},
        {"horse on a diagonal neighbour does not attack",
         {{120, RedPawn}, {183, BlackHorse}},
         false,
         false},
        {"horse two rows up, one across, leg empty",
         {{120, RedPawn}, {167, BlackHorse}},
         true,
         false},
        {"horse two rows up, one across, leg occupied",
         {{120, RedPawn}, {167, BlackHorse}, {183, RedAdvisor}},
         false,
         false},
        {"black pawn in front of the red king", {{120, RedPawn}, {184, BlackPawn}}, true, false},
        {"black pawn beside the red king", {{120, RedPawn}, {201, BlackPawn}}, true, false},
        {"red pawn in front of the black king", {{120, RedPawn}, {72, RedPawn}}, false, true},
        {"red pawn behind the black king",
         {{120, RedPawn}, {56, 0}, {72, BlackKing}, {56, RedPawn}},
         false,
         false},
        {"red king missing", {{200, 0}}, true, false},
    };
    // In the last row the Red King is removed, and Red is still reported attacked, so a side
    // without its King counts as in check.
    for (const AttackCase& c : cases) {
        Board b = boardWith(c.pieces);
        EXPECT_EQ(isKingAttacked(Red, b), c.redAttacked) << c.name;
        EXPECT_EQ(isKingAttacked(Black, b), c.blackAttacked) << c.name;
    }
}

// The Red King is moved up to 168 so that there are squares below it towards Red's back row. The
// Chariot on 200 is two rows down with 184 empty between them.
TEST(IsKingAttacked, shortScanTowardsTheOwnBackRow) {
    // Red King on row 10: a Black Chariot two squares below attacks through an empty square;
    // with a piece between, only a Cannon there would.
    Board b = boardWith({{200, 0}, {168, RedKing}, {120, RedPawn}, {200, BlackChariot}});
    EXPECT_TRUE(isKingAttacked(Red, b));
    // An Advisor on 184 blocks the Chariot, and a Cannon in the Chariot's place then uses that
    // Advisor as its screen.
    b[184] = RedAdvisor;
    EXPECT_FALSE(isKingAttacked(Red, b));
    b[200] = BlackCannon;
    EXPECT_TRUE(isKingAttacked(Red, b));
    // A Black Pawn behind the Red King does not attack it.
    Board behind = boardWith({{200, 0}, {184, RedKing}, {120, RedPawn}, {200, BlackPawn}});
    EXPECT_FALSE(isKingAttacked(Red, behind));
}

// One table row for isLegalMove: the board, the side to move, the move word and the expected
// answer.
struct LegalMoveCase {
    const char* name;
    std::initializer_list<std::pair<int, int>> pieces;
    int side;
    Move move;
    bool expected;
};

// Setting bit 16 on an otherwise good move makes it illegal, so the whole word is checked, not
// just its squares. In the pin rows the Red Chariot on 184 shields the King from the Black Chariot
// on 120: a sideways step is refused, but taking the pinner is accepted.
TEST(IsLegalMove, acceptsOnlyTheMoversOwnPieceOnALegalMove) {
    // Kings on 200 and 56 face each other on column 8 unless something stands between.
    const LegalMoveCase cases[] = {
        {"own chariot along a clear column",
         {{120, RedPawn}, {132, RedChariot}},
         Red,
         makeMove(132, 100),
         true},
        {"black's own chariot on black's turn",
         {{120, RedPawn}, {116, BlackChariot}},
         Black,
         makeMove(116, 132),
         true},
        {"the enemy's chariot",
         {{120, RedPawn}, {116, BlackChariot}},
         Red,
         makeMove(116, 132),
         false},
        {"from an empty square", {{120, RedPawn}}, Red, makeMove(132, 100), false},
        {"chariot off its lines",
         {{120, RedPawn}, {132, RedChariot}},
         Red,
         makeMove(132, 117),
         false},
        {"chariot off the board onto the margin",
         {{120, RedPawn}, {132, RedChariot}},
         Red,
         makeMove(132, 131),
         false},
        {"a move word with stray high bits",
         {{120, RedPawn}, {132, RedChariot}},
         Red,
         makeMove(132, 100) | 1 << 16,
         false},
        {"no move", {{120, RedPawn}}, Red, 0, false},
        {"pinned chariot steps off the King's column",
         {{184, RedChariot}, {120, BlackChariot}},
         Red,
         makeMove(184, 180),
         false},
        {"pinned chariot takes the pinning one",
         {{184, RedChariot}, {120, BlackChariot}},
         Red,
         makeMove(184, 120),
         true},
        {"last piece between the Kings steps aside",
         {{120, RedPawn}},
         Red,
         makeMove(120, 121),
         false},
        {"last piece between the Kings steps along the column",
         {{120, RedPawn}},
         Red,
         makeMove(120, 104),
         true},
        {"King steps onto an open column facing the other King",
         {{56, 0}, {55, BlackKing}, {120, RedPawn}},
         Red,
         makeMove(200, 199),
         false},
        {"King steps off it",
         {{56, 0}, {55, BlackKing}, {120, RedPawn}},
         Red,
         makeMove(200, 184),
         true},
        {"King steps into a chariot's line",
         {{120, RedPawn}, {180, BlackChariot}},
         Red,
         makeMove(200, 184),
         false},
        {"a side without its King", {{200, 0}, {132, RedChariot}}, Red, makeMove(132, 100), false},
    };
    // The board is compared with a copy after the call, so isLegalMove must leave the position
    // exactly as it received it.
    for (const LegalMoveCase& c : cases) {
        const Board b = boardWith(c.pieces);
        const Board before = b;
        EXPECT_EQ(isLegalMove(c.side, b, c.move), c.expected) << c.name;
        EXPECT_EQ(b, before) << c.name;
    }
}

// On every perft reference position, for both sides: the legal moves are the generated ones the
// whole-board test lets through, in generation order, and isLegalMove agrees move by move.
TEST(GenerateLegalMoves, keepsTheGeneratedOrderAndDropsExactlyTheMovesIntoCheck) {
    // At least 14 reference lines are required, so a missing or cut-short file fails instead of
    // passing with nothing checked.
    const std::vector<PerftLine> lines = readPerftFile();
    ASSERT_GE(lines.size(), 14u);
    for (const PerftLine& line : lines) {
        const Position pos = fen(line.fen);
        // Both sides are tried on every position, since the generators take the side as an
        // argument rather than reading it from the position.
        for (int side : {Red, Black}) {
            MoveList generated, legal;
            generateMoves(side, pos.board, generated);
            generateLegalMoves(side, pos.board, legal);
            std::vector<Move> expected;
            for (Move m : generated) {
                // Each generated move is played on a copy and kept when the mover's King is not
                // attacked. The expected list therefore keeps generation order, and the vector
                // comparison checks that order too.
                const bool kept = !isKingAttacked(side, afterMove(pos.board, m));
                if (kept) expected.push_back(m);
                EXPECT_EQ(isLegalMove(side, pos.board, m), kept) << line.fen << " move " << m;
            }
            EXPECT_EQ(std::vector<Move>(legal.begin(), legal.end()), expected) << line.fen;
            // Only for the side to move does the legal count have to match the first count on the
            // perft line.
            if (side == pos.sideToMove) {
                EXPECT_EQ(static_cast<std::uint64_t>(legal.count), line.counts.at(0).second);
            }
        }
    }
}

TEST(GameEnd, noLegalMoveCoversMateAndStalemate) {
    // Mate: Chariots on rows 3 and 4, the Red King covers column 8.
    Position mate = fen("3k4R/8R/9/9/9/9/9/9/9/4K4 b");
    EXPECT_TRUE(isKingAttacked(Black, mate.board));
    EXPECT_TRUE(hasNoLegalMove(Black, mate.board));
    // Stalemate: not in check, but both King steps are covered.
    Position stalemate = fen("3k5/8R/9/9/9/9/9/9/9/4K4 b");
    EXPECT_FALSE(isKingAttacked(Black, stalemate.board));
    EXPECT_TRUE(hasNoLegalMove(Black, stalemate.board));
    // Without the second Chariot the Black King has a free step, so the same layout is no longer
    // an end.
    EXPECT_FALSE(hasNoLegalMove(Black, fen("3k5/9/9/9/9/9/9/9/9/4K4 b").board));
    // The full opening position always has moves for Red.
    EXPECT_FALSE(hasNoLegalMove(Red, startFull));
}

// Only Kings, Advisors and Elephants make a material draw. A single Black Pawn is enough to deny
// it, and so is the opening position.
TEST(GameEnd, materialDrawOnlyWithKingsAdvisorsAndElephants) {
    EXPECT_TRUE(isMaterialDraw(fen("2bak4/4a4/9/9/9/9/9/9/4A4/2BAK1B2 w").board));
    EXPECT_FALSE(isMaterialDraw(fen("3k5/9/9/9/9/9/9/9/9/3K1p3 w").board));
    EXPECT_FALSE(isMaterialDraw(startFull));
}
