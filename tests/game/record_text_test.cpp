// Record files in the encodings that they come in (UTF-8, GB18030, Big5; the file does not say
// which), bytes that are no text, and what a player pastes: a FEN, a PGN text or a bare list of
// moves.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/game_record.h"
#include "rules/fen.h"
#include "tests/game/record_test_support.h"
#include "tests/support/positions.h"

namespace xq::testing {
namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(XQ_RECORDS_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string decoded(const std::string& bytes) {
    std::string utf8, error;
    EXPECT_TRUE(decodeRecordBytes(bytes, utf8, error)) << error;
    return utf8;
}

const std::string opening8 = "h2e2 h9g7 h0g2 i9h9 i0h0 b9c7 c3c4 g6g5";

// tests/game/records/*.gb18030.pgn and *.big5.pgn were made from the .utf8.pgn beside them with
// iconv -f UTF-8 -t GB18030 (or BIG5).
TEST(RecordEncoding, aGb18030FileIsDecoded) {
    const std::string bytes = fixture("simplified.gb18030.pgn");
    ASSERT_NE(bytes, fixture("simplified.utf8.pgn"));
    EXPECT_EQ(decoded(bytes), fixture("simplified.utf8.pgn"));
}

// Big5 bytes also convert as GB18030, to nonsense: the notation's characters decide.
TEST(RecordEncoding, aBig5FileIsDecodedAsBig5AndNotAsGb18030) {
    EXPECT_EQ(decoded(fixture("traditional.big5.pgn")), fixture("traditional.utf8.pgn"));
}

TEST(RecordEncoding, utf8IsTakenAsItIsAndAByteOrderMarkIsDropped) {
    const std::string text = fixture("simplified.utf8.pgn");
    EXPECT_EQ(decoded(text), text);
    EXPECT_EQ(decoded("\xEF\xBB\xBF" + text), text);
    EXPECT_EQ(decoded(""), "");
    EXPECT_EQ(decoded("1. h2e2 h9g7"), "1. h2e2 h9g7");
}

TEST(RecordEncoding, utf16WithItsMarkIsDecoded) {
    // "h2e2 马" in UTF-16LE with its mark.
    const std::string bytes(
        "\xFF\xFE"
        "h\0"
        "2\0"
        "e\0"
        "2\0"
        " \0"
        "\x6C\x9A",
        14);
    EXPECT_EQ(decoded(bytes), "h2e2 马");
}

TEST(RecordEncoding, aFileCutInTheMiddleOfACharacterKeepsWhatCameBefore) {
    const std::string text = "1. 炮二平五 马８进７";
    EXPECT_EQ(decoded(text.substr(0, text.size() - 1)), "1. 炮二平五 马８进");
    const std::string gb = fixture("simplified.gb18030.pgn");
    // The last line, "4. 兵七进一 卒７进１ 1-0\n", ends in 11 bytes after 卒 (two bytes).
    const std::string cut = decoded(gb.substr(0, gb.size() - 12));
    const std::string whole = fixture("simplified.utf8.pgn");
    EXPECT_EQ(cut, whole.substr(0, whole.find("卒７进１ 1-0")));
}

TEST(RecordEncoding, utf8WithAFewStrayBytesKeepsItsText) {
    // A name typed in Latin-1 (é) in a UTF-8 record.
    const std::string bytes = "[Red \"Ren\xE9\"]\n1. 炮二平五 马８进７\n";
    EXPECT_EQ(decoded(bytes), "[Red \"Ren\uFFFD\"]\n1. 炮二平五 马８进７\n");
}

TEST(RecordEncoding, binaryJunkIsRefusedWithALine) {
    std::string junk;
    std::uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        junk += static_cast<char>(x >> 24);
    }
    std::string utf8, error;
    EXPECT_FALSE(decodeRecordBytes(junk, utf8, error));
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;

    // Text-like bytes with NULs in them: a binary file of another kind.
    const std::string withNul("[Event \"x\"]\n1. h2e2\0\0\0\x01\x02", 24);
    EXPECT_FALSE(decodeRecordBytes(withNul, utf8, error));
    EXPECT_EQ(error, "line 2: binary data, not the text of a game record");

    // Marked as UTF-8 but not UTF-8.
    EXPECT_FALSE(
        decodeRecordBytes("\xEF\xBB\xBF"
                          "abc\n\xFF\xFE\xFD",
                          utf8, error));
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
}

TEST(RecordEncoding, theDecodedFilesReadAsGames) {
    for (const char* name : {"simplified.gb18030.pgn", "traditional.big5.pgn"}) {
        const auto games = readPgn(decoded(fixture(name)));
        ASSERT_EQ(games.size(), 1u) << name;
        ASSERT_TRUE(games[0].ok) << name << ": line " << games[0].error.line << ": "
                                 << games[0].error.message;
        EXPECT_EQ(iccsMoves(games[0].record), opening8) << name;
        EXPECT_EQ(games[0].record.result, "1-0") << name;
    }
}

// --- What a player pastes ---

TEST(RecordText, aFenAloneIsAGameWithNoMoves) {
    const RecordReading r = readRecordText("  3k5/9/9/9/9/9/9/9/4R4/4K4 r - - 0 1 \n");
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(toFen(r.record.start), "3k5/9/9/9/9/9/9/9/4R4/4K4 w");
    EXPECT_TRUE(r.record.moves.empty());
    EXPECT_EQ(r.record.tag("FEN"), "");
    EXPECT_TRUE(readRecordText("startpos").ok);
}

TEST(RecordText, aFenWithMovesAfterIt) {
    const RecordReading r = readRecordText("3k5/9/9/9/4r4/9/9/9/9/5K3 b\n1. e5h5 2. f0f1");
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(iccsMoves(r.record), "e5h5 f0f1");
}

TEST(RecordText, aBadFenIsRefusedWithItsReason) {
    const RecordReading r = readRecordText("\n3r5/9/9/9/9/9/9/9/9/4K4 w");
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error.line, 2);
    EXPECT_NE(r.error.message.find("Black King is missing"), std::string::npos) << r.error.message;
}

TEST(RecordText, aPgnTextGivesItsFirstGame) {
    const RecordReading r =
        readRecordText("[Event \"one\"]\nh2e2 h9g7 1-0\n[Event \"two\"]\nb2e2\n");
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(r.record.tag("Event"), "one");
    EXPECT_EQ(iccsMoves(r.record), "h2e2 h9g7");
    EXPECT_EQ(r.record.result, "1-0");
}

TEST(RecordText, aBareMoveListPlaysFromTheFullLayout) {
    const RecordReading r = readRecordText("1. h2e2 h9g7 2. h0g2");
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(toFen(r.record.start),
              "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w");
    EXPECT_EQ(iccsMoves(r.record), "h2e2 h9g7 h0g2");
}

TEST(RecordText, aBareChineseMoveListPlaysFromTheFullLayout) {
    const RecordReading r = readRecordText("炮二平五 马８进７ 马二进三");
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(iccsMoves(r.record), "h2e2 h9g7 h0g2");
}

TEST(RecordText, emptyOrMovelessTextIsRefused) {
    for (const char* text : {"", "  \n\t\n", "hello there"}) {
        const RecordReading r = readRecordText(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_EQ(r.error.message.rfind("no game in it", 0), 0u) << r.error.message;
    }
}

TEST(RecordText, aBadMoveIsRefusedWithItsNumber) {
    const RecordReading r = readRecordText("h2e2 h9g7\nh0g2 a0a5");
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error.line, 2);
    EXPECT_EQ(r.error.message.rfind("move 4 'a0a5': ", 0), 0u) << r.error.message;
}

// readMoveList keeps the moves read before a fault, for xq-tool replay.
TEST(RecordText, aMoveListKeepsTheMovesBeforeTheFirstFault) {
    const MoveListReading r = readMoveList("1. h2e2 h9g7 2. h0", fen("startpos"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.moves.size(), 2u);
    EXPECT_EQ(r.error.message.rfind("move 3 'h0': ", 0), 0u) << r.error.message;
}

}  // namespace
}  // namespace xq::testing
