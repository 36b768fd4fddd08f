// The board view: one sprite per piece on "棋盘", kept in step with the game, the square
// markers, the file numbers above and below the board, the players' label groups beside it, and
// turning the whole view round. It slides the piece of every move played and puts it back at
// once when a move is taken back.
#pragma once

#include <array>
#include <vector>

#include "game/game.h"
#include "rules/board.h"

class QLabel;
class QWidget;

namespace xq {

class MessagePresenter;
class SpriteBoard;

// One piece sprite on the board: its handle and the display square it stands on or is heading
// to (the square itself, or its half-turn while the view is turned round).
struct SpriteEntry {
    int sprite = 0;
    Square square = 0;
};

// Each side's name label and its two clock labels, which stand on the side where its pieces are.
struct SidePanels {
    QWidget* redName;
    QWidget* redStep;
    QWidget* redTotal;
    QWidget* blackName;
    QWidget* blackStep;
    QWidget* blackTotal;
};

class BoardView : public GameListener {
  public:
    BoardView(SpriteBoard& board, MessagePresenter& messages, SidePanels panels, QLabel* filesAbove,
              QLabel* filesBelow);

    // Black at the bottom when `flipped`; the labels beside and around the board follow.
    void setFlipped(bool flipped);
    // Gives every piece of `start` a sprite; the old sprites and markers go.
    void setUpPieces(const Board& start);
    // Replaces the markers by ones on squares a and b (0 for none).
    void showMarkers(int a, int b);
    void placeSidePanels();
    void showFileNumbers();
    // The handler of "翻转棋盘"; refused with a message while a piece slides.
    void flipBoard();

    // The sliding piece `sprite` has arrived: it goes back to the base layer and a sprite it
    // landed on goes. True when the move captured.
    bool finishMove(int sprite);

    bool viewFlipped() const { return viewFlipped_; }
    bool pieceMoving() const { return pieceMoving_; }
    Square animTargetSquare() const { return animTargetSquare_; }
    const std::vector<SpriteEntry>& spriteTable() const { return spriteTable_; }
    const std::array<int, 2>& markerSprites() const { return markerSprites_; }

    void gameStarted(const Game& game) override;
    void movePlayed(const Game& game, const PlayedMove& played) override;
    void moveTakenBack(const Game& game, const PlayedMove& undone) override;

  private:
    SpriteEntry* entryOn(int displaySquare);
    void addPieceSprite(Piece piece, int square);

    SpriteBoard& board_;
    MessagePresenter& messages_;
    SidePanels panels_;
    QLabel* filesAbove_;
    QLabel* filesBelow_;

    bool viewFlipped_ = false;              // Black at the bottom
    bool pieceMoving_ = false;              // from a played move until its sprite has arrived
    Square animTargetSquare_ = 0;           // display square where the moving piece lands
    std::vector<SpriteEntry> spriteTable_;  // one entry per piece sprite
    std::array<int, 2> markerSprites_{};    // [0] selection or from-square, [1] to-square
};

}  // namespace xq
