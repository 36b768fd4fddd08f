// Openings of a match: FEN lines, or PGN games cut after eight plies.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/match/openings.h"

namespace xq {
namespace {

// The text mixes a comment line ending in CRLF, a "startpos" line, a blank line and a FEN line
// with leading spaces. Only the two position lines become openings. The "b" field of the second
// one makes Black the side to move.
TEST(Openings, ReadsFenLinesSkippingBlankAndCommentLines) {
    const OpeningsReading reading = readOpenings(
        "# two openings\r\n"
        "startpos\n"
        "\n"
        "  rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b - - 0 1\n");
    ASSERT_EQ(reading.error, "");
    ASSERT_EQ(reading.openings.size(), 2u);
    EXPECT_EQ(reading.openings[0].start.sideToMove, Red);
    EXPECT_EQ(reading.openings[1].start.sideToMove, Black);
    EXPECT_TRUE(reading.openings[1].moves.empty());
}

// The first game has ten plies, so only its first eight are kept. The second has a single ply and
// is kept whole rather than dropped.
TEST(Openings, CutsPgnGamesAfterEightPliesAndKeepsShorterOnes) {
    const OpeningsReading reading = readOpenings(
        "[Event \"long\"]\n\n1. h2e2 h9g7 2. h0g2 i9h9 3. i0h0 b9c7 4. c3c4 c6c5 5. b0c2 a9b9 *\n\n"
        "[Event \"short\"]\n\n1. c3c4 *\n");
    ASSERT_EQ(reading.error, "");
    ASSERT_EQ(reading.openings.size(), 2u);
    EXPECT_EQ(reading.openings[0].moves.size(), 8u);
    EXPECT_EQ(reading.openings[1].moves.size(), 1u);
}

TEST(Openings, RefusesATextWithAnythingUnreadable) {
    // One unreadable part spoils the whole text, so no openings come back, only an error. The
    // second case's third ply starts from h2, which h2e2 has just emptied. An empty text and a
    // lone newline are refused as well.
    for (const char* text : {"startpos\nnot a position\n", "1. h2e2 h9g7 2. h2h9 *\n", "", "\n"}) {
        const OpeningsReading reading = readOpenings(text);
        EXPECT_TRUE(reading.openings.empty()) << text;
        EXPECT_NE(reading.error, "") << text;
    }
}

// The file shipped for varied matches: a dozen openings of eight legal plies.
TEST(Openings, TheShippedFileHoldsADozenOpeningsOfEightPlies) {
    // If the file cannot be opened, the text stays empty, which the reading refuses, so the error
    // check below fails instead of passing quietly.
    std::ifstream in(XQ_OPENINGS_FILE);
    std::ostringstream text;
    text << in.rdbuf();
    const OpeningsReading reading = readOpenings(text.str());
    ASSERT_EQ(reading.error, "");
    EXPECT_EQ(reading.openings.size(), 12u);
    for (const Opening& opening : reading.openings) EXPECT_EQ(opening.moves.size(), 8u);
}

}  // namespace
}  // namespace xq
