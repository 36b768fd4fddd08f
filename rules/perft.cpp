#include "rules/perft.h"

#include "rules/king_guard.h"
#include "rules/movegen.h"

namespace xq {

namespace {

// Makes every legal move of Side in turn, calls visit(move) on the board after it, and takes the
// move back.
template <int Side, typename Visit>
void forEachLegalMove(Board& board, Visit&& visit) {
    MoveList list;
    generateMoves(Side, board, list);
    const KingGuard<Side> guard(board);
    for (Move m : list) {
        const int from = moveFrom(m), to = moveTo(m);
        const Piece moving = board[from];
        const Piece captured = board[to];
        board[from] = 0;
        board[to] = moving;
        if (!guard.leavesKingAttacked(board, from, to, moving, captured)) visit(m);
        board[from] = moving;
        board[to] = captured;
    }
}

// One ply from the leaves only the legal moves are counted; the guard makes a move on the board
// only when its answer needs the board after it.
template <int Side>
std::uint64_t countLegalMoves(Board& board) {
    MoveList list;
    generateMoves(Side, board, list);
    const KingGuard<Side> guard(board);
    std::uint64_t count = 0;
    for (Move m : list) count += !guard.moveLeavesKingAttacked(board, moveFrom(m), moveTo(m));
    return count;
}

template <int Side>
std::uint64_t perftFor(Board& board, int depth) {
    if (depth == 1) return countLegalMoves<Side>(board);
    std::uint64_t nodes = 0;
    forEachLegalMove<Side>(board, [&](Move) { nodes += perftFor<Side ^ 1>(board, depth - 1); });
    return nodes;
}

template <int Side>
std::vector<DivideEntry> divideFor(Board& board, int depth) {
    std::vector<DivideEntry> entries;
    forEachLegalMove<Side>(board, [&](Move m) {
        entries.push_back({m, depth == 1 ? 1 : perftFor<Side ^ 1>(board, depth - 1)});
    });
    return entries;
}

}  // namespace

std::uint64_t perft(Board& board, int side, int depth) {
    if (depth <= 0) return 1;
    return side ? perftFor<Red>(board, depth) : perftFor<Black>(board, depth);
}

std::vector<DivideEntry> divide(Board& board, int side, int depth) {
    if (depth <= 0) return {};
    return side ? divideFor<Red>(board, depth) : divideFor<Black>(board, depth);
}

}  // namespace xq
