/*
 * Lists the pseudo-legal moves of one side: every move its pieces' movement rules allow onto a
 * playing square that is empty or holds an enemy, with no test of the own King. generateMoves
 * picks the instance of generateFor for the side, which finds that side's pieces eight squares at
 * a time through loadEightSquares and writes each move straight into the list's array, setting the
 * count once at the end. Moves come out ordered by from-square, lowest first.
 */
#include "rules/movegen.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "rules/tables.h"

namespace xq {

namespace {

// Words of eight squares from 48 up to 207 cover the playing squares 52..204; the margin squares
// in them are always empty.
constexpr int FirstScanSquare = 48;
constexpr int EndScanSquare = 208;
static_assert(FirstScanSquare <= FirstPlayingSquare && LastPlayingSquare < EndScanSquare &&
              (EndScanSquare - FirstScanSquare) % 8 == 0 && EndScanSquare <= 256);
// Multiplying a one-byte flag by this puts that flag in every byte, so one AND keeps exactly the
// own pieces among eight squares.
constexpr std::uint64_t EveryByte = 0x0101010101010101ULL;

// Eight squares as one word, the lowest square in the lowest byte, so that counting trailing
// zero bits walks the squares upwards.
inline std::uint64_t loadEightSquares(const Piece* squares) {
    // On a little-endian machine memory order already puts the lowest square in the lowest byte.
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word;
        std::memcpy(&word, squares, sizeof word);
        return word;
    } else {
        std::uint64_t word = 0;
        // Walking from the highest square down shifts each earlier byte upwards, leaving
        // squares[0] in the lowest byte.
        for (int i = 7; i >= 0; --i) word = (word << 8) | squares[i];
        return word;
    }
}

template <int Side>
void generateFor(const Board& board, MoveList& list) {
    const Piece* b = board.data();
    Move* out = list.moves;
    int n = 0;
    auto add = [&](int s, int t) { out[n++] = makeMove(s, t); };
    // A target is open to a piece of this side when it is empty or holds an enemy.
    constexpr int ownFlag = Side ? RedFlag : BlackFlag;
    auto open = [&](int t) { return (b[t] & ownFlag) == 0; };

    // The squares of the own pieces in increasing order, found a word of eight squares at a time.
    for (int base = FirstScanSquare; base < EndScanSquare; base += 8) {
        std::uint64_t own = loadEightSquares(b + base) & (ownFlag * EveryByte);
        for (; own != 0; own &= own - 1) {
            // Each masked byte holds at most the one flag bit, so the trailing-zero count divided
            // by eight is the byte index: a flag in byte 3 counts 24 to 31, and shifting by three
            // gives 3. The loop's own &= own - 1 then clears that bit for the next piece.
            const int s = base + (std::countr_zero(own) >> 3);
            const int p = b[s];
            if (Side == Red && p == RedPawn) {
                int t = s - 16;
                if (inBoard[t] && open(t)) add(s, t);
                // s >> 7 is 0 on rows 0..7, so a Red Pawn, which advances to lower rows, steps
                // sideways only on rows 3..7.
                if ((s >> 7) == 0) {
                    if (inBoard[s - 1] && open(s - 1)) add(s, s - 1);
                    if (inBoard[s + 1] && open(s + 1)) add(s, s + 1);
                }
                continue;
            }
            if (Side == Black && p == BlackPawn) {
                int t = s + 16;
                if (inBoard[t] && open(t)) add(s, t);
                // Black Pawns advance to higher rows and step sideways only on rows 8..12, where s
                // >> 7 is 1.
                if ((s >> 7) == 1) {
                    if (inBoard[s - 1] && open(s - 1)) add(s, s - 1);
                    if (inBoard[s + 1] && open(s + 1)) add(s, s + 1);
                }
                continue;
            }
            switch (pieceKind(p)) {
                case Chariot:
                    // Each line is followed past empty squares, and the first piece met ends it,
                    // added only when it is an enemy.
                    for (int d : kingDeltas) {
                        int t = s + d;
                        while (inBoard[t]) {
                            if (b[t] == 0) {
                                add(s, t);
                                t += d;
                                continue;
                            }
                            if (open(t)) add(s, t);
                            break;
                        }
                    }
                    break;
                case Horse:
                    for (int j = 0; j < 4; ++j) {
                        // A piece on the orthogonal leg square blocks both Horse moves of that
                        // row.
                        if (b[s + kingDeltas[j]] != 0) continue;
                        for (int e : horseDeltas[j]) {
                            int t = s + e;
                            if (inBoard[t] && open(t)) add(s, t);
                        }
                    }
                    break;
                case Cannon:
                    for (int d : kingDeltas) {
                        int t = s + d;
                        // Slide over empty squares, then look past the first piece (the screen).
                        while (inBoard[t] && b[t] == 0) {
                            add(s, t);
                            t += d;
                        }
                        // No screen before the edge, so this direction has no capture; otherwise t
                        // is the screen and is stepped over.
                        if (!inBoard[t]) continue;
                        t += d;
                        // Only the first piece past the screen can be taken; an own piece there
                        // ends the direction with nothing added.
                        while (inBoard[t]) {
                            if (b[t] != 0) {
                                if (open(t)) add(s, t);
                                break;
                            }
                            t += d;
                        }
                    }
                    break;
                case Elephant:
                    for (int e : elephantDeltas) {
                        int t = s + e;
                        // The middle square s + e / 2 must be empty, e.g. e = -34 checks s - 17,
                        // and the target must pass inHomeHalf for this piece.
                        if (inBoard[t] && b[s + e / 2] == 0 && open(t) && inHomeHalf(t, p))
                            add(s, t);
                    }
                    break;
                case Advisor:
                    for (int d : advisorDeltas) {
                        int t = s + d;
                        // Advisor and King steps must land inside a palace.
                        if (inPalace[t] && open(t)) add(s, t);
                    }
                    break;
                case King:
                    for (int d : kingDeltas) {
                        int t = s + d;
                        if (inPalace[t] && open(t)) add(s, t);
                    }
                    break;
                default:
                    break;
            }
        }
    }
    assert(n <= MoveList::Capacity);
    list.count = n;
}

}  // namespace

// Any non-zero side is Red; each branch runs the generateFor fixed for that side at compile time.
void generateMoves(int side, const Board& board, MoveList& moveList) {
    if (side)
        generateFor<Red>(board, moveList);
    else
        generateFor<Black>(board, moveList);
}

}  // namespace xq
