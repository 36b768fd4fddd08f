/*
 * Builds a key from scratch by XOR-ing the Black-to-move term with each playing square's
 * piece-code key; empty squares add nothing.
 */
#include "rules/position_key.h"

namespace xq {

PositionKey positionKey(const Board& board, int sideToMove) {
    PositionKey key = sideToMove == Black ? blackToMoveKey : 0;
    for (int square = FirstPlayingSquare; square <= LastPlayingSquare; ++square)
        key ^= pieceSquareKeys[board[square] & 31][square];
    return key;
}

}  // namespace xq
