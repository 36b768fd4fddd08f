// The computer player: evaluation, the alpha-beta pair, move ordering and the think.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/movegen.h"
#include "rules/repetition.h"
#include "rules/tables.h"
#include "search/ordering.h"
#include "search/think_line.h"

namespace xq {

template <int Side>
class KingGuard;

// Receives each think line, "\r\n" included. An empty function means there is no panel.
using ThinkPanel = std::function<void(const std::string& line)>;

// A monotonic millisecond clock; only differences of its readings matter.
using MillisecondClock = std::function<std::int64_t()>;

// What a completed iteration found, for a protocol rather than a panel.
struct IterationInfo {
    int depth = 0;
    int score = 0;  // from the mover's side
    std::int64_t elapsedMs = 0;
    std::uint64_t nodes = 0;
    Move bestMove = 0;
};
using IterationReport = std::function<void(const IterationInfo&)>;

// Scores are seen from Red's side. A node at ply p with no legal move scores MateScore - p
// against the side to move; evaluations stay within +-4080, so beyond +-MateThreshold is a mate.
constexpr int MateScore = 10000;
constexpr int MateThreshold = 9900;

// A node of remaining depth 1 or more reads the killer row of its ply, and the deepest such node
// of an iteration sits at ply depth - 1.
constexpr int MaxRootDepth = MaxKillerPly + 1;

// The limits of a strict search. The first iteration always completes; after it the search ends
// inside an iteration once a limit passes, with the move of the last completed one.
struct SearchLimits {
    int startDepth = 1;
    int lastDepth = MaxRootDepth;
    int deadlineMs = 0;           // from the start of the search on the engine's clock; 0: none
    std::uint64_t nodeLimit = 0;  // 0: none
};

// One engine: its own board, score and ordering tables. Engines share nothing, so several may
// live side by side; one think at a time runs on each. About 260 KB: create it on the heap.
class Engine {
  public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Time-budgeted think for `side` (1 Red, 0 Black): iterations from startDepth (to lastDepth
    // at most) while the time elapsed since the start is below budgetMs, ending early on a mate
    // score. Returns the best move of the last completed iteration, or 0 when stopped or when no
    // iteration completed. The owner clears its panel before the think; the think only appends
    // lines to it.
    Move think(int side, int budgetMs, const Board& gameBoard, const ThinkPanel& panel,
               int startDepth, int lastDepth = MaxRootDepth);
    // The same iterations from startDepth to lastDepth, with the same mate stop and no clock.
    Move thinkToDepth(int side, const Board& gameBoard, int startDepth, int lastDepth,
                      const ThinkPanel& panel);

    // The strict search: iterations end at the limits or at a finish request, inside an
    // iteration when need be. Returns the best move of the last completed iteration (0 only when
    // stopped by requestStop or when the side to move has no legal move). `report`, when given,
    // hears of each completed iteration as the panel does.
    Move search(int side, const Board& gameBoard, const SearchLimits& limits,
                const ThinkPanel& panel, const IterationReport& report = {});

    // The game's positions up to the one the next think starts from (the start first, that one
    // last), so that the root keeps to the rules on repeated positions: a move that would lose
    // at once by perpetual check is not played while another exists, nor one that draws by
    // repetition while the side stands clearly ahead. Empty (the default): no earlier positions.
    void setHistory(std::vector<HistoryEntry> history) { history_ = std::move(history); }

    // May be called from any thread at any time. The running think then ends at its next node,
    // returns 0 and writes no further line; every later think does the same until cleared.
    void requestStop() {
        stopRequested_.store(true);
        halted_.store(true);
    }
    void clearStopRequest() { stopRequested_.store(false, std::memory_order_release); }
    bool stopRequested() const { return stopRequested_.load(std::memory_order_acquire); }

    // May be called from any thread at any time: the running strict search, or the next one,
    // ends as at a passed deadline, with its last completed iteration's move. Holds until cleared.
    // The time-budgeted and depth thinks do not read it.
    void requestFinish() { finishRequested_.store(true, std::memory_order_release); }
    void clearFinishRequest() { finishRequested_.store(false, std::memory_order_release); }

    // Calls of searchMin and searchMax in the current or last think, leaves included, roots
    // not. Safe to read from another thread while a think runs.
    std::uint64_t nodes() const { return nodeCount_.load(std::memory_order_relaxed); }

    // Replaces the steady clock, for tests that decide when the budget runs out.
    void setClock(MillisecondClock clock);

    // --- The parts of the think, public for tests and tools ---

    // Sets evalScore from searchBoard.
    void evaluateBoard();
    // What the move gains for the mover's own side: the moving piece's change of square value
    // plus the value of the captured piece (0 for none) on the square where it stood.
    static int moveDelta(int moving, int from, int to, int captured) {
        return pieceSquareValues[moving][to] - pieceSquareValues[moving][from] +
               pieceSquareValues[captured][to];
    }

    // The alpha-beta pair: Black (minimising) and Red (maximising) to move on searchBoard. Both
    // take the upper bound first. Fail-soft; they leave searchBoard and evalScore as found.
    int searchMin(int beta, int alpha, int depth, int ply);
    int searchMax(int beta, int alpha, int depth, int ply);

    // The roots: every legal move searched, bestMove set to the first strictly best one. Both
    // return the score from the mover's side.
    int searchRootRed(int depth);
    int searchRootBlack(int depth);

    // Descending history counter, by the exchange procedure (not stable).
    void sortByHistory(MoveList& list) const;
    void creditHistory(Move move, int depth) { addHistoryCredit(historyTable, move, depth); }
    // Slot 1 moves to slot 2 and the move becomes slot 1.
    void recordKiller(int ply, Move move) { pushKiller(killerTable[ply], move); }
    // Slot 1 or 2 of a ply 1..50.
    Move killer(int ply, int slot) const { return killerTable[ply][slot - 1]; }

    Board searchBoard{};
    std::int16_t evalScore = 0;
    HistoryTable historyTable{};
    KillerTable killerTable{};
    Move bestMove = 0;

  private:
    template <int Side>
    int searchNode(int beta, int alpha, int depth, int ply);
    template <int Side>
    int finishFrontier(int cutBound, int best, Move bestHere, int ply,
                       const KingGuard<Side>& safety, const KillerRow& killers, MoveList& list,
                       HistoryOrder& order, int from);
    template <int Side>
    int searchRoot(int depth);
    // A budget lets a started iteration finish; strict ends one at the limits.
    Move deepen(int side, const Board& gameBoard, const SearchLimits& limits, const int* budgetMs,
                bool strict, const ThinkPanel& panel, const IterationReport& report);
    // Between iterations of a strict search: has a limit passed or a finish been asked for?
    bool strictLimitReached() const;
    // Run by the node count every PollInterval nodes of a strict search after its first
    // iteration; halts the search once strictLimitReached.
    void pollLimits();
    void scheduleNextPoll();
    // Sorts the root moves that would end the game by repetition into rootLosing_ and
    // rootDrawing_, from history_; both stay empty without a history of this position.
    void findRepeatingRootMoves(int side, const Board& gameBoard);
    bool isRootExcluded(Move m) const;
    int searchRootFor(int side, int depth) {
        return side ? searchRootRed(depth) : searchRootBlack(depth);
    }

    void countNode() { countNodes(1); }
    void countNodes(int n) {
        const std::uint64_t count =
            nodeCount_.load(std::memory_order_relaxed) + static_cast<unsigned>(n);
        nodeCount_.store(count, std::memory_order_relaxed);
        if (count >= nextPoll_) pollLimits();
    }
    // The one read of a node: set by requestStop, or by the poll of a strict search.
    bool stopSeen() const { return halted_.load(std::memory_order_relaxed); }

    std::vector<HistoryEntry> history_;
    std::vector<Move> rootLosing_;    // lose by perpetual check, never played if avoidable
    std::vector<Move> rootDrawing_;   // draw by repetition
    std::vector<Move> rootExcluded_;  // left out of the root search now
    int rootOthers_ = 0;              // legal root moves that do neither

    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> finishRequested_{false};
    // Reset at the start of every think, so that a halted search leaves no trace.
    std::atomic<bool> halted_{false};
    // The node count at which the next poll runs; never reached outside a strict search.
    std::uint64_t nextPoll_ = NoPoll;
    static constexpr std::uint64_t NoPoll = ~std::uint64_t{0};
    // About 0.2 ms of search at 20 M nodes a second: fine for a deadline, rare beside the nodes.
    static constexpr std::uint64_t PollInterval = 4096;
    std::int64_t searchStart_ = 0;
    int deadlineMs_ = 0;
    std::uint64_t nodeLimit_ = 0;
    // Written by the thinking thread only, so a plain load and store is a complete increment.
    std::atomic<std::uint64_t> nodeCount_{0};
    MillisecondClock clock_;
};

}  // namespace xq
