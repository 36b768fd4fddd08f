// Writing PGN, and round trips: games written in each notation and read back are the same game
// (start, moves, tags, result). The games are random legal games from every reference position
// and games of the engine against itself.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "rules/legality.h"
#include "rules/start_layouts.h"
#include "search/engine.h"
#include "tests/game/record_test_support.h"
#include "tests/support/perft_file.h"
#include "tests/support/positions.h"

namespace xq::testing {
namespace {

// Reads each ICCS word against the position left by the words before it, so every word must be
// legal at that point. A word that fails to read is reported by EXPECT_TRUE, which does not stop
// the loop. An empty string gives a record with no moves.
GameRecord recordOf(const std::string& startFen, const std::string& iccs) {
    GameRecord record;
    record.start = fen(startFen);
    Position position = record.start;
    std::istringstream words(iccs);
    std::string word;
    while (words >> word) {
        const MoveReading reading = readMove(word, position.board, position.sideToMove);
        EXPECT_TRUE(reading.ok()) << word << ": " << reading.error;
        record.moves.push_back(reading.move);
        // Making the move here flips the side to move, so the next word is read as the other
        // side's move on the updated board.
        playOn(position, reading.move);
    }
    return record;
}

TEST(PgnWriter, writesTheSevenTagsTheResultTheFormatAndTheNumberedMoves) {
    GameRecord record = recordOf("startpos", "h2e2 h9g7 h0g2 i9h9");
    record.setTag("Event", "个人赛");
    record.setTag("Red", "胡荣华");
    record.result = "1-0";
    EXPECT_EQ(writePgn(record, Notation::Chinese),
              "[Game \"Chinese Chess\"]\n"
              "[Event \"个人赛\"]\n"
              "[Site \"?\"]\n"
              "[Date \"????.??.??\"]\n"
              "[Round \"?\"]\n"
              "[Red \"胡荣华\"]\n"
              "[Black \"?\"]\n"
              "[Result \"1-0\"]\n"
              "[Format \"Chinese\"]\n"
              "\n"
              "1. 炮二平五 马８进７ 2. 马二进三 车９平８ 1-0\n");
    // The tags are the same in every notation apart from Format, so only the tail is checked. It
    // holds the Format tag, the blank line and the ICCS movetext.
    const std::string iccs = writePgn(record, Notation::Iccs);
    EXPECT_NE(iccs.find("[Format \"ICCS\"]\n\n1. h2e2 h9g7 2. h0g2 i9h9 1-0\n"), std::string::npos)
        << iccs;
    EXPECT_NE(writePgn(record, Notation::Wxf).find("[Format \"WXF\"]\n"), std::string::npos);
}

// The full layout with Red to move writes no FEN tag; any other start does. For a Black-first game
// the numbering opens with "1. ...": h9g7 is move 1, then h2e2 and b9c7 share move 2.
TEST(PgnWriter, writesAFenTagOnlyWhenTheGameDidNotStartFromTheFullLayoutWithRedToMove) {
    EXPECT_EQ(writePgn(recordOf("startpos", "h2e2"), Notation::Iccs).find("[FEN"),
              std::string::npos);
    const std::string blackFirst = writePgn(
        recordOf("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", "h9g7 h2e2 b9c7"),
        Notation::Iccs);
    // The written FEN gets "- - 0 1" added after the two fields that were given.
    EXPECT_NE(blackFirst.find("[FEN \"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR "
                              "b - - 0 1\"]\n"),
              std::string::npos)
        << blackFirst;
    EXPECT_NE(blackFirst.find("\n1. ... h9g7 2. h2e2 b9c7 *\n"), std::string::npos) << blackFirst;
    // This layout differs from the full one by a single square in Red's back rank, with Red to
    // move. The difference alone is enough to write the FEN tag.
    const std::string handicap =
        writePgn(recordOf("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/R1BAKABNR w", ""),
                 Notation::Chinese);
    EXPECT_NE(handicap.find("[FEN \"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/R1BAKABNR "
                            "w - - 0 1\"]\n"),
              std::string::npos);
    EXPECT_NE(handicap.find("\n\n*\n"), std::string::npos) << "no moves: the result alone";
}

// Each check traces the result through the writer. "黑胜" is written as "0-1" in both the Result tag
// and the movetext, while a result string it does not recognise is written as "*".
TEST(PgnWriter, writesAResultGivenInChineseAsItsPgnToken) {
    GameRecord record = recordOf("startpos", "h2e2");
    record.result = "黑胜";
    const std::string text = writePgn(record, Notation::Iccs);
    EXPECT_NE(text.find("[Result \"0-1\"]"), std::string::npos) << text;
    EXPECT_NE(text.find("1. h2e2 0-1\n"), std::string::npos) << text;
    record.result = "nonsense";
    EXPECT_NE(writePgn(record, Notation::Iccs).find("1. h2e2 *\n"), std::string::npos);
}

// The record's own tags are copied, with quotes and backslashes escaped. FEN and Format set on the
// record are replaced by the writer's own values, and a tag whose name has a space in it is
// dropped. Reading the text back undoes the escaping.
TEST(PgnWriter, keepsTheRecordsOtherTagsAndEscapesQuotes) {
    GameRecord record = recordOf("startpos", "");
    record.setTag("Opening", "中炮 \"急进\" \\ 变");
    record.setTag("FEN", "ignored: the start position decides");
    record.setTag("Format", "ignored too");
    record.setTag("bad name", "left out");
    const std::string text = writePgn(record, Notation::Iccs);
    EXPECT_NE(text.find("[Opening \"中炮 \\\"急进\\\" \\\\ 变\"]\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("ignored"), std::string::npos) << text;
    EXPECT_EQ(text.find("left out"), std::string::npos) << text;
    const auto games = readPgn(text);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].record.tag("Opening"), "中炮 \"急进\" \\ 变");
}

// Columns on a terminal: a Chinese character takes two.
int columns(const std::string& line) {
    // Counts columns from UTF-8 bytes: each byte below 0x80 counts 1 and each lead byte (0xC0 and
    // up) counts 2. Continuation bytes (0x80 to 0xBF) count 0, so a three-byte character counts 2.
    int width = 0;
    for (unsigned char c : line)
        if (c < 0x80)
            ++width;
        else if (c >= 0xC0)
            width += 2;
    return width;
}

// The position is taken by value, so the caller's start is left as it was. The game ends early if
// the side to move has no legal move, so it can hold fewer than `plies` moves.
std::vector<Move> randomGame(Position position, std::mt19937& random, int plies) {
    std::vector<Move> moves;
    for (int ply = 0; ply < plies; ++ply) {
        MoveList list;
        generateLegalMoves(position.sideToMove, position.board, list);
        if (list.size() == 0) break;
        // The index is the generator's output modulo the number of legal moves. With the same seed
        // and start, the same game comes out.
        const Move move = list[static_cast<int>(random() % static_cast<unsigned>(list.size()))];
        moves.push_back(move);
        playOn(position, move);
    }
    return moves;
}

// A match writes why its game ended after the last move; braces in it cannot end it early, and
// the game reads back whole.
TEST(PgnWriter, writesTheFinalCommentAfterTheLastMoveAndReadsBack) {
    GameRecord record = recordOf("startpos", "h2e2 h9g7");
    record.result = "0-1";
    record.finalComment = "Red engine: illegal move: 'bestmove {x}'";
    // The braces inside the comment are written as parentheses ("{x}" becomes "(x)"), so the
    // comment cannot close before its end and the moves and result still read back.
    const std::string text = writePgn(record, Notation::Iccs);
    EXPECT_NE(text.find("1. h2e2 h9g7 {Red engine: illegal move: 'bestmove (x)'} 0-1\n"),
              std::string::npos)
        << text;
    const std::vector<RecordReading> games = readPgn(text);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_TRUE(games[0].ok) << games[0].error.message;
    EXPECT_EQ(games[0].record.moves, record.moves);
    EXPECT_EQ(games[0].record.result, "0-1");
}

TEST(PgnWriter, wrapsLongGamesAtEightyColumns) {
    // With a fixed seed the same 120-ply game is written on every run.
    std::mt19937 random(7);
    GameRecord record;
    record.start = fen("startpos");
    record.moves = randomGame(record.start, random, 120);
    for (Notation notation : {Notation::Chinese, Notation::Iccs, Notation::Wxf}) {
        std::istringstream lines(writePgn(record, notation));
        std::string line;
        int moveLines = 0;
        while (std::getline(lines, line)) {
            EXPECT_LE(columns(line), 80) << line;
            // Counts every non-empty line that is not a tag. More than 3 such lines proves the
            // movetext was wrapped and did not stay on one line.
            if (!line.empty() && line[0] != '[') ++moveLines;
        }
        EXPECT_GT(moveLines, 3);
    }
}

// --- Round trips ---

struct RoundTripGame {
    // Used only in failure messages, to say which game broke.
    std::string name;
    GameRecord record;
};

// Builds two random games for each reference position (30 and 90 plies) and three engine self-play
// games. The tags carry Chinese text and quotes, so escaping and encoding are tested in every
// round trip.
std::vector<RoundTripGame> roundTripGames() {
    std::vector<RoundTripGame> games;
    const char* results[] = {"1-0", "0-1", "1/2-1/2", "*"};
    // A single generator serves every position, so each game depends on all the draws made before
    // it. The fixed seed keeps the whole set the same from run to run.
    std::mt19937 random(20240501);
    int n = 0;
    for (const PerftLine& line : readPerftFile()) {
        for (int plies : {30, 90}) {
            GameRecord record;
            record.start = fen(line.fen);
            record.moves = randomGame(record.start, random, plies);
            // The result cycles by n: n=0 gives "1-0", n=1 "0-1", n=2 "1/2-1/2", n=3 "*", and n=4
            // starts again at "1-0".
            record.result = results[n % 4];
            record.setTag("Event", "随机对局 " + std::to_string(n));
            record.setTag("Site", "象棋 \"round\" trip");
            record.setTag("Date", "2024.05.01");
            record.setTag("Round", std::to_string(n));
            record.setTag("Red", "红方");
            record.setTag("Black", "黑方");
            // n/2 gives the two games from the same position the same Opening value: n=0 and n=1
            // both give "reference position 0".
            record.setTag("Opening", "reference position " + std::to_string(n / 2));
            games.push_back({"random" + std::to_string(n), record});
            ++n;
        }
    }
    // The engine against itself, from the full layout and from two reference positions.
    auto engine = std::make_unique<Engine>();
    const std::string starts[] = {
        "startpos", "r2akabr1/9/2n1b1n2/p1p1p1p1p/1c7/2PC5/P3P1PcP/4C1N2/7R1/RNBAKAB2 w",
        "3rkab2/4a4/c3b1nR1/p1P5p/5np2/9/PR4P1P/4B4/4A4/2BAK4 b"};
    for (const std::string& start : starts) {
        GameRecord record;
        record.start = fen(start);
        Position position = record.start;
        for (int ply = 0; ply < 80; ++ply) {
            const Move move = engine->thinkToDepth(position.sideToMove, position.board, 1, 2, {});
            // The loop ends at 80 plies, when the engine returns 0, or when it returns a move that
            // is not legal here.
            if (move == 0 || !isLegalMove(position.sideToMove, position.board, move)) break;
            record.moves.push_back(move);
            playOn(position, move);
        }
        // A side with no legal move loses: Red to move gives "0-1", Black to move gives "1-0". A
        // game stopped for any other reason is written as "*".
        record.result = hasNoLegalMove(position.sideToMove, position.board)
                            ? (position.sideToMove == Red ? "0-1" : "1-0")
                            : "*";
        record.setTag("Event", "self-play");
        record.setTag("Red", "engine");
        record.setTag("Black", "engine");
        // The name is taken from games.size(), so each self-play name is unique and continues the
        // count after the random games.
        games.push_back({"selfPlay" + std::to_string(games.size()), record});
    }
    return games;
}

class PgnRoundTrip : public ::testing::TestWithParam<Notation> {};

TEST_P(PgnRoundTrip, everyGameWrittenAndReadBackIsTheSameGame) {
    const Notation notation = GetParam();
    const std::vector<RoundTripGame> games = roundTripGames();
    // The set holds two games per perft line plus three, so this needs at least 14 lines:
    // 2×14+3=31.
    ASSERT_GE(games.size(), 30u);
    std::string file;  // all of them in one file too
    for (const RoundTripGame& game : games) {
        const std::string text = writePgn(game.record, notation);
        // The extra newline puts a blank line between games, so the joined file is a test of
        // reading several games from one text.
        file += text + "\n";
        const std::vector<RecordReading> read = readPgn(text);
        ASSERT_EQ(read.size(), 1u) << game.name << "\n" << text;
        ASSERT_TRUE(read[0].ok) << game.name << ": line " << read[0].error.line << ": "
                                << read[0].error.message << "\n"
                                << text;
        const GameRecord& back = read[0].record;
        EXPECT_EQ(back.start.board, game.record.start.board) << game.name;
        EXPECT_EQ(back.start.sideToMove, game.record.start.sideToMove) << game.name;
        EXPECT_EQ(back.moves, game.record.moves) << game.name;
        EXPECT_EQ(back.result, game.record.result) << game.name;
        for (const RecordTag& tag : game.record.tags)
            EXPECT_EQ(back.tag(tag.name), tag.value) << game.name << " " << tag.name;
        // These tags are not set on the record. On reading, Game comes from the writer, and Result
        // must match the record's result.
        EXPECT_EQ(back.tag("Game"), "Chinese Chess");
        EXPECT_EQ(back.tag("Result"), game.record.result);
        // And written again, it is the same text.
        EXPECT_EQ(writePgn(back, notation), text) << game.name;
    }
    const std::vector<RecordReading> all = readPgn(file);
    // The whole file must give back every game, in the order written.
    ASSERT_EQ(all.size(), games.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(all[i].ok) << games[i].name << ": " << all[i].error.message;
        EXPECT_EQ(all[i].record.moves, games[i].record.moves) << games[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Notations, PgnRoundTrip,
                         ::testing::Values(Notation::Iccs, Notation::Chinese, Notation::Wxf),
                         [](const auto& info) {
                             // Wxf breaks out to the return after the switch, so every path
                             // returns a name for the test suffix.
                             switch (info.param) {
                                 case Notation::Iccs:
                                     return std::string("Iccs");
                                 case Notation::Chinese:
                                     return std::string("Chinese");
                                 case Notation::Wxf:
                                     break;
                             }
                             return std::string("Wxf");
                         });

}  // namespace
}  // namespace xq::testing
