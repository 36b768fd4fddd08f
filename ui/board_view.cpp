#include "ui/board_view.h"

#include <QLabel>

#include <algorithm>

#include "ui/board_geometry.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/move_control.h"
#include "ui/platform/sprite_board.h"
#include "ui/sprite_templates.h"

namespace xq {

namespace {

constexpr int PanelLeft = 8, PanelWidth = 112, PanelHeight = 24;
// Tops of a player's name, step clock and total clock, for the group at the top and at the bottom.
constexpr int TopGroup[3] = {112, 144, 168};
constexpr int BottomGroup[3] = {480, 512, 536};

// Red's files in Chinese numerals from Red's right, Black's in full-width digits from Black's.
constexpr const char* RedFilesFromLeft =
    "九     八     七     六      五     四     三     二     一";
constexpr const char* RedFilesFromRight =
    "一     二     三     四      五     六     七     八     九";
constexpr const char* BlackFilesFromLeft =
    "１     ２     ３     ４      ５     ６     ７     ８     ９";
constexpr const char* BlackFilesFromRight =
    "９     ８     ７     ６      ５     ４     ３     ２     １";

// A slide advances at most this many pixels a step, one step a frame.
constexpr int SlideStepPixels = 4;
constexpr int SlideStepMs = 1;

}  // namespace

BoardView::BoardView(SpriteBoard& board, MessagePresenter& messages, SidePanels panels,
                     QLabel* filesAbove, QLabel* filesBelow)
    : board_(board),
      messages_(messages),
      panels_(panels),
      filesAbove_(filesAbove),
      filesBelow_(filesBelow) {}

void BoardView::setFlipped(bool flipped) {
    viewFlipped_ = flipped;
    placeSidePanels();
    showFileNumbers();
}

void BoardView::gameStarted(const Game& game) {
    pieceMoving_ = false;
    // A game read from a record starts with its history: its last position and last move show.
    setUpPieces(game.board());
    if (!game.moves().empty()) {
        const Move last = game.moves().back().move;
        showMarkers(moveFrom(last), moveTo(last));
    }
}

void BoardView::setUpPieces(const Board& start) {
    // The markers go with every other sprite.
    markerSprites_ = {0, 0};
    board_.destroyAllSprites();
    spriteTable_.clear();
    for (int square = 0; square < 256; ++square)
        if (start[square] != 0) addPieceSprite(start[square], square);
}

void BoardView::addPieceSprite(Piece piece, int square) {
    const char* name = pieceTemplate(piece);
    if (!name) return;  // a code without a picture is not a piece
    const int d = displaySquare(square, viewFlipped_);
    const int sprite = board_.createSprite(QString::fromUtf8(name), squareLeft(d), squareTop(d));
    const int shown = squareOfSpriteAt(board_.spriteLeft(sprite), board_.spriteTop(sprite));
    spriteTable_.push_back(SpriteEntry{sprite, static_cast<Square>(shown)});
}

void BoardView::showMarkers(int a, int b) {
    for (int& marker : markerSprites_) {
        if (marker != 0) board_.destroySprite(marker);
        marker = 0;
    }
    const QString markerTemplate = QString::fromUtf8(MarkerTemplate);
    const int squares[2] = {a & 255, b & 255};
    for (int i = 0; i < 2; ++i) {
        if (squares[i] == 0) continue;
        const int d = displaySquare(squares[i], viewFlipped_);
        markerSprites_[i] = board_.createSprite(markerTemplate, squareLeft(d), squareTop(d));
    }
}

void BoardView::placeSidePanels() {
    const bool redAtBottom = !viewFlipped_;
    const int* red = redAtBottom ? BottomGroup : TopGroup;
    const int* black = redAtBottom ? TopGroup : BottomGroup;
    QWidget* redLabels[3] = {panels_.redName, panels_.redStep, panels_.redTotal};
    QWidget* blackLabels[3] = {panels_.blackName, panels_.blackStep, panels_.blackTotal};
    for (int i = 0; i < 3; ++i) {
        moveControl(redLabels[i], PanelLeft, red[i], PanelWidth, PanelHeight);
        moveControl(blackLabels[i], PanelLeft, black[i], PanelWidth, PanelHeight);
    }
}

void BoardView::showFileNumbers() {
    const bool redAtBottom = !viewFlipped_;
    filesAbove_->setText(QString::fromUtf8(redAtBottom ? BlackFilesFromLeft : RedFilesFromRight));
    filesBelow_->setText(QString::fromUtf8(redAtBottom ? RedFilesFromLeft : BlackFilesFromRight));
}

void BoardView::flipBoard() {
    if (pieceMoving_) {
        messages_.showMessage(QStringLiteral("正在走子，无法翻转！"));
        return;
    }
    viewFlipped_ = !viewFlipped_;
    showMarkers(0, 0);
    for (SpriteEntry& entry : spriteTable_) {
        entry.square = static_cast<Square>(flipSquare(entry.square));
        board_.setSpritePosition(entry.sprite, squareLeft(entry.square), squareTop(entry.square));
    }
    showFileNumbers();
    placeSidePanels();
}

void BoardView::movePlayed(const Game&, const PlayedMove& played) {
    const int from = moveFrom(played.move), to = moveTo(played.move);
    showMarkers(from, to);
    // Presses are refused from here until the piece has arrived.
    pieceMoving_ = true;

    // The sprite on the from-square slides to the destination, over the others.
    const int fromShown = displaySquare(from, viewFlipped_) & 255;
    const int toShown = displaySquare(to, viewFlipped_) & 255;
    animTargetSquare_ = static_cast<Square>(toShown);
    int sprite = 0;
    if (SpriteEntry* entry = entryOn(fromShown)) {
        sprite = entry->sprite;
        entry->square = static_cast<Square>(toShown);
    }
    const int path[3] = {0, (toShown % 16 - fromShown % 16) * CellSize,
                         (toShown / 16 - fromShown / 16) * CellSize};
    board_.setSpriteLayer(sprite, 1);
    board_.startAutoMove(sprite, SlideStepPixels, SlideStepMs, path);
}

bool BoardView::finishMove(int sprite) {
    pieceMoving_ = false;
    board_.setSpriteLayer(sprite, 0);
    // A sprite other than the arrived one standing on the target was captured.
    auto captured = std::find_if(
        spriteTable_.begin(), spriteTable_.end(),
        [&](const SpriteEntry& e) { return e.square == animTargetSquare_ && e.sprite != sprite; });
    if (captured == spriteTable_.end()) return false;
    board_.destroySprite(captured->sprite);
    spriteTable_.erase(captured);
    return true;
}

void BoardView::moveTakenBack(const Game& game, const PlayedMove& undone) {
    // A take-back comes only between moves, so every sprite stands where its piece is.
    const int from = moveFrom(undone.move), to = moveTo(undone.move);
    const int fromShown = displaySquare(from, viewFlipped_);
    if (SpriteEntry* entry = entryOn(displaySquare(to, viewFlipped_))) {
        entry->square = static_cast<Square>(fromShown);
        board_.setSpritePosition(entry->sprite, squareLeft(fromShown), squareTop(fromShown));
    }
    if (undone.captured != 0) addPieceSprite(undone.captured, to);

    if (game.moves().empty()) {
        showMarkers(0, 0);
    } else {
        const Move last = game.moves().back().move;
        showMarkers(moveFrom(last), moveTo(last));
    }
}

SpriteEntry* BoardView::entryOn(int displaySquare) {
    for (SpriteEntry& entry : spriteTable_)
        if (entry.square == displaySquare) return &entry;
    return nullptr;
}

}  // namespace xq
