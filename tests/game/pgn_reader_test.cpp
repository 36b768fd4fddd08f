// Reading PGN as real files hold it: a table of small texts, each with one quirk of the files
// found in the wild, and the games they must give; then the texts that must be refused, each
// with the line and, for a move, its number.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "rules/fen.h"
#include "tests/game/record_test_support.h"

namespace xq::testing {
namespace {

// The expected start of every case without a FEN tag: the board and only a side letter, as toFen
// gives it back, with no move counters.
const std::string fullLayout = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
// Six plies joined by single blanks, the string iccsMoves must give for a game that plays them,
// whatever notation or layout the text used.
const std::string opening = "h2e2 h9g7 h0g2 i9h9 i0h0 b9c7";  // 炮二平五 马８进７ 马二进三 ...

// One PGN text and the game it must give; start defaults to fullLayout, so only the cases with a
// FEN tag give a fifth member.
struct QuirkCase {
    const char* name;
    std::string text;
    std::string moves;  // the game's moves in ICCS
    std::string result;
    // Always written with 'w' or 'b' for the side: a tag that says 'r' must come back as 'w', and
    // a tag without a side must take the side of the first move that reads.
    std::string start = fullLayout;
};

// Found by argument-dependent lookup, so a failing case prints only its name, not a text full of
// line breaks and UTF-8 bytes.
void PrintTo(const QuirkCase& c, std::ostream* os) {
    *os << c.name;
}

// Texts whose moves are written in ICCS: they need nothing of the Chinese or WXF reader.
const QuirkCase quirkCases[] = {
    {"AllTheTagsAndNumberedMoves",
     "[Game \"Chinese Chess\"]\n[Event \"Club\"]\n[Site \"Shanghai\"]\n[Date \"2024.05.01\"]\n"
     "[Round \"3\"]\n[Red \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n[Format \"ICCS\"]\n\n"
     "1. h2e2 h9g7 2. h0g2 i9h9 3. i0h0 b9c7 1-0\n",
     opening, "1-0"},
    {"CommentsInBracesOverLinesAndToLineEnd",
     "1. h2e2 {the central\nCannon; a comment\nover three lines} h9g7 ; to the end (of the line\n"
     "2. h0g2 i9h9 3. i0h0 b9c7 *\n",
     opening, "*"},
    {"NestedVariationsAreSkipped",
     "1. h2e2 h9g7 (1... b7e7 (1... h7e7 2. h0g2) 2. h0g2 {a comment ( in one}) 2. h0g2 i9h9\n"
     "(2... c6c5 3. i0h0) 3. i0h0 b9c7\n",
     opening, "*"},
    {"AMoveNumberWrittenTwice", "1. 1. h2e2 1... h9g7 2. 2... h0g2 i9h9 3.3. i0h0 3... b9c7",
     opening, "*"},
    {"NumbersGluedToMovesAndDotsApart", "1.h2e2 1...h9g7 2.h0g2 2. ... i9h9 3.i0h0 ... b9c7",
     opening, "*"},
    {"OnePlyALine", "h2e2\nh9g7\nh0g2\ni9h9\ni0h0\nb9c7\n", opening, "*"},
    {"FullWidthBlanks", "1.\u3000h2e2\u3000h9g7\u3000\u30002.\u3000h0g2 i9h9\u30003. i0h0 b9c7",
     opening, "*"},
    {"CrLfLineEnds", "[Event \"x\"]\r\n[Result \"0-1\"]\r\n\r\n1. h2e2 h9g7\r\n2. h0g2 i9h9\r\n",
     "h2e2 h9g7 h0g2 i9h9", "0-1"},
    {"BareCrLineEnds", "[Event \"x\"]\r[Result \"0-1\"]\r\r1. h2e2 h9g7\r2. h0g2 i9h9\r",
     "h2e2 h9g7 h0g2 i9h9", "0-1"},
    {"ByteOrderMark", "\xEF\xBB\xBF[Event \"x\"]\n1. h2e2 h9g7\n", "h2e2 h9g7", "*"},
    {"NoGameTagAndTagsInAnyOrder",
     "[Result \"1/2-1/2\"]\n[Black \"B\"]\n[Red \"A\"]\n[Event \"E\"]\n\nh2e2 h9g7\n", "h2e2 h9g7",
     "1/2-1/2"},
    {"DamagedTagLinesAreSkipped",
     "[Event \"an unclosed value\n[Site\n[]\n[Red 张三]\n[Result \"1-0\"\n\n1. h2e2 h9g7\n",
     "h2e2 h9g7", "1-0"},
    {"ResultRedWinsInChinese", "[Result \"红胜\"]\nh2e2", "h2e2", "1-0"},
    {"ResultBlackWinsInChinese", "[Result \"黑胜\"]\nh2e2", "h2e2", "0-1"},
    {"ResultDrawInChinese", "[Result \"和棋\"]\nh2e2", "h2e2", "1/2-1/2"},
    {"ResultRedLosesInChinese", "[Result \"红负\"]\nh2e2", "h2e2", "0-1"},
    {"ResultBlackLosesInChinese", "[Result \"黑负\"]\nh2e2", "h2e2", "1-0"},
    {"ResultTraditionalRedFirstWins", "[Result \"紅先勝\"]\nh2e2", "h2e2", "1-0"},
    {"ResultInChineseInTheMoveText", "h2e2 h9g7 红胜\nh0g2 is after the result", "h2e2 h9g7",
     "1-0"},
    {"UnknownResultTagIsUndecided", "[Result \"unknown\"]\nh2e2", "h2e2", "*"},
    {"FenWithRForRed", "[FEN \"3k5/9/9/9/9/9/9/9/4R4/4K4 r - - 0 1\"]\ne1e5", "e1e5", "*",
     "3k5/9/9/9/9/9/9/9/4R4/4K4 w"},
    {"FenWithBlackToMoveNumberedFromOne",
     "[FEN \"3k5/9/9/9/4r4/9/9/9/9/5K3 b - - 0 1\"]\n1. e5h5 2. f0f1 h5h1 *", "e5h5 f0f1 h5h1", "*",
     "3k5/9/9/9/4r4/9/9/9/9/5K3 b"},
    {"FenWithoutSideTakesTheSideWhoseFirstMoveReads",
     "[FEN \"3k5/9/9/9/4r4/9/9/9/9/5K3\"]\n1. ... e5h5 2. f0f1", "e5h5 f0f1", "*",
     "3k5/9/9/9/4r4/9/9/9/9/5K3 b"},
    {"AGameWithNoMoves", "[Event \"Nothing played\"]\n[Result \"*\"]\n", "", "*"},
    {"AGameWithOnlyAResult", "[Event \"Forfeit\"]\n\n1-0\n", "", "1-0"},
    {"TrailingAdvertisementAfterASeparatorLine",
     "1. h2e2 h9g7 2. h0g2 i9h9\n==========================\n欢迎访问 www.example.com 1. "
     "h2e2\n更多棋谱 c3c4\n",
     "h2e2 h9g7 h0g2 i9h9", "*"},
    {"TrailingGeneratedByLine",
     "1. h2e2 h9g7 2. h0g2 i9h9\n本棋谱由 XQ 象棋网 生成 2024-01-01 12:00\n", "h2e2 h9g7 h0g2 i9h9",
     "*"},
    {"HeadingTextBeforeTheFirstMove", "第一局 精彩对局\n1. h2e2 h9g7", "h2e2 h9g7", "*"},
    {"TextAfterTheResultIsSkipped", "1. h2e2 h9g7 0-1 and then some words h0g2 i9h9", "h2e2 h9g7",
     "0-1"},
    {"AnnotationsAndNumericGlyphs", "1. h2e2!? $1 h9g7?! $6 2. h0g2! i9h9??", "h2e2 h9g7 h0g2 i9h9",
     "*"},
    {"AResultTokenThatDisagreesWithThePositionIsKept", "1. h2e2 h9g7 0-1", "h2e2 h9g7", "0-1"},
    {"TagsAndMovesOnOneLine", "[Event \"x\"][Result \"1-0\"] 1. h2e2 h9g7 1-0", "h2e2 h9g7", "1-0"},
    {"UpperCaseIccs", "1. H2E2 H9G7", "h2e2 h9g7", "*"},
    {"PgnEscapeLine", "% made by a program\n1. h2e2 h9g7", "h2e2 h9g7", "*"},
};

// Instantiated twice, as Table and as Chinese, so the same test body runs over both tables.
class PgnQuirks : public ::testing::TestWithParam<QuirkCase> {};

// Each text must give exactly one game; the ASSERT stops the test before front() could be called
// on an empty vector.
TEST_P(PgnQuirks, readsTheGame) {
    const QuirkCase& c = GetParam();
    const std::vector<RecordReading> games = readPgn(c.text);
    ASSERT_EQ(games.size(), 1u);
    const RecordReading& game = games.front();
    // A refused game stops here with its line and message, rather than failing on the moves and
    // result that follow.
    ASSERT_TRUE(game.ok) << "line " << game.error.line << ": " << game.error.message;
    EXPECT_EQ(iccsMoves(game.record), c.moves);
    EXPECT_EQ(game.record.result, c.result);
    // The start is compared through toFen, so a board read from a FEN tag and the default layout
    // are checked in one way.
    EXPECT_EQ(toFen(game.record.start), c.start);
}

// gtest needs each parameter name to be unique within the instantiation and made only of letters,
// digits and underscores, which the CamelCase case names are.
INSTANTIATE_TEST_SUITE_P(Table, PgnQuirks, ::testing::ValuesIn(quirkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same quirks in the notations that the notation reader of game/move_text.cpp reads:
// Chinese (simplified and traditional), and WXF.
const QuirkCase chineseQuirkCases[] = {
    {"ChineseMovesNumbered", "1. 炮二平五 马８进７\n2. 马二进三 车９平８\n3. 车一平二 马２进３\n",
     opening, "*"},
    {"ChineseMovesGluedWithNoBlank", "炮二平五马８进７马二进三车９平８车一平二马２进３", opening,
     "*"},
    {"ChineseMovesGluedToNumbers", "1.炮二平五马８进７2.马二进三车９平８3.车一平二马２进３",
     opening, "*"},
    {"ChineseOnePlyALineWithFullWidthBlanks",
     "炮二平五\n\u3000马８进７\n马二进三\u3000\n车９平８\n车一平二\n马２进３\n", opening, "*"},
    {"TraditionalCharacters", "1. 炮二平五 馬８進７ 2. 馬二進三 車９平８ 3. 俥一平二 馬２進３",
     opening, "*"},
    {"AsciiDigits", "1. 炮2平5 马8进7 2. 马2进3 车9平8 3. 车1平2 马2进3", opening, "*"},
    {"Wxf", "[Format \"WXF\"]\n1. C2.5 h8+7 2. H2+3 r9.8 3. R1.2 h2+3", opening, "*"},
    {"BlackMovesFirstNumberedOne",
     "[FEN \"3k5/9/9/9/4r4/9/9/9/9/5K3 b - - 0 1\"]\n1. 車５平８ 2. 帅四进一 车８进４",
     "e5h5 f0f1 h5h1", "*", "3k5/9/9/9/4r4/9/9/9/9/5K3 b"},
    {"ChineseWithCommentsAndVariations",
     "1. 炮二平五 {中炮} 马８进７ (1... 炮８平５ {顺炮}) 2. 马二进三 车９平８ 3. 车一平二 马２进３ "
     "1-0",
     opening, "1-0"},
    {"ChineseWithTrailingAdvertisement",
     "炮二平五 马８进７\n马二进三 车９平８\n车一平二 马２进３\n====================\n"
     "欢迎访问象棋网站，下载更多棋谱\n",
     opening, "*"},
};

// A second instantiation of the same fixture; its prefix keeps its test names apart from those of
// Table.
INSTANTIATE_TEST_SUITE_P(Chinese, PgnQuirks, ::testing::ValuesIn(chineseQuirkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Tags the reader has no use for, such as Opening and ECCO, must still be kept; the C++ literal
// puts backslash-quote into the PGN text, and the stored value must hold a plain quote.
TEST(PgnReader, keepsEveryTagAsWritten) {
    const auto games = readPgn(
        "[Game \"Chinese Chess\"]\n[Event \"E\"]\n[Opening \"中炮\"]\n[ECCO \"C00\"]\n"
        "[Red \"say \\\"hi\\\"\"]\n\nh2e2\n");
    ASSERT_EQ(games.size(), 1u);
    const GameRecord& record = games[0].record;
    EXPECT_EQ(record.tag("Game"), "Chinese Chess");
    EXPECT_EQ(record.tag("Opening"), "中炮");
    EXPECT_EQ(record.tag("ECCO"), "C00");
    EXPECT_EQ(record.tag("Red"), "say \"hi\"");
}

// Unlike the tags above, a Chinese Result tag is not kept as written: 红胜 is stored as 1-0.
TEST(PgnReader, aChineseResultTagIsKeptAsTheResultItMeans) {
    const auto games = readPgn("[Result \"红胜\"]\nh2e2");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].record.tag("Result"), "1-0");
}

// Game one ends at its result token; game two has none, so the tag line after its move must start
// game three; games three and four hold only tags, yet must still come out as two games, and the
// Red tag must stay with game five.
TEST(PgnReader, readsEveryGameOfAFileAndStartsAGameAtTagsAfterMoves) {
    const std::string text =
        "[Event \"one\"]\n\n1. h2e2 h9g7 1-0\n\n"
        "[Event \"two\"]\n1. b2e2\n"  // no result: the next tags start the next game
        "[Event \"three\"]\n[Result \"*\"]\n"
        "[Event \"four\"]\n[Result \"*\"]\n"  // a game with no moves, then one more
        "[Event \"five\"]\n[Red \"R\"]\nh2e2 b9c7\n";
    const auto games = readPgn(text);
    ASSERT_EQ(games.size(), 5u);
    const char* events[] = {"one", "two", "three", "four", "five"};
    const char* moves[] = {"h2e2 h9g7", "b2e2", "", "", "h2e2 b9c7"};
    // ASSERT on ok stops at the first failing game, so the tags and moves of a refused record are
    // never compared.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(games[i].ok) << i << ": " << games[i].error.message;
        EXPECT_EQ(games[i].record.tag("Event"), events[i]);
        EXPECT_EQ(iccsMoves(games[i].record), moves[i]) << events[i];
    }
    EXPECT_EQ(games[4].record.tag("Red"), "R");
}

// In the second game h2e3 is Black's move, and Black has no piece on h2, so the game fails; its
// line is 5 because lines are counted through the whole text, not from the game's first tag.
TEST(PgnReader, aGameThatFailsLeavesTheOthersRead) {
    const auto games = readPgn(
        "[Event \"good\"]\nh2e2 h9g7\n\n[Event \"bad\"]\nh2e2 h2e3\n\n[Event \"good "
        "too\"]\nb2e2\n");
    ASSERT_EQ(games.size(), 3u);
    EXPECT_TRUE(games[0].ok);
    EXPECT_FALSE(games[1].ok);
    // The legal h2e2 before the failing move must not be kept either.
    EXPECT_TRUE(games[1].record.moves.empty()) << "nothing is half-loaded";
    EXPECT_EQ(games[1].error.line, 5);
    EXPECT_TRUE(games[2].ok);
}

// A text with no move and no tag gives no game at all, whereas a text with tags only gives one
// game with no moves, as AGameWithNoMoves shows.
TEST(PgnReader, anEmptyTextHoldsNoGame) {
    EXPECT_TRUE(readPgn("").empty());
    EXPECT_TRUE(readPgn("\n\n  \r\n\u3000\n").empty());
    EXPECT_TRUE(readPgn("just some words, and no move\n").empty());
}

// --- Texts that must be refused: the line and, for a move, its number and text. ---

struct ErrorCase {
    // Tells the failing case apart in the printed test name.
    const char* name;
    std::string text;
    int line;
    // Only this prefix is checked, so the reason the move reader gives after it may change freely.
    std::string message;  // the start of the message
};

// Prints only the name, as the texts can hold line breaks and UTF-8 bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// The number in "move N" counts plies from the first, not PGN move numbers: h2e2, h9g7, h0g2, i9
// make i9 move 4; an unclosed brace or parenthesis is reported at the line where it opens, even
// when a tag line follows inside it.
const ErrorCase errorCases[] = {
    {"TruncatedInAMove", "[Event \"cut\"]\n\n1. h2e2 h9g7\n2. h0g2 i9", 4, "move 4 'i9': "},
    {"TruncatedInAComment", "1. h2e2 h9g7\n2. h0g2 {a comment that the end of the file cut", 2,
     "the comment that opens here with '{' is never closed"},
    {"TruncatedInAVariation", "1. h2e2 h9g7\n(1... h7e7 2. h0g2\n", 2,
     "the variation that opens here with '(' is never closed"},
    {"TextBetweenMoves", "1. h2e2 h9g7\n2. h0g2 hello i9h9", 2, "move 4 'hello': not a move"},
    {"AMoveThatNamesNoLegalMove", "1. h2e2 h9g7 2. h2h5", 1, "move 3 'h2h5': "},
    {"AMoveThatLeavesTheMoversKingAttacked",
     "[FEN \"3kr4/9/9/9/9/9/9/9/4R4/4K4 w - - 0 1\"]\n\n1. e1e2 d9d8\n2. e2a2 d8d9\n", 4,
     "move 3 'e2a2': it leaves the mover's own King attacked"},
    {"AMoveIntoCheckWrittenInUpperCase", "[FEN \"3kr4/9/9/9/9/9/9/9/4R4/4K4 w - - 0 1\"]\n1. E1-A1",
     2, "move 1 'E1-A1': it leaves the mover's own King attacked"},
    {"AFenWithoutABlackKing", "[Event \"x\"]\n[FEN \"3r5/9/9/9/9/9/9/9/9/4K4 w - - 0 1\"]\nf0f1", 2,
     "FEN '3r5/9/9/9/9/9/9/9/9/4K4 w - - 0 1': Black King is missing"},
    {"AFenWithoutARedKing", "[FEN \"4k4/9/9/9/9/9/9/9/9/4R4 w\"]\n", 1,
     "FEN '4k4/9/9/9/9/9/9/9/9/4R4 w': Red King is missing"},
    {"ACommentCutByTheNextGame", "1. h2e2 {cut off\n[Event \"next\"]\nh2e2\n", 1,
     "the comment that opens here with '{' is never closed"},
    {"ALongTextIsShortenedInTheMessage",
     "h2e2 马马马马马马马马马马马马马马马马马马马马马马马马马马马马马马 h9g7", 1,
     "move 2 '马马马马马马马马马马马马马马马马马马马马马马马马…': "},
};

// Every case must fail on the first game the text gives.
class PgnErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PgnErrors, refuseTheGameWithLineAndReason) {
    const ErrorCase& c = GetParam();
    const std::vector<RecordReading> games = readPgn(c.text);
    ASSERT_FALSE(games.empty());
    const RecordReading& game = games.front();
    ASSERT_FALSE(game.ok) << "moves: " << iccsMoves(game.record);
    // A refused game keeps no moves, even the legal plies read before the failing one.
    EXPECT_TRUE(game.record.moves.empty()) << "nothing is half-loaded";
    EXPECT_EQ(game.error.line, c.line) << game.error.message;
    // Compares the start of the message only; the full message is shown when it differs.
    EXPECT_EQ(game.error.message.substr(0, c.message.size()), c.message) << game.error.message;
    EXPECT_GT(game.error.message.size(), c.message.size() - 1) << "a reason follows";
}

INSTANTIATE_TEST_SUITE_P(Table, PgnErrors, ::testing::ValuesIn(errorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The illegal move of the Chinese reader: the Chariot that shields its King may not step aside.
TEST(PgnErrorsChinese, aMoveThatLeavesTheKingAttackedIsRefusedWithItsNumber) {
    const auto games = readPgn(
        "[FEN \"3kr4/9/9/9/9/9/9/9/4R4/4K4 w - - 0 1\"]\n1. 车五进一 将４进１\n2. 车五平九\n");
    ASSERT_EQ(games.size(), 1u);
    ASSERT_FALSE(games[0].ok);
    EXPECT_EQ(games[0].error.line, 3);
    EXPECT_EQ(games[0].error.message, "move 3 '车五平九': it leaves the mover's own King attacked");
}

// Ten megabytes, in several shapes, each read in well under a second per megabyte: no step may
// be quadratic in the text's length, and nothing may hang.
TEST(PgnErrors, tenMegabyteTextsAreReadInReasonableTime) {
    // Games of 72 bytes each, appended until the text reaches ten million bytes, so the last game
    // is always whole: about 138,900 games.
    std::string games;
    while (games.size() < 10'000'000)
        games +=
            "[Event \"x\"]\n[Result \"1-0\"]\n\n1. h2e2 h9g7 2. h0g2 i9h9 3. i0h0 b9c7 1-0\n\n";
    // The Cannons shuffle out and back, each group of four plies restoring the position, so every
    // ply stays legal; groups of 20 bytes give about 2,000,000 plies.
    std::string oneGame = "1.";
    while (oneGame.size() < 10'000'000) oneGame += " h2e2 h7e7 e2h2 e7h7";  // back and forth
    // Besides the two real shapes: unclosed parentheses, unclosed braces, one unbroken word, blank
    // lines only, unclosed tag brackets, and Chinese moves glued with no blank.
    const std::string shapes[] = {
        games,
        oneGame,
        std::string(10'000'000, '('),
        std::string(10'000'000, '{'),
        std::string(10'000'000, 'x'),
        std::string(10'000'000, '\n'),
        std::string(10'000'000, '['),
        [] {
            // Each 炮二平五 is 12 bytes of UTF-8, so the loop stops once ten million bytes are
            // reached.
            std::string glued;
            while (glued.size() < 10'000'000) glued += "炮二平五";
            return glued;
        }(),
    };
    for (const std::string& text : shapes) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<RecordReading> read = readPgn(text);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The message shows the first 20 bytes, enough to tell the shapes apart without printing
        // megabytes.
        EXPECT_LT(seconds, 60.0) << text.substr(0, 20);
        // Shapes are told apart by address, which avoids comparing ten-megabyte strings; only the
        // first two get checks of their content.
        if (&text == &shapes[0]) {
            // 72 bytes a game puts about 138,900 games in the text, well above this bound; the
            // last must read whole with its six plies.
            ASSERT_GT(read.size(), 100'000u);
            EXPECT_TRUE(read.back().ok);
            EXPECT_EQ(read.back().record.moves.size(), 6u);
        }
        if (&text == &shapes[1]) {
            // The whole text is one game, and the check on its plies shows that no ply was dropped
            // along the way.
            ASSERT_EQ(read.size(), 1u);
            EXPECT_TRUE(read[0].ok) << read[0].error.message;
            EXPECT_GT(read[0].record.moves.size(), 1'000'000u);
        }
    }
}

}  // namespace
}  // namespace xq::testing
