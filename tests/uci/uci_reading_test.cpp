// The protocol's readings in-process: go limits, the time a go may take, scores, positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "uci/commands.h"
#include "uci/info_line.h"
#include "uci/time_plan.h"

using namespace xq;
using namespace xq::uci;

namespace {

// Both helpers split the line into words as the command loop would, without the leading command
// word.
GoReading go(std::string_view line) {
    return readGo(splitWords(line));
}

PositionReading position(std::string_view line) {
    return readPosition(splitWords(line));
}

// A negative clock is read as given, a node count beyond 32 bits is kept whole, and a word with no
// use here lands in ignored rather than being an error.
TEST(UciGo, ReadsEveryLimitAndPassesOverTheOnesItDoesNotUse) {
    const GoReading r =
        go("wtime 60000 btime -250 winc 500 binc 0 movestogo 12 depth 7 nodes 123456789012 "
           "movetime 900 ponder");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.request.timeMs[Red], 60000);
    EXPECT_EQ(r.request.timeMs[Black], -250);
    EXPECT_EQ(r.request.incrementMs[Red], 500);
    EXPECT_EQ(r.request.movesToGo, 12);
    EXPECT_EQ(r.request.depth, 7);
    EXPECT_EQ(r.request.nodes, 123456789012u);
    EXPECT_EQ(r.request.movetimeMs, 900);
    EXPECT_EQ(r.request.ignored, std::vector<std::string>{"ponder"});
    EXPECT_TRUE(go("infinite").request.infinite);
}

// Each is refused for its own reason: a number missing, not a number, zero or negative where not
// allowed, a fraction, a unit suffix, overflow, or exponent form.
TEST(UciGo, BadNumbersAreRefused) {
    const char* const bad[] = {"depth",      "depth x",           "depth 0",  "depth -3",
                               "nodes 0",    "movetime -1",       "winc -5",  "movestogo 1.5",
                               "wtime 10ms", "depth 99999999999", "nodes -1", "movetime 1e3 depth"};
    for (const char* line : bad) EXPECT_NE(go(line).error, "") << line;
}

TEST(UciTimePlan, DeadlinesKeepWithinTheTimeGivenAndTheClock) {
    struct Case {
        const char* name;
        const char* go;
        int side;
        int deadlineMs;
    };
    // Worked from the names: 30000 / 30 = 1000; 3000 / 30 = 100; 1000 + 400 * 3 / 4 = 1300; 10000
    // / 5 = 2000; 8000 less a quarter = 6000; 1000 + 3750 is held to 750, three quarters of the
    // clock; movetime 5000 against 1000 takes 1000; a movetime of 3 still gives 1.
    const Case cases[] = {
        {"movetime less the overhead", "movetime 1000", Red, 1000 - MoveOverheadMs},
        {"a tiny movetime still searches", "movetime 3", Red, 1},
        {"a thirtieth of the own clock", "wtime 30000 btime 1000", Red, 1000 - MoveOverheadMs},
        {"Black reads its own clock", "wtime 30000 btime 3000", Black, 100 - MoveOverheadMs},
        {"plus three quarters of the increment", "wtime 30000 winc 400", Red,
         1300 - MoveOverheadMs},
        {"shared among the moves to go", "btime 10000 movestogo 5", Black, 2000 - MoveOverheadMs},
        {"the last move before the control keeps a quarter", "wtime 8000 movestogo 1", Red,
         6000 - MoveOverheadMs},
        {"a big increment cannot spend time not on the clock", "wtime 1000 winc 5000", Red,
         750 - MoveOverheadMs},
        {"an almost empty clock gives the shortest search", "wtime 20", Red, 1},
        {"a flagged clock too", "wtime -50", Red, 1},
        {"movetime and clock: the shorter", "movetime 5000 wtime 30000", Red,
         1000 - MoveOverheadMs},
        {"no time limit", "depth 5", Red, 0},
        {"infinite ignores the clock", "infinite wtime 100", Red, 0},
    };
    for (const Case& c : cases) {
        const GoReading r = go(c.go);
        ASSERT_EQ(r.error, "") << c.name;
        EXPECT_EQ(planSearch(r.request, c.side).limits.deadlineMs, c.deadlineMs) << c.name;
    }
    // A depth beyond the root's reach is held to MaxRootDepth, the node limit passes through, and
    // only infinite makes the answer wait for stop.
    const SearchPlan deep = planSearch(go("depth 400 nodes 5000").request, Red);
    EXPECT_EQ(deep.limits.lastDepth, MaxRootDepth);
    EXPECT_EQ(deep.limits.nodeLimit, 5000u);
    EXPECT_FALSE(deep.waitForStop);
    EXPECT_TRUE(planSearch(go("infinite").request, Red).waitForStop);
}

TEST(UciScore, CentipawnsOrMovesToMateFromTheMoversSide) {
    struct Case {
        int score;
        const char* expected;
    };
    // Mate distances are in plies and print as moves rounded up: 1 ply is mate 1, 3 or 4 plies
    // mate 2, and a loss in 5 plies is mate -3; the threshold itself still prints as centipawns.
    const Case cases[] = {
        {0, "cp 0"},
        {-35, "cp -35"},
        {MateThreshold, "cp 9900"},
        {-MateThreshold, "cp -9900"},
        {MateScore - 1, "mate 1"},
        {MateScore - 3, "mate 2"},
        {MateScore - 4, "mate 2"},
        {-(MateScore - 2), "mate -1"},
        {-(MateScore - 4), "mate -2"},
        {-(MateScore - 5), "mate -3"},
    };
    for (const Case& c : cases) EXPECT_EQ(uciScore(c.score), c.expected) << c.score;
    // The nps is nodes per second from the time in milliseconds: 50000 / 250 * 1000 = 200000.
    EXPECT_EQ(infoLine({4, -12, 250, 50000, makeMove(squareAt(10, 11), squareAt(10, 8))}),
              "info depth 4 score cp -12 nodes 50000 nps 200000 time 250 pv h2e2");
}

// The history the root's repetition rules read is built as the game builds its own: from the
// start position, with the captures and checks of the moves.
TEST(UciPosition, MovesGiveTheGamesPositionAndHistory) {
    const std::string start = "3k2n2/9/9/9/9/9/9/9/9/4K3R w";
    const char* moves[] = {"i0i9", "d9d8", "i9g9", "d8d7", "g9g7"};
    std::string line = "fen " + start + " moves";
    Game game;
    game.start(parseFen(start).position.board, Red);
    for (const char* text : moves) {
        line += std::string(" ") + text;
        // Each move is read against the game's current board, so the text must be legal there
        // before the game plays it.
        ASSERT_EQ(game.play(readUciMove(text, {game.board(), game.sideToMove()})),
                  MoveRefusal::None)
            << text;
        EXPECT_EQ(uciMoveText(game.moves().back().move), text);
    }
    const PositionReading r = position(line);
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.position.position.board == game.board());
    EXPECT_EQ(r.position.position.sideToMove, game.sideToMove());
    // The history holds the start and one entry per move, so the entry at index k follows the k-th
    // move.
    ASSERT_EQ(r.position.history.size(), game.history().size());
    for (std::size_t i = 0; i < game.history().size(); ++i) {
        EXPECT_EQ(r.position.history[i].key, game.history()[i].key) << i;
        EXPECT_EQ(r.position.history[i].gaveCheck, game.history()[i].gaveCheck) << i;
        EXPECT_EQ(r.position.history[i].captured, game.history()[i].captured) << i;
    }
    // The third move, i9g9, takes the Knight on g9; the fifth, g9g7, puts the Chariot on the rank
    // of the King on d7 with nothing between.
    EXPECT_TRUE(game.history()[3].captured);
    EXPECT_TRUE(game.history()[5].gaveCheck);
}

// The fields after the side letter are passed over until moves, and e0d0 carries the King to d0
// with Black to move.
TEST(UciPosition, AFenTakesItsFieldsUpToMovesAndEitherLetterForRed) {
    for (const char* line : {"fen 4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1 moves e0d0",
                             "fen 4k4/9/9/9/9/9/9/9/9/4K4 r moves e0d0"}) {
        const PositionReading r = position(line);
        ASSERT_EQ(r.error, "") << line;
        EXPECT_EQ(toFen(r.position.position), "4k4/9/9/9/9/9/9/9/9/3K5 b") << line;
    }
}

TEST(UciPosition, AFaultIsNamed) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"", "startpos or fen must come first"},
        {"begin", "startpos or fen must come first"},
        {"fen 9/9 w", "bad FEN: wrong number of ranks"},
        {"fen", "bad FEN"},
        {"startpos h2e2", "'h2e2' where moves should stand"},
        {"startpos moves h2e2 h9g7 h2e2", "move 3 'h2e2' is not a legal move here"},
        {"startpos moves h2-e2", "move 1 'h2-e2'"},
        {"startpos moves H2E2", "move 1 'H2E2'"},
        {"startpos moves j2e2", "move 1 'j2e2'"},
        {"fen 4k4/9/9/9/9/9/9/9/4R4/4K4 w moves e1d1", "move 1 'e1d1'"},
    };
    for (const Case& c : cases) {
        const PositionReading r = position(c.line);
        // The expected text need only appear within the error, so each case names the part that
        // identifies the fault.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.line << ": " << r.error;
    }
}

TEST(UciWords, GarbageIsShownShortAndPrintable) {
    EXPECT_EQ(splitWords("  go\tdepth\r 3 \r").size(), 3u);
    // The explicit length keeps the NUL byte, and both it and the 0xff byte show as question
    // marks.
    EXPECT_EQ(quotedWord(std::string("a\0\xff"
                                     "b",
                                     4)),
              "'a??b'");
    // A word of a million characters is cut to forty, with an ellipsis inside the quotes.
    EXPECT_EQ(quotedWord(std::string(1'000'000, 'x')), "'" + std::string(40, 'x') + "...'");
}

}  // namespace
