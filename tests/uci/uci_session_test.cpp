// xiangqi-engine as a real process, spoken to over pipes as a GUI would.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "rules/fen.h"
#include "rules/legality.h"
#include "tests/uci/child_process.h"
#include "uci/commands.h"
#include "uci/info_line.h"

using namespace xq;
using namespace xq::uci;
using xq::testing::ChildProcess;

namespace {

struct EngineProcess : ChildProcess {
    EngineProcess() : ChildProcess({XQ_ENGINE}) {}
    // The lines of a go up to its bestmove.
    std::vector<std::string> search(const std::string& position, const std::string& go,
                                    int timeoutMs = 30000) {
        send(position);
        send(go);
        return readUntil("bestmove", timeoutMs);
    }
};

std::string wordAfter(const std::string& line, const std::string& word) {
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        if (w == word && in >> w) return w;
    return "";
}

// "cp S" or "mate M" of an info line.
std::string scoreOf(const std::string& line) {
    const std::string kind = wordAfter(line, "score");
    return kind + " " + wordAfter(line, kind);
}

// The bestmove of the lines' last, as the position's legal move; 0 when it is none.
Move bestMoveIn(const std::vector<std::string>& lines, const Position& position) {
    if (lines.empty()) return 0;
    return readUciMove(wordAfter(lines.back(), "bestmove"), position);
}

Position positionOf(const std::string& command) {
    std::vector<std::string_view> words = splitWords(command);
    words.erase(words.begin());
    return readPosition(words).position.position;
}

// One iteration as a depth, a score, a node count and a move, whichever program wrote it.
struct Iteration {
    int depth;
    std::string score;
    std::string nodes;
    std::string move;
    bool operator==(const Iteration&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Iteration& i) {
    return out << i.depth << " " << i.score << " " << i.nodes << " " << i.move;
}

// xq-tool think FEN 1 DEPTH: " D SCORE TIME\tbest=WORD nodes=N" per depth.
std::vector<Iteration> toolIterations(const std::string& fen, int depth) {
    ChildProcess tool({XQ_TOOL, "think", fen, "1", std::to_string(depth)});
    std::vector<Iteration> iterations;
    for (const std::string& line : tool.readUntil("bestmove", 60000)) {
        std::istringstream in(line);
        int d = 0, score = 0;
        long time = 0;
        std::string best, nodes;
        if (!(in >> d >> score >> time >> best >> nodes)) continue;
        const Move move = std::stoi(best.substr(best.find('=') + 1));
        iterations.push_back(
            {d, uciScore(score), nodes.substr(nodes.find('=') + 1), uciMoveText(move)});
    }
    return iterations;
}

std::vector<Iteration> engineIterations(const std::vector<std::string>& lines) {
    std::vector<Iteration> iterations;
    for (const std::string& line : lines)
        if (line.rfind("info depth ", 0) == 0)
            iterations.push_back({std::stoi(wordAfter(line, "depth")), scoreOf(line),
                                  wordAfter(line, "nodes"), wordAfter(line, "pv")});
    return iterations;
}

TEST(UciSession, TheHandshakeNamesTheEngineAndAnswersReady) {
    EngineProcess engine;
    engine.send("uci");
    const std::vector<std::string> lines = engine.readUntil("uciok");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "id name Xiangqi engine 1.0");
    EXPECT_EQ(lines[1].rfind("id author ", 0), 0u);
    engine.send("isready");
    EXPECT_EQ(engine.readLine(), "readyok");
}

// go depth N runs the iterations of xq-tool think FEN 1 N, node for node.
TEST(UciSession, DepthSearchesMatchTheToolsThinkIterationForIteration) {
    struct Case {
        const char* position;
        int depth;
    };
    const Case cases[] = {
        {"position startpos", 6},
        {"position startpos moves h2e2", 5},
        {"position fen 3rkab2/4a4/c3b1nR1/p1P5p/5np2/9/PR4P1P/4B4/4A4/2BAK4 b", 6},
        {"position fen rnbaka1nr/9/8b/p1p5p/3cp1pP1/2P6/P3P1Pc1/4B2CN/9/RNBAKA2R b", 5},
        {"position fen 4k4/R8/9/9/9/9/9/8R/9/3K5 w", 4},
    };
    EngineProcess engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const std::vector<std::string> lines =
            engine.search(c.position, "go depth " + std::to_string(c.depth));
        const std::vector<Iteration> expected =
            toolIterations(toFen(positionOf(c.position)), c.depth);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(engineIterations(lines), expected);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "bestmove " + expected.back().move);
    }
}

// Generous bounds: a loaded machine may be slow to start the process or to schedule it.
TEST(UciSession, TimedSearchesAnswerWithinTheirTime) {
    struct Case {
        const char* go;
        int boundMs;
    };
    const Case cases[] = {
        {"go movetime 300", 300 + 500},
        {"go wtime 3000 btime 3000", 3000},
        {"go wtime 100000 btime 100 binc 0", 100 + 500},
    };
    const std::string position = "position startpos moves h2e2";
    EngineProcess engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.go);
        engine.send("isready");
        ASSERT_EQ(engine.readLine(), "readyok");
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> lines = engine.search(position, c.go, c.boundMs);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited, std::chrono::milliseconds(c.boundMs));
        EXPECT_NE(bestMoveIn(lines, positionOf(position)), 0);
    }
}

TEST(UciSession, ANodeLimitEndsTheSearchWithACompletedIterationsMove) {
    EngineProcess engine;
    const std::vector<std::string> lines = engine.search("position startpos", "go nodes 50000");
    const std::vector<Iteration> done = engineIterations(lines);
    ASSERT_FALSE(done.empty());
    EXPECT_LT(std::stoull(done.back().nodes), 50000u);
    EXPECT_EQ(lines.back(), "bestmove " + done.back().move);
    EXPECT_LT(done.back().depth, 6);  // depth 5 alone takes more than the limit
}

TEST(UciSession, AnInfiniteSearchAnswersReadyAndStopsWithALegalMove) {
    EngineProcess engine;
    engine.send("position startpos");
    engine.send("go infinite");
    ASSERT_FALSE(engine.readUntil("info depth 5").empty());
    // Answered while it thinks, with no move.
    engine.send("isready");
    const std::vector<std::string> ready = engine.readUntil("readyok");
    ASSERT_FALSE(ready.empty());
    for (const std::string& line : ready) EXPECT_EQ(line.rfind("bestmove", 0), std::string::npos);
    engine.send("stop");
    const std::vector<std::string> lines = engine.readUntil("bestmove", 2000);
    EXPECT_NE(bestMoveIn(lines, positionOf("position startpos")), 0);
    engine.send("isready");
    EXPECT_EQ(engine.readLine(), "readyok");
}

// A mate ends the iterations, but after go infinite the bestmove still waits for stop.
TEST(UciSession, AnInfiniteSearchThatEndsWaitsForStopBeforeItsMove) {
    EngineProcess engine;
    engine.send("position fen 4k4/R8/9/9/9/9/9/8R/9/3K5 w");
    engine.send("go infinite");
    const std::vector<std::string> mate = engine.readUntil("info depth 2");
    ASSERT_FALSE(mate.empty());
    EXPECT_EQ(scoreOf(mate.back()), "mate 1");
    engine.send("isready");
    EXPECT_EQ(engine.readLine(), "readyok");
    engine.send("stop");
    EXPECT_EQ(engine.readUntil("bestmove").size(), 1u);
}

// Each row starts a fresh engine on a known position, sends the bad lines, and shows the engine
// answering as before: the right info string (or none), then the same move as without them.
TEST(UciSession, BadInputIsReportedAndChangesNothing) {
    const std::string position =
        "position fen rnbaka1nr/9/8b/p1p5p/3cp1pP1/2P6/P3P1Pc1/4B2CN/9/RNBAKA2R b";
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* reply;  // a part of the first line that answers, "" for no answer
    };
    const std::string megabyte(1 << 20, 'x');
    const Case cases[] = {
        {"binary garbage", {std::string("\x01\xfe\x00zz\x7f", 6)}, "unknown command '??"},
        {"a 1 MB word", {megabyte}, "unknown command 'xxxx"},
        {"a 1 MB FEN", {"position fen " + megabyte}, "bad FEN"},
        {"a 1 MB list of blanks", {std::string(1 << 20, ' ')}, ""},
        {"stop with no search", {"stop"}, ""},
        {"a bad FEN", {"position fen 9/9 w"}, "bad FEN: wrong number of ranks"},
        {"an illegal move in the list",
         {"position startpos moves h2e2 h9g7 h2e2"},
         "move 3 'h2e2' is not a legal move here"},
        {"a position of neither kind", {"position middlegame"}, "startpos or fen"},
        {"a go with a bad number", {"go depth many"}, "not a valid number"},
        {"a go with a number missing", {"go movetime"}, "needs a number"},
        {"an unknown option", {"setoption name Hash value 64"}, "no option named 'Hash'"},
        {"the variant, which is ours", {"setoption name UCI_Variant value xiangqi"}, ""},
        {"a variant we do not play", {"setoption name UCI_Variant value chess"}, "only"},
        {"a bench depth out of range", {"bench 0"}, "bench takes a depth"},
    };
    const std::vector<std::string> expected = [&] {
        EngineProcess engine;
        return engine.search(position, "go depth 4");
    }();
    ASSERT_FALSE(expected.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineProcess engine;
        engine.send(position);
        for (const std::string& line : c.lines) ASSERT_TRUE(engine.send(line));
        engine.send("isready");
        const std::vector<std::string> answer = engine.readUntil("readyok");
        ASSERT_FALSE(answer.empty());
        if (*c.reply == '\0') {
            EXPECT_EQ(answer.size(), 1u) << answer[0];
        } else {
            ASSERT_EQ(answer.size(), 2u);
            EXPECT_NE(answer[0].find(std::string("info string ")), std::string::npos);
            EXPECT_NE(answer[0].find(c.reply), std::string::npos) << answer[0];
        }
        engine.send("go depth 4");
        EXPECT_EQ(engine.readUntil("bestmove").back(), expected.back());
    }
}

TEST(UciSession, AGoBeforeAnyPositionSearchesTheStartPosition) {
    EngineProcess engine;
    engine.send("go depth 3");
    const std::vector<std::string> lines = engine.readUntil("bestmove");
    EXPECT_NE(bestMoveIn(lines, positionOf("position startpos")), 0);
}

TEST(UciSession, APositionWithoutALegalMoveAnswersNone) {
    EngineProcess engine;
    // Black is mated: the Chariot on the back rank, the other guarding the only flight.
    const std::vector<std::string> lines =
        engine.search("position fen R3k4/8R/9/9/9/9/9/9/9/3K5 b", "go depth 3");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "bestmove (none)");
    EXPECT_EQ(lines.size(), 2u);
}

// The end of input or quit during a search: the search ends at once and the engine exits 0.
TEST(UciSession, TheEndOfInputOrQuitDuringASearchEndsTheEngineCleanly) {
    for (const char* ending : {"end of input", "quit"}) {
        SCOPED_TRACE(ending);
        EngineProcess engine;
        engine.send("position startpos");
        engine.send("go infinite");
        ASSERT_FALSE(engine.readUntil("info depth 4").empty());
        if (std::string(ending) == "quit") engine.send("quit");
        engine.closeInput();
        EXPECT_EQ(engine.waitExit(5000), 0);
    }
}

// The Chariot has checked the Black King up and down twice; checking again would lose by
// perpetual check, which the root only knows from the moves of the position command.
TEST(UciSession, TheMovesOfThePositionReachTheRootsRepetitionRules) {
    const std::string moves =
        "position fen 5k3/9/2n6/9/9/9/9/9/9/3K4R w moves i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9";
    const std::string bare = "position fen " + toFen(positionOf(moves));
    EngineProcess engine;
    for (int depth : {2, 5}) {
        SCOPED_TRACE(depth);
        const std::string go = "go depth " + std::to_string(depth);
        EXPECT_EQ(engine.search(bare, go).back(), "bestmove i8i9");
        const std::vector<std::string> lines = engine.search(moves, go);
        EXPECT_NE(lines.back(), "bestmove i8i9");
        EXPECT_NE(bestMoveIn(lines, positionOf(moves)), 0);
    }
}

TEST(UciSession, BenchGivesTheToolsSignature) {
    EngineProcess engine;
    engine.send("bench 3");
    const std::vector<std::string> lines = engine.readUntil("total_nodes");
    ChildProcess tool({XQ_TOOL, "bench", "3"});
    const std::vector<std::string> expected = tool.readUntil("total_nodes");
    ASSERT_EQ(lines.size(), expected.size());
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
    EXPECT_EQ(wordAfter(lines.back(), "total_nodes"), wordAfter(expected.back(), "total_nodes"));
}

}  // namespace
