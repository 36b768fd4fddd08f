// The single-move rule test, the King-attacked test and the game-end tests built on them.
#pragma once

#include "rules/board.h"
#include "rules/movegen.h"

namespace xq {

// May the piece on the move's from-square make this move under its own movement rule? Both
// squares must be playing squares. Ignores whose turn it is and whether a King is left attacked.
bool isPseudoLegalMove(Move move, const Board& board);

// Is the King of `side` (non-zero Red, 0 Black) attacked, or missing from its palace? Two Kings
// facing each other on an open column count as an attack.
bool isKingAttacked(int side, const Board& board);

// The square of the King of `side` within its palace, or 0 when it is not there.
int findKing(int side, const Board& board);

// isKingAttacked for a King known to stand on `king`.
bool isKingAttackedAt(int side, const Board& board, int king);

// May `side` (non-zero Red, 0 Black) play `move` here? Its own piece must stand on the from-square,
// the piece's rule must allow the move to a playing square, and the mover's King must not be left
// attacked (Kings facing on an open column included). For one move at a time, outside searches.
bool isLegalMove(int side, const Board& board, Move move);

// Would a move that its piece's rule allows leave the King of `side` attacked?
bool leavesKingAttacked(int side, const Board& board, Move move);

// The generated moves of `side` that do not leave its own King attacked, in generation order.
void generateLegalMoves(int side, const Board& board, MoveList& list);

// True when every generated move of `side` leaves its own King attacked (mate or stalemate).
bool hasNoLegalMove(int side, const Board& board);

// True when no Horse, Chariot, Cannon or Pawn is left on the board.
bool isMaterialDraw(const Board& board);

}  // namespace xq
