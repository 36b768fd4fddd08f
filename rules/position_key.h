// Position keys: a 64-bit Zobrist hash of the pieces on their squares and the side to move, so
// that a repeated position is found by comparing numbers. Kept up to date move by move.
#pragma once

#include <array>
#include <cstdint>

#include "rules/board.h"

namespace xq {

using PositionKey = std::uint64_t;

namespace detail {

// splitmix64: a fixed sequence, so that keys are the same in every build and run.
constexpr std::uint64_t nextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// One number for every piece code (0..31) on every square; code 0 (empty) keeps 0 everywhere.
using PieceSquareKeys = std::array<std::array<PositionKey, 256>, 32>;

constexpr PieceSquareKeys makePieceSquareKeys() {
    PieceSquareKeys keys{};
    std::uint64_t state = 0x58A4C1E0u;
    for (int piece = 1; piece < 32; ++piece)
        for (int square = 0; square < 256; ++square) keys[piece][square] = nextRandom(state);
    return keys;
}

}  // namespace detail

inline constexpr detail::PieceSquareKeys pieceSquareKeys = detail::makePieceSquareKeys();
// Added in when Black is to move.
inline constexpr PositionKey blackToMoveKey = 0x2D358DCCAA6C78A5ull;

PositionKey positionKey(const Board& board, int sideToMove);

// The key after `move` on `board` (the position before it, whose key is `key`): the mover leaves
// its square, a captured piece goes, and the other side is to move.
inline PositionKey keyAfterMove(PositionKey key, const Board& board, Move move) {
    const int from = moveFrom(move), to = moveTo(move);
    const Piece moving = board[from];
    return key ^ pieceSquareKeys[moving & 31][from] ^ pieceSquareKeys[moving & 31][to] ^
           pieceSquareKeys[board[to] & 31][to] ^ blackToMoveKey;
}

}  // namespace xq
