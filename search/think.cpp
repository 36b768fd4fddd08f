// The roots and iterative deepening: one root per side, deepened until the budget is spent, a
// mate shows up, or the deepest iteration the killer table can serve is done.
#include <algorithm>
#include <cassert>
#include <chrono>

#include "rules/king_guard.h"
#include "rules/legality.h"
#include "rules/position_key.h"
#include "search/engine.h"

namespace xq {

namespace {

std::int64_t steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A score from the mover's side above which a draw is not good enough.
constexpr int ClearlyAhead = 300;

}  // namespace

Engine::Engine() : clock_(steadyMilliseconds) {}

void Engine::setClock(MillisecondClock clock) {
    clock_ = clock ? std::move(clock) : MillisecondClock(steadyMilliseconds);
}

template <int Side>
int Engine::searchRoot(int depth) {
    assert(depth >= 1 && depth <= MaxRootDepth);
    MoveList list;
    generateMoves(Side, searchBoard, list);
    sortByHistory(list);
    const KingGuard<Side> safety(searchBoard);

    int best = Side == Red ? -MateScore : MateScore;
    for (const Move m : list) {
        if (!rootExcluded_.empty() && isRootExcluded(m)) continue;
        const int from = moveFrom(m), to = moveTo(m);
        const Piece moving = searchBoard[from];
        const Piece captured = searchBoard[to];
        searchBoard[from] = 0;
        searchBoard[to] = moving;
        if (!safety.leavesKingAttacked(searchBoard, from, to, moving, captured)) {
            const int delta = moveDelta(moving, from, to, captured);
            const std::int16_t before = evalScore;
            // The child gets the best so far as its bound and the other bound wide open, so a
            // reply that cannot beat it returns early; the root itself never cuts off.
            int score;
            if constexpr (Side == Red) {
                evalScore = static_cast<std::int16_t>(before + delta);
                score = searchMin(MateScore, best, depth - 1, 1);
            } else {
                evalScore = static_cast<std::int16_t>(before - delta);
                score = searchMax(best, -MateScore, depth - 1, 1);
            }
            evalScore = before;
            // Strictly better only: among equal scores the earlier move in the list stays.
            if (Side == Red ? score > best : score < best) {
                best = score;
                bestMove = m;
            }
        }
        searchBoard[from] = moving;
        searchBoard[to] = captured;
        if (stopSeen()) break;
    }
    if (bestMove != 0) creditHistory(bestMove, depth);
    return Side == Red ? best : -best;
}

int Engine::searchRootRed(int depth) {
    return searchRoot<Red>(depth);
}

int Engine::searchRootBlack(int depth) {
    return searchRoot<Black>(depth);
}

Move Engine::deepen(int side, const Board& gameBoard, const SearchLimits& limits,
                    const int* budgetMs, bool strict, const ThinkPanel& panel,
                    const IterationReport& report) {
    bestMove = 0;
    searchBoard = gameBoard;
    evaluateBoard();
    historyTable.fill(0);
    killerTable.fill({});
    nodeCount_.store(0, std::memory_order_relaxed);
    // requestStop sets the request before the halt, so a stop raised meanwhile is not lost.
    halted_.store(false);
    if (stopRequested()) halted_.store(true);
    nextPoll_ = NoPoll;
    findRepeatingRootMoves(side, gameBoard);
    rootExcluded_ = rootLosing_;

    // A root depth of 0 would never reach a leaf: the first iteration is at least depth 1.
    const int lastDepth = std::min(limits.lastDepth, MaxRootDepth);
    // Without a budget the clock still times the lines.
    const std::int64_t start = clock_();
    searchStart_ = start;
    deadlineMs_ = limits.deadlineMs;
    nodeLimit_ = limits.nodeLimit;
    const int firstDepth = std::max(limits.startDepth, 1);
    Move completed = 0;
    for (int depth = firstDepth; depth <= lastDepth; ++depth) {
        // A positive budget always buys the start depth: only a thread held up between the two
        // readings of the clock could find it spent already, and would leave the game without
        // a move.
        const bool guaranteed = depth == firstDepth && budgetMs && *budgetMs > 0;
        if (budgetMs && !guaranteed && clock_() - start >= *budgetMs) break;
        if (stopSeen()) return 0;
        if (strict && depth > firstDepth) {
            if (strictLimitReached()) break;
            // The first iteration runs unwatched, so that there is always a move.
            scheduleNextPoll();
        }
        int score = searchRootFor(side, depth);
        // A side clearly ahead does not settle for a draw by repetition: the iteration runs
        // again without those moves, and so do the later ones.
        const bool drawChosen =
            std::find(rootDrawing_.begin(), rootDrawing_.end(), bestMove) != rootDrawing_.end();
        if (drawChosen && score > ClearlyAhead && rootOthers_ > 0 && !stopSeen()) {
            const Move draw = bestMove;
            const int drawScore = score;
            rootExcluded_.insert(rootExcluded_.end(), rootDrawing_.begin(), rootDrawing_.end());
            rootDrawing_.clear();
            score = searchRootFor(side, depth);
            // Should every other move lose, the draw is the better result after all.
            if (score < 0) {
                bestMove = draw;
                score = drawScore;
            }
        }
        // The stop is read once more before a line is written, so none follows it.
        if (stopRequested()) return 0;
        if (stopSeen()) {
            if (!strict) return 0;
            // Halted inside the iteration: its root may have written a half-searched move.
            bestMove = completed;
            break;
        }
        completed = bestMove;
        if (panel || report) {
            const std::int64_t elapsed = clock_() - start;
            if (panel) panel(formatThinkLine(depth, score, static_cast<long>(elapsed)));
            if (report) report({depth, score, elapsed, nodes(), bestMove});
        }
        if (score > MateThreshold || score < -MateThreshold) break;
    }
    nextPoll_ = NoPoll;
    return stopRequested() ? 0 : bestMove;
}

bool Engine::strictLimitReached() const {
    return finishRequested_.load(std::memory_order_acquire) ||
           (nodeLimit_ != 0 && nodes() >= nodeLimit_) ||
           (deadlineMs_ > 0 && clock_() - searchStart_ >= deadlineMs_);
}

void Engine::pollLimits() {
    if (strictLimitReached()) {
        halted_.store(true, std::memory_order_relaxed);
        nextPoll_ = NoPoll;
        return;
    }
    scheduleNextPoll();
}

void Engine::scheduleNextPoll() {
    nextPoll_ = nodes() + PollInterval;
    // A node limit is kept to the node, not to the next poll.
    if (nodeLimit_ != 0) nextPoll_ = std::min(nextPoll_, nodeLimit_);
}

void Engine::findRepeatingRootMoves(int side, const Board& gameBoard) {
    rootLosing_.clear();
    rootDrawing_.clear();
    rootOthers_ = 0;
    if (history_.empty() || history_.back().key != positionKey(gameBoard, side)) return;
    // The side to move alternates along the history and is `side` at its end.
    const int startSide = (side + static_cast<int>(history_.size() - 1)) & 1;
    const EndlessVerdict losing = side == Red ? EndlessVerdict::RedCheckedPerpetually
                                              : EndlessVerdict::BlackCheckedPerpetually;
    MoveList legal;
    generateLegalMoves(side, gameBoard, legal);
    std::vector<HistoryEntry> extended = history_;
    extended.emplace_back();
    for (const Move m : legal) {
        extended.back() = historyEntryAfter(history_.back(), gameBoard, m);
        const EndlessVerdict verdict = judgeRepetition(extended, startSide);
        if (verdict == losing) rootLosing_.push_back(m);
        if (verdict == EndlessVerdict::RepetitionDraw) rootDrawing_.push_back(m);
    }
    rootOthers_ = legal.size() - static_cast<int>(rootLosing_.size() + rootDrawing_.size());
    // With nothing else left, even a losing move is a move.
    if (static_cast<int>(rootLosing_.size()) == legal.size()) rootLosing_.clear();
}

bool Engine::isRootExcluded(Move m) const {
    return std::find(rootExcluded_.begin(), rootExcluded_.end(), m) != rootExcluded_.end();
}

Move Engine::think(int side, int budgetMs, const Board& gameBoard, const ThinkPanel& panel,
                   int startDepth, int lastDepth) {
    return deepen(side, gameBoard, {startDepth, lastDepth}, &budgetMs, false, panel, {});
}

Move Engine::thinkToDepth(int side, const Board& gameBoard, int startDepth, int lastDepth,
                          const ThinkPanel& panel) {
    return deepen(side, gameBoard, {startDepth, lastDepth}, nullptr, false, panel, {});
}

Move Engine::search(int side, const Board& gameBoard, const SearchLimits& limits,
                    const ThinkPanel& panel, const IterationReport& report) {
    return deepen(side, gameBoard, limits, nullptr, true, panel, report);
}

}  // namespace xq
