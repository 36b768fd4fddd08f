/*
 * Pins down the 16 × 16 board model and the engine's lookup tables: playing area and palaces,
 * colour tests, step-difference tables, Black's piece-square values as Red's under the half-turn,
 * and the squares the handicap layouts empty.
 */
#include <gtest/gtest.h>

#include "rules/board.h"
#include "rules/start_layouts.h"
#include "rules/tables.h"

using namespace xq;

TEST(BoardModel, cornersAndPalaceCentresMapOntoEachOtherUnderTheHalfTurn) {
    // Square 52 is row 3, column 4 (3 × 16 + 4); every flip asserted here fits s → 256 − s, e.g.
    // 72 → 184.
    EXPECT_EQ(rowOf(52), 3);
    EXPECT_EQ(columnOf(52), 4);
    EXPECT_EQ(rowOf(204), 12);
    EXPECT_EQ(columnOf(204), 12);
    EXPECT_EQ(flipSquare(52), 204);
    EXPECT_EQ(flipSquare(204), 52);
    EXPECT_EQ(flipSquare(72), 184);
}

TEST(BoardModel, inBoardIsExactlyThePlayingArea) {
    // The board spans rows 3 to 12 and columns 4 to 12: 51 and 61 sit just outside row 3, 36 a row
    // above, 220 a row below.
    for (int s : {51, 61, 36, 220}) EXPECT_EQ(inBoard[s], 0) << s;
    for (int s : {52, 60, 196, 204}) EXPECT_EQ(inBoard[s], 1) << s;
    int count = 0, palace = 0;
    for (int s = 0; s < 256; ++s) {
        count += inBoard[s];
        palace += inPalace[s];
        if (inPalace[s]) {
            EXPECT_EQ(inBoard[s], 1) << s;
        }
    }
    EXPECT_EQ(count, 90);
    EXPECT_EQ(palace, 18);
}

TEST(BoardModel, pieceTestsFollowTheColourBits) {
    // 132 lies on row 8, in Red's half; 124 lies on row 7, in Black's.
    EXPECT_TRUE(inHomeHalf(132, RedPawn));
    EXPECT_FALSE(inHomeHalf(132, BlackPawn));
    EXPECT_FALSE(inHomeHalf(124, RedPawn));
    EXPECT_TRUE(inHomeHalf(124, BlackPawn));
    // Any piece code may land on an empty square, and otherwise only on a piece of the other
    // colour.
    for (int p = 8; p <= 22; ++p) {
        if (p == 15) continue;
        EXPECT_TRUE(canLandOn(p, 0)) << p;
        EXPECT_EQ(canLandOn(p, RedChariot), !isRed(p)) << p;
        EXPECT_EQ(canLandOn(p, BlackChariot), isRed(p)) << p;
    }
    EXPECT_FALSE(isRed(0));
    EXPECT_FALSE(isBlack(0));
    EXPECT_TRUE(sameRow(52, 60));
    EXPECT_FALSE(sameRow(52, 68));
    EXPECT_TRUE(sameColumn(52, 196));
}

TEST(EngineTables, differenceTablesSeparateTheStepKinds) {
    EXPECT_EQ(spanTable[256], 0);
    // Indexes are square differences plus 256. Span 1 is one orthogonal step, 2 one diagonal step,
    // 3 a two-square diagonal; Horse jumps such as -33 have span 0 and a leg offset instead, -16
    // here.
    for (int d : {-33, -31, -18, 14, -14, 18, 31, 33}) EXPECT_EQ(spanTable[d + 256], 0) << d;
    for (int d : {-16, -1, 1, 16}) EXPECT_EQ(spanTable[d + 256], 1);
    for (int d : {-17, -15, 15, 17}) EXPECT_EQ(spanTable[d + 256], 2);
    for (int d : {-34, -30, 30, 34}) EXPECT_EQ(spanTable[d + 256], 3);
    for (int d : {-16, -1, 1, 16, -17, -15, 15, 17, -34, -30, 30, 34})
        EXPECT_EQ(horseLegTable[d + 256], 0) << d;
    EXPECT_EQ(horseLegTable[-33 + 256], -16);
    EXPECT_EQ(horseLegTable[14 + 256], -1);
    EXPECT_EQ(horseLegTable[-14 + 256], 1);
    EXPECT_EQ(horseLegTable[31 + 256], 16);
}

TEST(EngineTables, positionValuesOfBlackAreRedsGivenAHalfTurn) {
    EXPECT_EQ(pieceSquareValues[BlackPawn][186], 34);
    EXPECT_EQ(pieceSquareValues[RedPawn][70], 34);
    EXPECT_EQ(pieceSquareValues[RedChariot][72], 233);
    // Values above 127 occur, so the table's element type must hold them.
    EXPECT_GT(static_cast<int>(pieceSquareValues[RedChariot][72]), 127);
    for (int k = 0; k < 7; ++k)
        for (int s = 1; s < 256; ++s)
            EXPECT_EQ(pieceSquareValues[16 + k][s], pieceSquareValues[8 + k][flipSquare(s)]);
    for (int s = 0; s < 256; ++s)
        if (!inBoard[s]) {
            for (int p = 0; p < 23; ++p) EXPECT_EQ(pieceSquareValues[p][s], 0);
        }
}

TEST(StartLayouts, handicapsRemoveOnlyRedHorses) {
    int red = 0, black = 0;
    for (int s = 0; s < 256; ++s) {
        if (isRed(startFull[s])) ++red;
        if (isBlack(startFull[s])) ++black;
    }
    EXPECT_EQ(red, 16);
    EXPECT_EQ(black, 16);
    // 200 and 56 are the middle column of rows 12 and 3.
    EXPECT_EQ(startFull[200], RedKing);
    EXPECT_EQ(startFull[56], BlackKing);
    EXPECT_EQ(startFull[165], RedCannon);
    for (int s = 0; s < 256; ++s) {
        // 197 and 203 are row 12, columns 5 and 11, the Red Horse squares.
        EXPECT_EQ(startLessOneHorse[s], s == 197 ? 0 : startFull[s]) << s;
        EXPECT_EQ(startLessTwoHorses[s], (s == 197 || s == 203) ? 0 : startFull[s]) << s;
    }
}
