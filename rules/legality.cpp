/*
 * Decides whether a move is legal and whether a King stands attacked. isPseudoLegalMove checks one
 * move's shape and blockers; attackedAt scans outward from a King square for each kind of enemy
 * attacker. KingGuard calls these to tell whether a move leaves its own King attacked. isLegalMove
 * chains the move-word checks, the shape test and that King test, while generateLegalMoves filters
 * the generator's list in place.
 */
#include "rules/legality.h"

#include "rules/king_guard.h"
#include "rules/movegen.h"
#include "rules/tables.h"

namespace xq {

bool isPseudoLegalMove(Move move, const Board& board) {
    const int from = moveFrom(move);
    const int to = moveTo(move);
    const int p = board[from];
    const int q = board[to];
    if (p == 0) return false;
    // canLandOn rules out an own piece on the to-square, so any nonzero q below is an enemy.
    if (!canLandOn(p, q) || from == to) return false;
    const int kind = p & 7;
    const int d = to - from;

    if (kind == Chariot || kind == Cannon) {
        int step;
        if (sameRow(from, to))
            step = to < from ? -1 : 1;
        else if (sameColumn(from, to))
            step = to < from ? -16 : 16;
        else
            return false;
        int x = from + step;
        while (x != to && board[x] == 0) x += step;
        // The path is open: a Chariot may land or capture, a Cannon only land on an empty square.
        if (x == to) return q == 0 || kind == Chariot;
        // Something stands between, so only a Cannon capture over exactly one screen remains.
        // Example: Cannon on 52, pieces on 54 and 56, target 56: x stops at 54, steps on through
        // 55 to 56 and the move holds.
        if (q == 0 || kind != Cannon) return false;
        x += step;
        while (x != to && board[x] == 0) x += step;
        return x == to;
    }
    if (kind == Horse) {
        // A nonzero entry is the offset of the Horse's leg square, which must be empty.
        int leg = horseLegTable[d + 256];
        return leg != 0 && board[from + leg] == 0;
    }
    // A King or Advisor heading out of the palace falls through every later test to false.
    if (inPalace[to]) {
        if (kind == King) return spanTable[d + 256] == 1;
        if (kind == Advisor) return spanTable[d + 256] == 2;
    }
    // from + d / 2 is the square midway between from and to, which must be empty.
    if (kind == Elephant)
        return spanTable[d + 256] == 3 && board[from + d / 2] == 0 && inHomeHalf(to, p);
    if (p == RedPawn) {
        if (d == -16) return true;
        if ((from >> 7) != 0) return false;
        return d == -1 || d == 1;
    }
    if (p == BlackPawn) {
        if (d == 16) return true;
        return (from >> 7) == 1 && (d == -1 || d == 1);
    }
    return false;
}

int findKing(int side, const Board& board) {
    if (side) {
        for (int s : redPalaceSquares)
            if (board[s] == RedKing) return s;
    } else {
        for (int s : blackPalaceSquares)
            if (board[s] == BlackKing) return s;
    }
    return 0;
}

namespace {

// The scans outward from the King. Enemy codes: Pawn, Horse, Chariot, Cannon, King.
template <int Side>
bool attackedAt(const Piece* b, int e) {
    constexpr int pawn = Side ? BlackPawn : RedPawn;
    constexpr int horse = Side ? BlackHorse : RedHorse;
    constexpr int chariot = Side ? BlackChariot : RedChariot;
    constexpr int cannon = Side ? BlackCannon : RedCannon;
    constexpr int king = Side ? BlackKing : RedKing;
    constexpr int forward = Side ? -16 : 16;

    if (b[e + 1] == pawn || b[e - 1] == pawn || b[e + forward] == pawn) return true;

    for (int j = 0; j < 4; ++j) {
        // An occupied diagonal neighbour blocks the leg of both Horse squares behind it.
        if (b[e + advisorDeltas[j]] != 0) continue;
        if (b[e + horseCheckDeltas[j][0]] == horse || b[e + horseCheckDeltas[j][1]] == horse)
            return true;
    }

    // Along the row: right, then left, five squares each.
    for (int step : {1, -1}) {
        int x = e + step;
        int i = 0;
        // Five squares reach the edge from any palace column, e.g. from column 7 rightwards,
        // columns 8..12; margin squares hold 0, so shorter stretches run out empty.
        for (; i < 5 && b[x] == 0; ++i) x += step;
        if (i == 5) continue;
        if (b[x] == chariot) return true;
        for (++i, x += step; i < 5 && b[x] == 0; ++i) x += step;
        if (i < 5 && b[x] == cannon) return true;
    }

    // Towards the own back row: two squares.
    const int back = -forward;
    // From row 10, the back row lies two squares away; an occupied first square is a Chariot
    // itself or a Cannon's screen.
    if (b[e + back] != 0) {
        if (b[e + back] == chariot) return true;
        if (b[e + 2 * back] == cannon) return true;
    } else if (b[e + 2 * back] == chariot) {
        return true;
    }

    // Towards the enemy: nine squares.
    int x = e + forward;
    int i = 0;
    // Nine squares reach row 3 from row 12. The enemy King counts as a Chariot does on an open
    // column.
    for (; i < 9 && b[x] == 0; ++i) x += forward;
    if (i == 9) return false;
    if (b[x] == chariot || b[x] == king) return true;
    for (++i, x += forward; i < 9 && b[x] == 0; ++i) x += forward;
    return i < 9 && b[x] == cannon;
}

}  // namespace

bool isKingAttackedAt(int side, const Board& board, int king) {
    return side ? attackedAt<Red>(board.data(), king) : attackedAt<Black>(board.data(), king);
}

bool isKingAttacked(int side, const Board& board) {
    int e = findKing(side, board);
    if (e == 0) return true;
    return isKingAttackedAt(side, board, e);
}

namespace {

template <int Side>
bool moveLeavesKingAttacked(const Board& board, Move move) {
    Board scratch = board;
    return KingGuard<Side>(board).moveLeavesKingAttacked(scratch, moveFrom(move), moveTo(move));
}

// Drops the moves that leave the King of Side attacked, keeping the order of the rest.
template <int Side>
void keepLegalMoves(const Board& board, MoveList& list) {
    // One copy and one guard serve the whole list; kept moves are packed to the front in their old
    // order.
    Board scratch = board;
    const KingGuard<Side> guard(board);
    int kept = 0;
    for (Move m : list)
        if (!guard.moveLeavesKingAttacked(scratch, moveFrom(m), moveTo(m))) list.moves[kept++] = m;
    list.count = kept;
}

}  // namespace

bool isLegalMove(int side, const Board& board, Move move) {
    const int from = moveFrom(move), to = moveTo(move);
    // Rebuilding the word from its squares rejects any Move with bits set above bit 15, negatives
    // included.
    if (move != makeMove(from, to) || !inBoard[from] || !inBoard[to]) return false;
    const Piece moving = board[from];
    if (moving == 0 || sideOf(moving) != (side ? Red : Black)) return false;
    return isPseudoLegalMove(move, board) && !leavesKingAttacked(side, board, move);
}

bool leavesKingAttacked(int side, const Board& board, Move move) {
    return side ? moveLeavesKingAttacked<Red>(board, move)
                : moveLeavesKingAttacked<Black>(board, move);
}

void generateLegalMoves(int side, const Board& board, MoveList& list) {
    generateMoves(side, board, list);
    if (side)
        keepLegalMoves<Red>(board, list);
    else
        keepLegalMoves<Black>(board, list);
}

bool hasNoLegalMove(int side, const Board& board) {
    MoveList list;
    generateLegalMoves(side, board, list);
    return list.count == 0;
}

// Kinds 0..2 are King, Advisor and Elephant; any other piece on either side makes it false, and
// empty squares have kind 0.
bool isMaterialDraw(const Board& board) {
    for (int s = FirstPlayingSquare; s <= LastPlayingSquare; ++s)
        if (pieceKind(board[s]) > Elephant) return false;
    return true;
}

}  // namespace xq
