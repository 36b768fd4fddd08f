// The record "打谱框": one line in Chinese notation for every move played, written from the
// position before it, and taken off again when the move is taken back.
#pragma once

#include "game/game.h"

class QPlainTextEdit;
class QString;

namespace xq {

class MoveRecord : public GameListener {
  public:
    explicit MoveRecord(QPlainTextEdit* recordBox);

    void gameStarted(const Game& game) override;
    void movePlayed(const Game& game, const PlayedMove& played) override;
    void moveTakenBack(const Game& game, const PlayedMove& undone) override;

  private:
    // The line of the game's move `number` (1 for the first), with its line break before it.
    static QString lineFor(const Game& game, int number);
    void scrollToEnd();

    QPlainTextEdit* recordBox_;
};

}  // namespace xq
