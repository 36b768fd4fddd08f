/*
 * Keeps a game as three parallel vectors: the played moves, the positions and the history entries.
 * The positions and history always hold one entry more than the moves, with the start first. play
 * checks a move, append extends all three vectors, and takeBack pops all three. Every public
 * change ends in tellListeners, which walks a copy of the listener list. The start that takes a
 * move list first plays the moves on a scratch game and only then moves its vectors in.
 */
#include "game/game.h"

#include <algorithm>

#include "rules/legality.h"
#include "rules/position_key.h"
#include "rules/start_layouts.h"
#include "rules/tables.h"

namespace xq {

namespace {

// Codes outside the Red and Black piece ranges are not pieces, so reset drops them from a layout.
constexpr bool isPieceCode(int p) {
    return (p >= RedKing && p <= RedPawn) || (p >= BlackKing && p <= BlackPawn);
}

}  // namespace

// Gives an empty string for a value outside the enum.
const char* describe(MoveRefusal refusal) {
    switch (refusal) {
        case MoveRefusal::None:
            return "legal";
        case MoveRefusal::GameOver:
            return "the game is over";
        case MoveRefusal::NotOnBoard:
            return "a square off the board";
        case MoveRefusal::NotOwnPiece:
            return "no piece of the side to move on the from-square";
        case MoveRefusal::AgainstPieceRule:
            return "the piece cannot move so";
        case MoveRefusal::LeavesKingAttacked:
            return "it leaves the own King attacked";
    }
    return "";
}

Game::Game() {
    start(startFull);
}

void Game::start(const Board& layout, int sideToMove) {
    reset(layout, sideToMove);
    tellListeners([&](GameListener& l) { l.gameStarted(*this); });
}

// For example, with three moves of which the second is illegal, this returns 1 and the game is
// left untouched. The scratch game has no listeners, so nobody hears about its own start or its
// moves.
int Game::start(const Board& layout, int sideToMove, const std::vector<Move>& moves) {
    // Played on a scratch game first, so that a bad record leaves this one as it was.
    Game scratch;
    scratch.reset(layout, sideToMove);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!scratch.isLegal(moves[i])) return static_cast<int>(i);
        scratch.append(moves[i]);
    }
    startSide_ = scratch.startSide_;
    moves_ = std::move(scratch.moves_);
    positions_ = std::move(scratch.positions_);
    history_ = std::move(scratch.history_);
    // A result from the previous game must not carry over to the new one.
    result_ = GameResult{};
    tellListeners([&](GameListener& l) { l.gameStarted(*this); });
    return -1;
}

// Copies only playing squares that hold piece codes. A nonzero sideToMove starts with Red and zero
// starts with Black. The history's first entry is the key of the start position.
void Game::reset(const Board& layout, int sideToMove) {
    Board board{};
    for (int s = FirstPlayingSquare; s <= LastPlayingSquare; ++s)
        if (inBoard[s] && isPieceCode(layout[s])) board[s] = layout[s];
    startSide_ = sideToMove ? Red : Black;
    moves_.clear();
    positions_.assign(1, board);
    history_.assign(1, HistoryEntry{positionKey(board, startSide_), false, false});
    result_ = GameResult{};
}

// Does not check legality; play and the record start call checkMove first. `before` refers into
// positions_, so positions_ is extended last, after `after` has been copied from it.
void Game::append(Move move) {
    const Board& before = board();
    history_.push_back(historyEntryAfter(history_.back(), before, move));
    moves_.push_back(PlayedMove{move, before[moveFrom(move)], before[moveTo(move)]});
    Board after = before;
    movePiece(after, move);
    positions_.push_back(after);
}

// The count is reset first, so a game that is over gives an empty list.
void Game::legalMoves(MoveList& list) const {
    list.count = 0;
    if (gameOver()) return;
    generateLegalMoves(sideToMove(), board(), list);
}

// The tests run in this order, and the first that fails names the refusal. For example, a move on
// an ended game is reported as GameOver even when its squares are off the board.
MoveRefusal Game::checkMove(Move move) const {
    if (gameOver()) return MoveRefusal::GameOver;
    const int from = moveFrom(move), to = moveTo(move);
    if (move < 0 || move > 0xFFFF || !inBoard[from] || !inBoard[to]) return MoveRefusal::NotOnBoard;
    const Piece piece = board()[from];
    if (piece == 0 || sideOf(piece) != sideToMove()) return MoveRefusal::NotOwnPiece;
    if (!isPseudoLegalMove(move, board())) return MoveRefusal::AgainstPieceRule;
    if (leavesKingAttacked(sideToMove(), board(), move)) return MoveRefusal::LeavesKingAttacked;
    return MoveRefusal::None;
}

MoveRefusal Game::play(Move move) {
    const MoveRefusal refusal = checkMove(move);
    if (refusal != MoveRefusal::None) return refusal;
    append(move);
    // The entry is copied before telling, so each listener sees the move's piece and capture as
    // recorded.
    const PlayedMove played = moves_.back();
    tellListeners([&](GameListener& l) { l.movePlayed(*this, played); });
    return MoveRefusal::None;
}

bool Game::takeBack() {
    if (moves_.empty()) return false;
    const PlayedMove undone = moves_.back();
    moves_.pop_back();
    positions_.pop_back();
    history_.pop_back();
    // Taking a move back also clears any result, so an ended game goes on.
    result_ = GameResult{};
    tellListeners([&](GameListener& l) { l.moveTakenBack(*this, undone); });
    return true;
}

GameResult Game::judge() const {
    const int side = sideToMove();
    // The material draw is tested only right after a capture, because only a capture can remove
    // material.
    if (!moves_.empty() && moves_.back().captured != 0 && isMaterialDraw(board()))
        return {Outcome::Draw, EndReason::MaterialDraw};
    // The side to move loses when it has no legal move: with Red to move, the result is BlackWins.
    if (hasNoLegalMove(side, board()))
        return {side == Red ? Outcome::BlackWins : Outcome::RedWins, EndReason::NoLegalMove};
    return endlessResult(judgeEndless(history_, startSide_));
}

// A result that is still ongoing is ignored, and once the game is over later results are ignored,
// so the first result stays.
void Game::end(const GameResult& result) {
    if (!result.isOver() || gameOver()) return;
    result_ = result;
    tellListeners([&](GameListener& l) { l.gameEnded(*this); });
}

// The pointers are not owned. Adding one twice is ignored, so each listener is told once per
// change.
void Game::addListener(GameListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void Game::removeListener(GameListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

template <typename Tell>
void Game::tellListeners(Tell tell) {
    // A listener may add or remove listeners while it is told; the others are told as they were.
    const std::vector<GameListener*> listeners = listeners_;
    // A listener removed during the walk is not told. One added during the walk is not in the
    // copy, so it is not told until the next change.
    for (GameListener* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            tell(*listener);
}

}  // namespace xq
