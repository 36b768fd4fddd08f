#include "rules/repetition.h"

#include "rules/legality.h"

namespace xq {

HistoryEntry historyEntryAfter(const HistoryEntry& before, const Board& board, Move move) {
    const int mover = sideOf(board[moveFrom(move)]);
    Board after = board;
    movePiece(after, move);
    return {keyAfterMove(before.key, board, move), isKingAttacked(1 - mover, after),
            board[moveTo(move)] != 0};
}

EndlessVerdict judgeRepetition(std::span<const HistoryEntry> history, int startSide) {
    if (history.empty()) return EndlessVerdict::None;
    const std::size_t last = history.size() - 1;
    const PositionKey key = history[last].key;
    // A capture cannot be undone, so no position before the last one repeats after it; the
    // side to move is part of the key, so only every other position can match.
    std::size_t first = last;
    int occurrences = 1;
    for (std::size_t i = last; i >= 2 && !history[i].captured; i -= 2) {
        if (history[i - 1].captured) break;
        if (history[i - 2].key == key) {
            first = i - 2;
            ++occurrences;
        }
    }
    if (occurrences < 3) return EndlessVerdict::None;

    // Whether every move of each side since the first occurrence gave check.
    bool alwaysChecked[2] = {true, true};
    for (std::size_t ply = first + 1; ply <= last; ++ply) {
        const int mover = (startSide + static_cast<int>(ply) - 1) & 1;
        if (!history[ply].gaveCheck) alwaysChecked[mover] = false;
    }
    if (alwaysChecked[Red] && !alwaysChecked[Black]) return EndlessVerdict::RedCheckedPerpetually;
    if (alwaysChecked[Black] && !alwaysChecked[Red]) return EndlessVerdict::BlackCheckedPerpetually;
    return EndlessVerdict::RepetitionDraw;
}

EndlessVerdict judgeEndless(std::span<const HistoryEntry> history, int startSide) {
    const EndlessVerdict repetition = judgeRepetition(history, startSide);
    if (repetition != EndlessVerdict::None) return repetition;
    int quietPlies = 0;
    for (std::size_t i = history.size(); i-- > 1 && !history[i].captured;)
        if (++quietPlies >= MoveLimitPlies) return EndlessVerdict::MoveLimitDraw;
    return EndlessVerdict::None;
}

}  // namespace xq
