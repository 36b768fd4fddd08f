// The strict search: it ends inside an iteration at a deadline, a node limit or a finish request,
// with the move of the last completed iteration, and leaves nothing behind for the next think.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rules/fen.h"
#include "rules/start_layouts.h"
#include "search/engine.h"
#include "tests/search/search_helpers.h"
#include "tests/support/positions.h"

using namespace xq;
using namespace xq::testing;

namespace {

// A middlegame with Black to move, where each iteration costs several times the one before.
const Position middlegame = fen("rnbaka1nr/9/8b/p1p5p/3cp1pP1/2P6/P3P1Pc1/4B2CN/9/RNBAKA2R b");

// A clock that stands still, so that panel lines compare whole.
std::int64_t stillClock() {
    return 0;
}

// What a depth think to `depth` gives on a fresh engine: its move, nodes and panel lines.
struct DepthThink {
    Move move;
    std::uint64_t nodes;
    std::vector<std::string> lines;
};

DepthThink thinkFresh(const Position& pos, int depth) {
    auto engine = std::make_unique<Engine>();
    engine->setClock(stillClock);
    DepthThink result{0, 0, {}};
    result.move = engine->thinkToDepth(pos.sideToMove, pos.board, 1, depth,
                                       [&](const std::string& l) { result.lines.push_back(l); });
    result.nodes = engine->nodes();
    return result;
}

struct Reports {
    std::vector<IterationInfo> seen;
    IterationReport report() {
        return [this](const IterationInfo& info) { seen.push_back(info); };
    }
    int lastDepth() const { return seen.empty() ? 0 : seen.back().depth; }
};

// Shows the search was cut inside the iteration after the last reported one, and returned the
// move a depth think to the last reported depth finds.
void expectCutAfterLastReport(const Engine& engine, const Reports& reports, Move move,
                              const Position& pos) {
    const int completed = reports.lastDepth();
    ASSERT_GE(completed, 1);
    const DepthThink done = thinkFresh(pos, completed);
    const DepthThink next = thinkFresh(pos, completed + 1);
    EXPECT_EQ(move, done.move);
    EXPECT_EQ(reports.seen.back().nodes, done.nodes);
    EXPECT_GT(engine.nodes(), done.nodes);
    EXPECT_LT(engine.nodes(), next.nodes);
}

TEST(StrictSearch, WithoutLimitsItMatchesTheDepthThinkLineForLine) {
    auto engine = std::make_unique<Engine>();
    engine->setClock(stillClock);
    std::vector<std::string> lines;
    Reports reports;
    const Move m = engine->search(
        middlegame.sideToMove, middlegame.board, {1, 5, 0, 0},
        [&](const std::string& l) { lines.push_back(l); }, reports.report());
    const DepthThink expected = thinkFresh(middlegame, 5);
    EXPECT_EQ(m, expected.move);
    EXPECT_EQ(engine->nodes(), expected.nodes);
    EXPECT_EQ(lines, expected.lines);
    ASSERT_EQ(reports.seen.size(), 5u);
    EXPECT_EQ(reports.seen.back().bestMove, m);
    EXPECT_EQ(reports.seen.back().nodes, expected.nodes);
}

// The clock stands still for its first readings (the start, the checks between iterations and
// the polls every few thousand nodes), then jumps an hour on: the deadline passes mid-iteration.
TEST(StrictSearch, ADeadlineEndsTheSearchInsideAnIterationWithTheLastCompletedMove) {
    for (int readings : {12, 40}) {
        SCOPED_TRACE(readings);
        auto engine = std::make_unique<Engine>();
        int read = 0;
        engine->setClock([&] { return ++read > readings ? std::int64_t{3'600'000} : 0; });
        Reports reports;
        const Move m = engine->search(middlegame.sideToMove, middlegame.board,
                                      {1, MaxRootDepth, 1000, 0}, {}, reports.report());
        ASSERT_GT(read, readings);
        expectCutAfterLastReport(*engine, reports, m, middlegame);
    }
}

// Even a limit that has passed before the search starts buys the start depth in full.
TEST(StrictSearch, TheFirstIterationAlwaysCompletes) {
    struct Case {
        const char* name;
        SearchLimits limits;
        bool finishRequested;
    };
    const Case cases[] = {
        {"deadline passed at once", {3, MaxRootDepth, 1, 0}, false},
        {"node limit of one", {3, MaxRootDepth, 0, 1}, false},
        {"finish asked for beforehand", {3, MaxRootDepth, 0, 0}, true},
    };
    const DepthThink depth3 = thinkFresh(middlegame, 3);
    for (const Case& c : cases) {
        auto engine = std::make_unique<Engine>();
        std::int64_t now = 0;
        engine->setClock([&now] { return now += 60000; });
        if (c.finishRequested) engine->requestFinish();
        Reports reports;
        const Move m =
            engine->search(middlegame.sideToMove, middlegame.board, c.limits, {}, reports.report());
        ASSERT_EQ(reports.seen.size(), 1u) << c.name;
        EXPECT_EQ(reports.seen[0].depth, 3) << c.name;
        EXPECT_EQ(m, depth3.move) << c.name;
        EXPECT_EQ(engine->nodes(), reports.seen[0].nodes) << c.name;
        EXPECT_NE(m, 0) << c.name;
    }
}

TEST(StrictSearch, ANodeLimitEndsTheSearchAtThatCount) {
    for (std::uint64_t limit : {30'000u, 200'000u}) {
        SCOPED_TRACE(limit);
        auto engine = std::make_unique<Engine>();
        Reports reports;
        const Move m = engine->search(middlegame.sideToMove, middlegame.board,
                                      {1, MaxRootDepth, 0, limit}, {}, reports.report());
        // After the halt each node still open counts the children it calls, which return at once.
        EXPECT_GE(engine->nodes(), limit);
        EXPECT_LT(engine->nodes(), limit + 2000);
        expectCutAfterLastReport(*engine, reports, m, middlegame);
    }
}

TEST(StrictSearch, AFinishFromAnotherThreadEndsTheSearchWithTheLastCompletedMove) {
    auto engine = std::make_unique<Engine>();
    std::mutex mutex;
    std::condition_variable reported;
    Reports reports;
    const IterationReport report = [&](const IterationInfo& info) {
        std::lock_guard lock(mutex);
        reports.seen.push_back(info);
        reported.notify_all();
    };
    Move result = -1;
    std::thread worker([&] {
        result = engine->search(Red, startFull, {1, MaxRootDepth, 0, 0}, {}, report);
    });
    std::uint64_t sixDone = 0;
    {
        std::unique_lock lock(mutex);
        reported.wait(lock, [&] { return reports.seen.size() >= 6; });
        sixDone = reports.seen[5].nodes;
    }
    // Into depth 7, several times the work of all before it.
    while (engine->nodes() <= sixDone) std::this_thread::yield();
    engine->requestFinish();
    worker.join();
    expectCutAfterLastReport(*engine, reports, result, Position{startFull, Red});
}

// The halt, the poll and the limits of a cut search, and a finish request once cleared, change
// nothing in a later think; the budgeted and depth thinks never read a finish request.
TEST(StrictSearch, ACutSearchLeavesNoTraceForTheNextThink) {
    const DepthThink expected = thinkFresh(middlegame, 5);
    auto engine = std::make_unique<Engine>();
    int read = 0;
    engine->setClock([&] { return ++read > 20 ? std::int64_t{3'600'000} : 0; });
    engine->search(middlegame.sideToMove, middlegame.board, {1, MaxRootDepth, 1000, 50'000}, {});
    engine->setClock(stillClock);

    std::vector<std::string> lines;
    const ThinkPanel panel = [&](const std::string& l) { lines.push_back(l); };
    EXPECT_EQ(engine->thinkToDepth(middlegame.sideToMove, middlegame.board, 1, 5, panel),
              expected.move);
    EXPECT_EQ(engine->nodes(), expected.nodes);
    EXPECT_EQ(lines, expected.lines);

    engine->requestFinish();
    lines.clear();
    EXPECT_EQ(engine->thinkToDepth(middlegame.sideToMove, middlegame.board, 1, 5, panel),
              expected.move);
    EXPECT_EQ(lines, expected.lines);
    engine->clearFinishRequest();
    EXPECT_EQ(engine->search(middlegame.sideToMove, middlegame.board, {1, 5, 0, 0}, {}),
              expected.move);
    EXPECT_EQ(engine->nodes(), expected.nodes);
}

}  // namespace
