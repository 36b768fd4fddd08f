// Reading an engine's output: lines out of arbitrary reads, and info lines as values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/line_buffer.h"
#include "engine/uci_info.h"

namespace xq {
namespace {

using Lines = std::vector<std::string>;

// Pieces join across calls, a trailing "\r" and blank or space-only lines are dropped, and the
// unfinished "ready" is held until the next call's "ok\r\n" completes it as "readyok".
TEST(LineBuffer, JoinsPiecesAndDropsLineEndsAndBlankLines) {
    LineBuffer buffer;
    EXPECT_EQ(buffer.add("id na"), Lines{});
    EXPECT_EQ(buffer.add("me Fake\r"), Lines{});
    EXPECT_EQ(buffer.add("\n\r\n\n  \nuciok\nready"), (Lines{"id name Fake", "uciok"}));
    EXPECT_EQ(buffer.add("ok\r\n"), Lines{"readyok"});
}

TEST(LineBuffer, DropsAnOverlongLineAndKeepsTheNext) {
    LineBuffer buffer;
    // Each chunk is a third of MaxLineLength plus one, so four chunks and the final "x" exceed the
    // limit; the line is discarded when its newline arrives, and "bestmove h2e2" after it still
    // comes through.
    const std::string chunk(LineBuffer::MaxLineLength / 3 + 1, 'x');
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer.add(chunk), Lines{});
    EXPECT_EQ(buffer.add("x\nbestmove h2e2\n"), Lines{"bestmove h2e2"});
    // A line just under the limit is kept.
    const std::string longest(LineBuffer::MaxLineLength, 'y');
    EXPECT_EQ(buffer.add(longest + "\n"), Lines{longest});
}

TEST(InfoLine, ReadsTheFieldsOfAScoredLine) {
    struct Row {
        const char* line;
        UciDialect dialect;
        EngineInfo info;
    };
    // Both dialects must read to this move: "h3e3" counting ranks from 1 and "h2e2" counting from
    // 0 name the same squares.
    const Move h2e2 = makeMove(squareAt(10, 11), squareAt(10, 8));
    // Expected values follow the field order depth, mate flag, score, time, nodes, first move; -1
    // marks absent time or nodes, 0 an absent or unreadable move.
    const Row rows[] = {
        {"info depth 9 seldepth 13 multipv 1 score cp 14 nodes 20125 nps 195388 tbhits 0 "
         "time 103 pv h3e3 b10c8",
         UciDialect::RanksFromOne,
         {9, false, 14, 103, 20125, h2e2}},
        {"info depth 12 score mate -3 time 5 nodes 494 pv h2e2",
         UciDialect::RanksFromZero,
         {12, true, -3, 5, 494, h2e2}},
        // No time, nodes or pv: still a report.
        {"info depth 1 score cp -250", UciDialect::RanksFromZero, {1, false, -250, -1, -1, 0}},
        // A pv move that cannot be read leaves the move out, not the line.
        {"info  depth 3\tscore cp 7 pv zz99", UciDialect::RanksFromZero, {3, false, 7, -1, -1, 0}},
    };
    for (const Row& row : rows) {
        const std::optional<EngineInfo> info = readInfoLine(row.line, row.dialect);
        ASSERT_TRUE(info) << row.line;
        EXPECT_EQ(*info, row.info) << row.line;
    }
}

// Each line lacks a plain report: a bound, no score or depth, a second multipv line, a string, an
// unreadable number, a wdl score, or not an info line at all.
TEST(InfoLine, LeavesOutLinesThatAreNoCompleteReport) {
    const char* const lines[] = {
        "info depth 10 score cp 30 lowerbound nodes 100 pv h2e2",
        "info depth 10 score cp 30 upperbound nodes 100 pv h2e2",
        "info depth 10 currmove h2e2 currmovenumber 1",
        "info depth 10 seldepth 12 multipv 2 score cp 5 pv b0c2",
        "info nodes 5000 nps 100000 hashfull 3",
        "info depth 10 nodes 5000",
        "info score cp 5 pv h2e2",
        "info string depth 5 score cp 3",
        "info depth x score cp 3",
        "info depth 4 score cp",
        "info depth 4 score wdl 500 300 200",
        "bestmove h2e2",
        "",
    };
    for (const char* line : lines)
        EXPECT_FALSE(readInfoLine(line, UciDialect::RanksFromZero)) << line;
}

}  // namespace
}  // namespace xq
