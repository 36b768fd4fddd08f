// Every legal move written in each notation reads back as that same move: in the reference
// positions, in seeded random games from them, and in boards built for the crowded cases (up to
// five Pawns on one file, Pawns on two tandem files, Advisors and Elephants set up by hand on one
// file). The Chinese text is also the record box's own text, except where that text would fit two
// pieces.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/move_notation.h"
#include "game/move_text.h"
#include "rules/legality.h"
#include "tests/support/perft_file.h"
#include "tests/support/positions.h"

namespace xq {
namespace {

using testing::boardWith;

constexpr Notation notations[] = {Notation::Chinese, Notation::Iccs, Notation::Wxf};

constexpr int sq(int row, int column) {
    return row * 16 + column;
}

const char* nameOf(Notation notation) {
    return notation == Notation::Chinese ? "Chinese" : notation == Notation::Iccs ? "ICCS" : "WXF";
}

// What a round trip over many positions saw, so that a test can say its crowded cases came up.
struct Tally {
    int moves = 0;
    int chineseCrossCounts = 0;    // "一兵" .. "五兵": the record's 前兵 would fit two files
    int chineseOrderedByHand = 0;  // "前仕", "后相": two Advisors or Elephants set up on a file
    int wxfOrdered = 0;            // "C+.5", "P-.4", "++.4", "3+.2": no letter and file number
};

std::string recordText(Move move, const Board& board) {
    const std::string text = moveNotation(moveFrom(move), moveTo(move), board, 0);
    return text.substr(text.find_first_not_of(' '));
}

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Writes every legal move of `side` in each notation and reads it back.
void checkEveryMove(const Board& board, int side, const std::string& where, Tally& tally) {
    MoveList list;
    generateLegalMoves(side, board, list);
    for (Move move : list) {
        ++tally.moves;
        for (Notation notation : notations) {
            const std::string text = moveText(notation, move, board);
            const MoveReading reading = readMove(text, board, side);
            ASSERT_TRUE(reading.ok()) << where << ": " << nameOf(notation) << " '" << text
                                      << "' gives '" << reading.error << "'";
            ASSERT_EQ(reading.move, move)
                << where << ": " << nameOf(notation) << " '" << text << "'";
        }
        const std::string chinese = moveText(Notation::Chinese, move, board);
        const std::string record = recordText(move, board);
        if (chinese != record) {
            const bool crossCount = startsWith(chinese, "一") || startsWith(chinese, "二") ||
                                    startsWith(chinese, "三") || startsWith(chinese, "四") ||
                                    startsWith(chinese, "五");
            const bool byHand = startsWith(chinese, "前") || startsWith(chinese, "后");
            EXPECT_TRUE(crossCount || byHand)
                << where << ": '" << chinese << "' for '" << record << "'";
            (crossCount ? tally.chineseCrossCounts : tally.chineseOrderedByHand) += 1;
        }
        const std::string wxf = moveText(Notation::Wxf, move, board);
        if (!(wxf[1] >= '1' && wxf[1] <= '9') || !(wxf[0] >= 'A' && wxf[0] <= 'Z'))
            ++tally.wxfOrdered;
    }
}

void checkBothSides(const Board& board, const std::string& where, Tally& tally) {
    checkEveryMove(board, Red, where + " (Red)", tally);
    checkEveryMove(board, Black, where + " (Black)", tally);
}

TEST(MoveTextRoundTrip, everyMoveOfTheReferencePositions) {
    Tally tally;
    for (const auto& line : testing::readPerftFile()) {
        const Position position = testing::fen(line.fen);
        checkBothSides(position.board, line.fen, tally);
    }
    EXPECT_GT(tally.moves, 800);
}

// Random legal moves from each reference position, every second one a Pawn move when there is
// one, so that Pawns crowd onto files; every legal move of every position on the way is checked.
TEST(MoveTextRoundTrip, everyMoveOfRandomGames) {
    std::mt19937 random(2024);
    Tally tally;
    int plies = 0;
    for (const auto& line : testing::readPerftFile()) {
        for (int game = 0; game < 2; ++game) {
            Position position = testing::fen(line.fen);
            for (int ply = 0; ply < 40; ++ply) {
                const std::string where =
                    line.fen + " game " + std::to_string(game) + " ply " + std::to_string(ply);
                checkEveryMove(position.board, position.sideToMove, where, tally);
                if (::testing::Test::HasFatalFailure()) return;
                MoveList list;
                generateLegalMoves(position.sideToMove, position.board, list);
                if (list.size() == 0) break;
                std::vector<Move> pawnMoves;
                for (Move m : list)
                    if (pieceKind(position.board[moveFrom(m)]) == Pawn) pawnMoves.push_back(m);
                const Move move = !pawnMoves.empty() && random() % 2 == 0
                                      ? pawnMoves[random() % pawnMoves.size()]
                                      : list[static_cast<int>(random() % list.size())];
                position.board = testing::afterMove(position.board, move);
                position.sideToMove ^= 1;
                ++plies;
            }
        }
    }
    EXPECT_GT(plies, 600);
    EXPECT_GT(tally.moves, 20000);
    EXPECT_GT(tally.wxfOrdered, 100);  // two pieces of a kind on a file came up many times
}

// The same board with the colours swapped and turned half round: Black's side of each case.
Board mirrored(const Board& board) {
    Board result{};
    for (int s = FirstPlayingSquare; s <= LastPlayingSquare; ++s) {
        const Piece p = board[s];
        if (p != 0)
            result[flipSquare(s)] =
                static_cast<Piece>(pieceKind(p) | (isRed(p) ? BlackFlag : RedFlag));
    }
    return result;
}

// Red Pawns across the river, Kings off the centre file, one board per way five Pawns can share
// files; Black's boards are the same turned round.
std::vector<Board> crowdedPawnBoards() {
    const Piece P = RedPawn;
    auto withKings = [](std::initializer_list<std::pair<int, int>> pieces) {
        Board b = boardWith(pieces, false);
        b[sq(12, 7)] = RedKing;
        b[sq(3, 9)] = BlackKing;
        return b;
    };
    return {
        // five on a file
        withKings({{sq(3, 6), P}, {sq(4, 6), P}, {sq(5, 6), P}, {sq(6, 6), P}, {sq(7, 6), P}}),
        // four and one
        withKings({{sq(4, 6), P}, {sq(5, 6), P}, {sq(6, 6), P}, {sq(7, 6), P}, {sq(5, 10), P}}),
        // three and two
        withKings({{sq(5, 6), P}, {sq(6, 6), P}, {sq(7, 6), P}, {sq(4, 10), P}, {sq(6, 10), P}}),
        // two and three, the three on the right
        withKings({{sq(5, 5), P}, {sq(7, 5), P}, {sq(4, 11), P}, {sq(5, 11), P}, {sq(6, 11), P}}),
        // two, two and one
        withKings({{sq(5, 5), P}, {sq(6, 5), P}, {sq(4, 9), P}, {sq(7, 9), P}, {sq(6, 11), P}}),
        // three, one and one, with Cannons and Horses paired on files too
        withKings({{sq(5, 6), P},
                   {sq(6, 6), P},
                   {sq(7, 6), P},
                   {sq(6, 8), P},
                   {sq(4, 12), P},
                   {sq(8, 4), RedCannon},
                   {sq(10, 4), RedCannon},
                   {sq(9, 10), RedHorse},
                   {sq(11, 10), RedHorse}}),
        // two on a file in Red's own half (not yet across the river) and two across it
        withKings({{sq(8, 6), P}, {sq(9, 6), P}, {sq(4, 8), P}, {sq(6, 8), P}, {sq(5, 12), P}}),
    };
}

TEST(MoveTextRoundTrip, everyMoveWithPawnsCrowdedOnFiles) {
    Tally tally;
    int index = 0;
    for (const Board& board : crowdedPawnBoards()) {
        const std::string where = "pawn board " + std::to_string(index++);
        checkEveryMove(board, Red, where + " (Red)", tally);
        checkEveryMove(mirrored(board), Black, where + " (Black)", tally);
    }
    EXPECT_GT(tally.chineseCrossCounts, 20);
    EXPECT_GT(tally.wxfOrdered, 40);
}

// Advisors and Elephants that share a file and could both make the same-looking move exist only
// in positions set up by hand; they too are written so as to read back.
TEST(MoveTextRoundTrip, everyMoveWithAdvisorsAndElephantsSetUpOnOneFile) {
    Tally tally;
    Board board = boardWith({{sq(11, 7), RedAdvisor},
                             {sq(12, 7), RedAdvisor},
                             {sq(12, 6), RedElephant},
                             {sq(10, 6), RedElephant}},
                            false);
    board[sq(12, 8)] = RedKing;
    board[sq(3, 9)] = BlackKing;
    checkEveryMove(board, Red, "hand-set Red", tally);
    checkEveryMove(mirrored(board), Black, "hand-set Black", tally);
    EXPECT_EQ(tally.chineseOrderedByHand, 8);  // two such moves of each kind, for each side
}

}  // namespace
}  // namespace xq
