// A game of Xiangqi as it is played: the start position, every move with what it moved and
// captured, the position after each of them, and the result once the game has ended. Moves are
// played and taken back here only; whoever shows the game listens.
#pragma once

#include <cstddef>
#include <vector>

#include "game/game_result.h"
#include "rules/board.h"
#include "rules/movegen.h"
#include "rules/repetition.h"

namespace xq {

// One move of the game with what it takes to undo it.
struct PlayedMove {
    Move move = 0;
    Piece moved = 0;
    Piece captured = 0;  // 0 when the move took nothing
};

// Why a move is refused; None for a legal move.
enum class MoveRefusal {
    None,
    GameOver,            // the game has ended
    NotOnBoard,          // a square outside the playing area
    NotOwnPiece,         // the from-square holds no piece of the side to move
    AgainstPieceRule,    // the piece cannot move so
    LeavesKingAttacked,  // the mover's own King would stand attacked
};
const char* describe(MoveRefusal refusal);

class Game;

// Told of every change, in the order the changes happen.
class GameListener {
  public:
    virtual ~GameListener() = default;
    virtual void gameStarted(const Game&) {}
    // The move has been played: the game's board is the position after it.
    virtual void movePlayed(const Game&, const PlayedMove&) {}
    // The move has been taken back: the game's board is the position before it.
    virtual void moveTakenBack(const Game&, const PlayedMove&) {}
    virtual void gameEnded(const Game&) {}
};

class Game {
  public:
    // The full layout, Red to move.
    Game();

    // Starts afresh from `layout`: codes that are no piece are left out.
    void start(const Board& layout, int sideToMove = Red);
    // Starts afresh from `layout` with `moves` already played, as a game read from a record:
    // listeners hear only that a game started, with its whole history. When a move is not legal
    // in turn, nothing changes and its index comes back; -1 when all were played.
    int start(const Board& layout, int sideToMove, const std::vector<Move>& moves);

    const Board& board() const { return positions_.back(); }
    int sideToMove() const { return sideAfter(moves_.size()); }
    const Board& startPosition() const { return positions_.front(); }
    int startSide() const { return startSide_; }

    const std::vector<PlayedMove>& moves() const { return moves_; }
    int moveCount() const { return static_cast<int>(moves_.size()); }
    // The position after `ply` moves: 0 is the start position.
    const Board& positionAt(std::size_t ply) const { return positions_[ply]; }
    // The key of every position with what the move to it did, the start position first.
    const std::vector<HistoryEntry>& history() const { return history_; }
    // The side to move after `ply` moves.
    int sideAfter(std::size_t ply) const { return (startSide_ + static_cast<int>(ply)) & 1; }

    // The legal moves of the side to move, in generation order; none once the game is over.
    void legalMoves(MoveList& list) const;
    MoveRefusal checkMove(Move move) const;
    bool isLegal(Move move) const { return checkMove(move) == MoveRefusal::None; }

    // Plays a legal move; a refused one changes nothing and says why.
    MoveRefusal play(Move move);
    // Takes the last move back, and with it any result. False when no move was played.
    bool takeBack();

    // The end tests after the last move, in this order: a capture that leaves no attacking
    // piece draws; a side to move without a legal move loses; a position standing for the third
    // time loses for a side that gave check with every move since its first time, and else
    // draws; 120 plies without a capture draw. Ongoing when none holds.
    GameResult judge() const;
    // Ends the game with `result`, an ended one; listeners hear of it.
    void end(const GameResult& result);
    const GameResult& result() const { return result_; }
    bool gameOver() const { return result_.isOver(); }

    // Listeners are told in the order they were added.
    void addListener(GameListener* listener);
    void removeListener(GameListener* listener);

  private:
    void reset(const Board& layout, int sideToMove);
    void append(Move move);
    template <typename Tell>
    void tellListeners(Tell tell);

    int startSide_ = Red;
    std::vector<PlayedMove> moves_;
    std::vector<Board> positions_;       // the start, then one after each move
    std::vector<HistoryEntry> history_;  // one for each of positions_
    GameResult result_;
    std::vector<GameListener*> listeners_;
};

}  // namespace xq
