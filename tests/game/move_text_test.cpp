// Reading one move's text in each notation, and writing it: tables of the forms real records use,
// on small boards where pieces of a kind share files. Moves are given as ICCS coordinates.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/move_text.h"
#include "tests/support/positions.h"

namespace xq {
namespace {

// The errors, as readMove gives them.
constexpr const char* notAMove = "not a move in any notation";
constexpr const char* noSuchMove = "no legal move is named so";
constexpr const char* manyMoves = "names more than one legal move";

// Boards of the tables; files a-i from Red's left, ranks 0-9 from Red's side.
const char* const startRed = "startpos";
const char* const startBlack = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b";
// Red Cannons on e5 and e2.
const char* const twoRedCannons = "5k3/9/9/9/4C4/9/9/4C4/9/3K5 w";
// Black Chariots on e7 and e4: Black's front one is e4, nearer Red.
const char* const twoBlackChariots = "3k5/9/4r4/9/9/4r4/9/9/9/5K3 b";
// Red Horses on d2 and d0 (Red's file 6).
const char* const twoRedHorses = "5k3/9/9/9/9/9/9/3N5/9/3NK4 w";
// Three Red Pawns on c7, c6, c5 (Red's file 7).
const char* const threeRedPawns = "5k3/9/2P6/2P6/2P6/9/9/9/9/4K4 w";
// Four Red Pawns on c8..c5.
const char* const fourRedPawns = "5k3/2P6/2P6/2P6/2P6/9/9/9/9/4K4 w";
// Five Black Pawns on g4..g0 (Black's file 7); Black's front one is g0.
const char* const fiveBlackPawns = "5k3/9/9/9/9/6p2/6p2/6p2/6p2/3K2p2 b";
// Red Pawns on two files: g7, g5 (Red's file 3) and c7, c6, c5 (file 7). Counted from Red's
// right: 一 g7, 二 g5, 三 c7, 四 c6, 五 c5.
const char* const redPawnsOnTwoFiles = "5k3/9/2P3P2/2P6/2P3P2/9/9/9/9/4K4 w";
// Black Pawns on two files: b1, b2 (Black's file 2) and h1, h2 (file 8). Counted from Black's
// right: 一 b1, 二 b2, 三 h1, 四 h2.
const char* const blackPawnsOnTwoFiles = "3k5/9/9/9/9/9/9/1p5p1/1p5p1/4K4 b";

struct ReadCase {
    const char* name;
    const char* fen;
    const char* text;
    const char* expected;  // the move in ICCS, or the error
};

// So that a failing case shows its text rather than the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << "'" << c.text << "' on " << c.fen;
}

class ReadMoveTable : public ::testing::TestWithParam<ReadCase> {};

std::string iccsOf(Move move) {
    const int from = moveFrom(move), to = moveTo(move);
    return {static_cast<char>('a' + columnOf(from) - 4), static_cast<char>('0' + 12 - rowOf(from)),
            static_cast<char>('a' + columnOf(to) - 4), static_cast<char>('0' + 12 - rowOf(to))};
}

TEST_P(ReadMoveTable, findsTheNamedMoveOrSaysWhyNot) {
    const ReadCase& c = GetParam();
    const Position position = testing::fen(c.fen);
    const MoveReading reading = readMove(c.text, position.board, position.sideToMove);
    const std::string got = reading.ok() ? iccsOf(reading.move) : reading.error;
    EXPECT_EQ(got, c.expected) << "'" << c.text << "' on " << c.fen;
}

std::string caseName(const ::testing::TestParamInfo<ReadCase>& info) {
    return info.param.name;
}

const ReadCase chineseCases[] = {
    // The record box's text, both sides, and the simplified and traditional characters.
    {"RedCannon", startRed, "炮二平五", "h2e2"},
    {"RedCannonTraditional", startRed, "砲二平五", "h2e2"},
    {"RedCannonOldName", startRed, "包二平五", "h2e2"},
    {"RedHorse", startRed, "马二进三", "h0g2"},
    {"RedHorseTraditional", startRed, "傌二進三", "h0g2"},
    {"RedHorseWithBlacksTraditionalName", startRed, "馬二進三", "h0g2"},
    {"RedChariot", startRed, "车一进一", "i0i1"},
    {"RedChariotTraditional", startRed, "俥一進一", "i0i1"},
    {"RedChariotWithBlacksName", startRed, "車九進一", "a0a1"},
    {"RedAdvisor", startRed, "仕四进五", "f0e1"},
    {"RedAdvisorWithBlacksName", startRed, "士六进五", "d0e1"},
    {"RedElephant", startRed, "相三进五", "g0e2"},
    {"RedElephantWithBlacksName", startRed, "象七进五", "c0e2"},
    {"RedKing", startRed, "帅五进一", "e0e1"},
    {"RedKingTraditional", startRed, "帥五進一", "e0e1"},
    {"RedKingWithBlacksName", startRed, "將五进一", "e0e1"},
    {"RedPawn", startRed, "兵七进一", "c3c4"},
    {"RedPawnWithBlacksName", startRed, "卒三进一", "g3g4"},
    {"BlackHorse", startBlack, "马８进７", "h9g7"},
    {"BlackHorseTraditional", startBlack, "馬８進７", "h9g7"},
    {"BlackHorseWithRedsName", startBlack, "傌2進3", "b9c7"},
    {"BlackCannon", startBlack, "炮８平５", "h7e7"},
    {"BlackCannonTraditional", startBlack, "砲２平５", "b7e7"},
    {"BlackChariotForward", startBlack, "车１进２", "a9a7"},
    {"BlackKing", startBlack, "将５进１", "e9e8"},
    {"BlackKingWithRedsName", startBlack, "帅5进1", "e9e8"},
    {"BlackAdvisor", startBlack, "士４进５", "d9e8"},
    {"BlackElephant", startBlack, "象３进５", "c9e7"},
    {"BlackPawn", startBlack, "卒７进１", "g6g5"},
    {"BlackPawnWithRedsName", startBlack, "兵３进１", "c6c5"},

    // Digits of every kind for either side.
    {"RedAsciiDigits", startRed, "炮2平5", "h2e2"},
    {"RedFullWidthDigits", startRed, "炮２平５", "h2e2"},
    {"BlackAsciiDigits", startBlack, "马8进7", "h9g7"},
    {"BlackChineseNumerals", startBlack, "马八进七", "h9g7"},
    {"MixedDigits", startBlack, "马８进七", "h9g7"},

    // Blanks around the text, ASCII and full-width.
    {"AsciiBlanks", startRed, "  炮二平五 \t", "h2e2"},
    {"FullWidthBlanks", startRed, "　炮二平五　", "h2e2"},
    {"LineEnd", startRed, "炮二平五\r\n", "h2e2"},

    // Front and rear of two on a file.
    {"FrontRedCannon", twoRedCannons, "前炮平四", "e5f5"},
    {"RearRedCannon", twoRedCannons, "后炮进一", "e2e3"},
    {"RearRedCannonTraditional", twoRedCannons, "後炮進一", "e2e3"},
    {"OrderWordAfterThePiece", twoRedCannons, "炮前平四", "e5f5"},
    {"OrderWordAndFile", twoRedCannons, "后炮五进一", "e2e3"},
    {"FrontBlackChariotIsNearerRed", twoBlackChariots, "前车平４", "e4d4"},
    {"RearBlackChariot", twoBlackChariots, "后车进１", "e7e6"},
    {"FrontBlackChariotBack", twoBlackChariots, "前車退1", "e4e5"},
    {"FrontRedHorse", twoRedHorses, "前马进七", "d2c4"},
    {"RearRedHorse", twoRedHorses, "后马进七", "d0c2"},

    // A plain file number for one of two or more on the file: read when only one can move so.
    {"PlainFileOnlyTheFrontCanMove", twoRedCannons, "炮五进四", "e5e9"},
    {"PlainFileTraditional", twoRedCannons, "炮五進四", "e5e9"},
    {"PlainFileBothCanMove", twoRedCannons, "炮五进一", manyMoves},
    {"PlainFileOfThreePawns", threeRedPawns, "兵七进一", "c7c8"},
    {"PlainFileOfThreePawnsAllCanMove", threeRedPawns, "兵七平六", manyMoves},
    {"PlainFileBlackChariots", twoBlackChariots, "车５平４", manyMoves},

    // Three, four and five on one file: 前 中 后, 二 三 四.
    {"FrontOfThree", threeRedPawns, "前兵平六", "c7d7"},
    {"MiddleOfThree", threeRedPawns, "中兵平八", "c6b6"},
    {"RearOfThree", threeRedPawns, "后兵平六", "c5d5"},
    {"RearOfThreeBlocked", threeRedPawns, "后兵进一", noSuchMove},
    {"FirstOfThreeByNumber", threeRedPawns, "一兵平六", "c7d7"},
    {"SecondOfThreeByNumber", threeRedPawns, "二兵平六", "c6d6"},
    {"FrontOfFour", fourRedPawns, "前兵平六", "c8d8"},
    {"SecondOfFour", fourRedPawns, "二兵平六", "c7d7"},
    {"ThirdOfFour", fourRedPawns, "三兵平八", "c6b6"},
    {"RearOfFour", fourRedPawns, "后兵平六", "c5d5"},
    {"NoMiddleOfFour", fourRedPawns, "中兵平六", noSuchMove},
    {"FrontOfFiveBlack", fiveBlackPawns, "前卒平６", "g0f0"},
    {"SecondOfFiveBlack", fiveBlackPawns, "二卒平８", "g1h1"},
    {"ThirdOfFiveBlack", fiveBlackPawns, "三卒平6", "g2f2"},
    {"MiddleOfFiveBlack", fiveBlackPawns, "中卒平６", "g2f2"},
    {"FourthOfFiveBlack", fiveBlackPawns, "四卒平８", "g3h3"},
    {"RearOfFiveBlack", fiveBlackPawns, "后卒平６", "g4f4"},
    {"SecondOfFiveBlackByDigit", fiveBlackPawns, "２卒平８", "g1h1"},
    {"SixthOfFive", fiveBlackPawns, "六卒平８", noSuchMove},

    // Pawns on two files: counted file by file from the mover's right, each front to back.
    {"FirstAcrossRedFiles", redPawnsOnTwoFiles, "一兵平二", "g7h7"},
    {"SecondAcrossRedFiles", redPawnsOnTwoFiles, "二兵平四", "g5f5"},
    {"ThirdAcrossRedFiles", redPawnsOnTwoFiles, "三兵平六", "c7d7"},
    {"FourthAcrossRedFiles", redPawnsOnTwoFiles, "四兵平八", "c6b6"},
    {"FifthAcrossRedFiles", redPawnsOnTwoFiles, "五兵平六", "c5d5"},
    {"FirstAcrossRedFilesForward", redPawnsOnTwoFiles, "一兵进一", "g7g8"},
    {"FirstAcrossBlackFiles", blackPawnsOnTwoFiles, "一卒平３", "b1c1"},
    {"ThirdAcrossBlackFiles", blackPawnsOnTwoFiles, "三卒平７", "h1g1"},
    {"FourthAcrossBlackFiles", blackPawnsOnTwoFiles, "四卒平７", "h2g2"},
    {"SecondAcrossBlackFilesBlocked", blackPawnsOnTwoFiles, "二卒进1", noSuchMove},
    {"FrontWithTwoFilesOnlyOneFits", redPawnsOnTwoFiles, "前兵平四", "g7f7"},
    {"FrontWithTwoFilesBothFit", redPawnsOnTwoFiles, "前兵进一", manyMoves},
    {"MiddleWithTwoFiles", redPawnsOnTwoFiles, "中兵平八", "c6b6"},
    {"RearWithTwoFilesOnlyOneFits", redPawnsOnTwoFiles, "后兵平八", "c5b5"},
    {"FrontBlackWithTwoFilesBothFit", blackPawnsOnTwoFiles, "前卒进１", manyMoves},
    {"FrontAndFileWithTwoFiles", redPawnsOnTwoFiles, "前兵三进一", "g7g8"},
    {"PlainFileWithTwoFiles", redPawnsOnTwoFiles, "兵七进一", "c7c8"},
    {"PlainFileWithTwoFilesBothFit", redPawnsOnTwoFiles, "兵三进一", manyMoves},

    // Impossible and unreadable texts.
    {"NoPieceOnTheFile", startRed, "炮三平五", noSuchMove},
    {"BlockedMove", startRed, "车一平二", noSuchMove},
    {"SidewaysToItsOwnFile", startRed, "炮二平二", noSuchMove},
    {"OffTheBoard", startRed, "炮二进九", noSuchMove},
    {"HorseCannotReachTheFile", startRed, "马二进五", noSuchMove},
    {"AdvisorDoesNotMoveSideways", startRed, "仕四平五", noSuchMove},
    {"OrderWithoutTandem", startRed, "前炮平五", noSuchMove},
    {"LeavesTheKingAttacked", "4k4/9/9/9/9/9/9/9/4R4/4K4 w", "车五平四", noSuchMove},
    {"MissingNumber", startRed, "炮二平", notAMove},
    {"MissingFile", startRed, "炮平五", notAMove},
    {"ExtraCharacter", startRed, "炮二平五五", notAMove},
    {"FileZero", startRed, "炮二进0", notAMove},
    {"UnknownPiece", startRed, "王二平五", notAMove},
    {"UnknownAction", startRed, "炮二上五", notAMove},
    {"BlankInside", startRed, "炮二 平五", notAMove},
    {"Empty", startRed, "", notAMove},
    {"OnlyBlanks", startRed, " 　 ", notAMove},
    {"BrokenUtf8", startRed, "炮二平\xe4\xba", notAMove},
    {"LatinOneBytes", startRed, "\xc5\xda\xb6\xfe", notAMove},
};

INSTANTIATE_TEST_SUITE_P(Chinese, ReadMoveTable, ::testing::ValuesIn(chineseCases), caseName);

const ReadCase wxfCases[] = {
    {"Cannon", startRed, "C2.5", "h2e2"},
    {"EqualsSideways", startRed, "C2=5", "h2e2"},
    {"NoSignSideways", startRed, "C25", "h2e2"},
    {"LowerCase", startRed, "c2.5", "h2e2"},
    {"FullWidth", startRed, "Ｃ２＝５", "h2e2"},
    {"FullWidthDot", startRed, "Ｃ２．５", "h2e2"},
    {"Blanks", startRed, " C2.5　", "h2e2"},
    {"Horse", startRed, "H2+3", "h0g2"},
    {"HorseAsN", startRed, "N2+3", "h0g2"},
    {"Chariot", startRed, "R1+1", "i0i1"},
    {"Elephant", startRed, "E3+5", "g0e2"},
    {"ElephantAsB", startRed, "B3+5", "g0e2"},
    {"Advisor", startRed, "A4+5", "f0e1"},
    {"King", startRed, "K5+1", "e0e1"},
    {"KingAsG", startRed, "G5+1", "e0e1"},
    {"Pawn", startRed, "P7+1", "c3c4"},
    {"BlackHorse", startBlack, "H8+7", "h9g7"},
    {"BlackHorseLowerCase", startBlack, "h8+7", "h9g7"},
    {"BlackCannon", startBlack, "C8.5", "h7e7"},
    {"BlackChariotBack", "4k4/r8/9/9/9/9/9/9/9/3K5 b", "R1-1", "a8a9"},
    {"FrontCannonSignAfter", twoRedCannons, "C+.4", "e5f5"},
    {"FrontCannonSignBefore", twoRedCannons, "+C.4", "e5f5"},
    {"RearCannonSignAfter", twoRedCannons, "C-+1", "e2e3"},
    {"RearCannonSignBefore", twoRedCannons, "-C+1", "e2e3"},
    {"PlainFileOnlyOneCan", twoRedCannons, "C5+4", "e5e9"},
    {"PlainFileBothCan", twoRedCannons, "C5+1", manyMoves},
    {"FrontBlackChariot", twoBlackChariots, "R+.4", "e4d4"},
    {"RearBlackChariot", twoBlackChariots, "R-+1", "e7e6"},
    {"FrontOfThreePawns", threeRedPawns, "P+.6", "c7d7"},
    {"MiddleOfThreeByFile", threeRedPawns, "P7.6", "c6d6"},
    {"RearOfThreePawns", threeRedPawns, "P-.6", "c5d5"},
    {"MiddleCannotSoOnlyOneCan", threeRedPawns, "P7+1", "c7c8"},
    {"ForemostOfFour", fourRedPawns, "++.6", "c8d8"},
    {"SecondOfFour", fourRedPawns, "P+.6", "c7d7"},
    {"ThirdOfFour", fourRedPawns, "P-.6", "c6d6"},
    {"RearmostOfFour", fourRedPawns, "--.6", "c5d5"},
    {"ForemostOfFiveBlack", fiveBlackPawns, "++.6", "g0f0"},
    {"SecondOfFiveBlack", fiveBlackPawns, "P+.8", "g1h1"},
    {"MiddleOfFiveBlack", fiveBlackPawns, "P7.6", "g2f2"},
    {"FourthOfFiveBlack", fiveBlackPawns, "P-.8", "g3h3"},
    {"RearmostOfFiveBlack", fiveBlackPawns, "--.6", "g4f4"},
    {"TwoFilesFront", redPawnsOnTwoFiles, "3+.2", "g7h7"},
    {"TwoFilesRear", redPawnsOnTwoFiles, "3-.4", "g5f5"},
    {"TwoFilesFrontOfThree", redPawnsOnTwoFiles, "7+.6", "c7d7"},
    {"TwoFilesMiddleOfThree", redPawnsOnTwoFiles, "77.8", "c6b6"},
    {"TwoFilesRearOfThree", redPawnsOnTwoFiles, "7-.6", "c5d5"},
    {"TwoFilesFrontSignOnlyOneFits", redPawnsOnTwoFiles, "P+.4", "g7f7"},
    {"TwoFilesFrontSignBothFit", redPawnsOnTwoFiles, "P++1", manyMoves},
    {"BlackTwoFilesFront", blackPawnsOnTwoFiles, "2+.3", "b1c1"},
    {"BlackTwoFilesRear", blackPawnsOnTwoFiles, "8-.7", "h2g2"},
    {"NoMiddleOfTwo", blackPawnsOnTwoFiles, "22.3", noSuchMove},
    {"OffTheBoard", startRed, "C2+9", noSuchMove},
    {"NoSuchPiece", startRed, "C3.5", noSuchMove},
    {"UnknownLetter", startRed, "X2.5", notAMove},
    {"FileZero", startRed, "C0.5", notAMove},
    {"UnknownSign", startRed, "C2*5", notAMove},
    {"TwoDifferentDigits", startRed, "37.4", notAMove},
    {"MixedSigns", startRed, "+-.4", notAMove},
    {"TooLong", startRed, "C2.55", notAMove},
};

INSTANTIATE_TEST_SUITE_P(Wxf, ReadMoveTable, ::testing::ValuesIn(wxfCases), caseName);

const ReadCase iccsCases[] = {
    {"Plain", startRed, "h2e2", "h2e2"},
    {"UpperCaseWithDash", startRed, "H2-E2", "h2e2"},
    {"LowerCaseWithDash", startRed, "h2-e2", "h2e2"},
    {"UpperCase", startRed, "H2E2", "h2e2"},
    {"FullWidth", startRed, "ｈ２ｅ２", "h2e2"},
    {"FullWidthWithDash", startRed, "Ｈ２－Ｅ２", "h2e2"},
    {"Blanks", startRed, "\th2e2 ", "h2e2"},
    {"Black", startBlack, "h9g7", "h9g7"},
    {"OtherSidesPiece", startBlack, "h2e2", noSuchMove},
    {"EmptySquare", startRed, "e4e5", noSuchMove},
    {"IllegalStep", startRed, "h0h2", noSuchMove},
    {"FileJ", startRed, "j2e2", notAMove},
    {"Short", startRed, "h2e", notAMove},
    {"OtherSeparator", startRed, "h2+e2", notAMove},
};

INSTANTIATE_TEST_SUITE_P(Iccs, ReadMoveTable, ::testing::ValuesIn(iccsCases), caseName);

// Writing: the three notations of one move.
struct WriteCase {
    const char* name;
    const char* fen;
    const char* move;  // ICCS
    const char* chinese;
    const char* wxf;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.move << " on " << c.fen;
}

class MoveTextTable : public ::testing::TestWithParam<WriteCase> {};

Move moveOf(const char* iccs) {
    auto square = [](char file, char rank) {
        return squareAt(12 - (rank - '0'), 4 + (file - 'a'));
    };
    return makeMove(square(iccs[0], iccs[1]), square(iccs[2], iccs[3]));
}

TEST_P(MoveTextTable, writesEachNotation) {
    const WriteCase& c = GetParam();
    const Board board = testing::fen(c.fen).board;
    const Move move = moveOf(c.move);
    EXPECT_EQ(moveText(Notation::Chinese, move, board), c.chinese);
    EXPECT_EQ(moveText(Notation::Wxf, move, board), c.wxf);
    EXPECT_EQ(moveText(Notation::Iccs, move, board), c.move);
}

const WriteCase writeCases[] = {
    {"RedCannon", startRed, "h2e2", "炮二平五", "C2.5"},
    {"RedHorse", startRed, "h0g2", "马二进三", "H2+3"},
    {"BlackHorse", startBlack, "h9g7", "马８进７", "H8+7"},
    {"BlackChariotBack", "4k4/r8/9/9/9/9/9/9/9/3K5 b", "a8a9", "车１退１", "R1-1"},
    {"RedChariotBack", "4k4/9/9/9/9/9/9/9/8R/3K5 w", "i1i0", "车一退一", "R1-1"},
    {"FrontCannon", twoRedCannons, "e5f5", "前炮平四", "C+.4"},
    {"RearCannon", twoRedCannons, "e2e3", "后炮进一", "C-+1"},
    {"FrontBlackChariot", twoBlackChariots, "e4d4", "前车平４", "R+.4"},
    {"RearRedHorse", twoRedHorses, "d0c2", "后马进七", "H-+7"},
    {"FrontOfThree", threeRedPawns, "c7d7", "前兵平六", "P+.6"},
    {"MiddleOfThree", threeRedPawns, "c6d6", "中兵平六", "P7.6"},
    {"RearOfThree", threeRedPawns, "c5b5", "后兵平八", "P-.8"},
    {"FrontOfFour", fourRedPawns, "c8d8", "前兵平六", "++.6"},
    {"SecondOfFour", fourRedPawns, "c7d7", "二兵平六", "P+.6"},
    {"ThirdOfFour", fourRedPawns, "c6d6", "三兵平六", "P-.6"},
    {"RearOfFour", fourRedPawns, "c5d5", "后兵平六", "--.6"},
    {"MiddleOfFiveBlack", fiveBlackPawns, "g2f2", "三卒平６", "P7.6"},
    {"FourthOfFiveBlack", fiveBlackPawns, "g3h3", "四卒平８", "P-.8"},
    // Two tandem files: the record's 前兵 would fit either, so the count across them.
    {"FirstAcrossFiles", redPawnsOnTwoFiles, "g7h7", "一兵平二", "3+.2"},
    {"SecondAcrossFiles", redPawnsOnTwoFiles, "g5g6", "二兵进一", "3-+1"},
    {"ThirdAcrossFiles", redPawnsOnTwoFiles, "c7d7", "三兵平六", "7+.6"},
    {"FourthAcrossFiles", redPawnsOnTwoFiles, "c6b6", "四兵平八", "77.8"},
    {"FifthAcrossFiles", redPawnsOnTwoFiles, "c5d5", "五兵平六", "7-.6"},
    {"FirstAcrossBlackFiles", blackPawnsOnTwoFiles, "b1c1", "一卒平３", "2+.3"},
    {"FourthAcrossBlackFiles", blackPawnsOnTwoFiles, "h2g2", "四卒平７", "8-.7"},
    // A lone Pawn beside a tandem file keeps its file number.
    {"LonePawnBesideTandem", "5k3/9/2P6/2P6/6P2/9/9/9/9/4K4 w", "g5g6", "兵三进一", "P3+1"},
    // Two Advisors set up by hand on a file, both able to step forward to the centre.
    {"HandSetFrontAdvisor", "3k5/9/9/9/9/9/9/9/3A5/3AK4 w", "d1e2", "前仕进五", "A++5"},
    {"HandSetRearAdvisor", "3k5/9/9/9/9/9/9/9/3A5/3AK4 w", "d0e1", "后仕进五", "A-+5"},
};

INSTANTIATE_TEST_SUITE_P(Examples, MoveTextTable, ::testing::ValuesIn(writeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveText, emptyFromSquareGivesEmptyChineseAndWxf) {
    const Board board = testing::fen(startRed).board;
    const Move move = moveOf("e4e5");
    EXPECT_EQ(moveText(Notation::Chinese, move, board), "");
    EXPECT_EQ(moveText(Notation::Wxf, move, board), "");
    EXPECT_EQ(moveText(Notation::Iccs, move, board), "e4e5");
}

}  // namespace
}  // namespace xq
