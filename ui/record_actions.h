// The record commands of "操作功能区" and their keys: "保存棋谱" (Ctrl+S), "打开棋谱" (Ctrl+O),
// "复制棋谱" (Ctrl+C) and "粘贴棋谱" (Ctrl+V). A game read from a file or the clipboard goes on
// under the set-up controls; whatever cannot be saved or read is said in the message box, and the
// game stays as it was.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_record.h"

class QWidget;

namespace xq {

class ComputerPlayer;
class FileDialogs;
class GameController;
class MessagePresenter;

class RecordActions : public GameListener {
  public:
    // `window` is the parent of the dialogs.
    RecordActions(Game& game, GameController& controller, const ComputerPlayer& computer,
                  MessagePresenter& messages, FileDialogs& files, QWidget* window);

    void save();
    void open();
    // The game as PGN text to the clipboard.
    void copy();
    // A FEN, a PGN text or a bare list of moves from the clipboard.
    void paste();
    // Ctrl+C and Ctrl+V: a focused text box has them first.
    void copyKey();
    void pasteKey();

    // The game on the board as a record, with the tags it is written with: those of the record
    // it was read from, or who plays it here and when.
    GameRecord currentRecord() const;

    // A new game, or one read from a record, forgets the tags of the record read before.
    void gameStarted(const Game&) override;
    // Once the game goes on, the result that its record gave no longer holds.
    void movePlayed(const Game&, const PlayedMove&) override { readResult_.clear(); }
    void moveTakenBack(const Game&, const PlayedMove&) override { readResult_.clear(); }

  private:
    // True when the board shows a game; says so in the message box when it does not.
    bool gameOnBoard();
    void openGameOfFile(const RecordReading& reading, const QString& fileName);
    // Goes on with the record's game; true when it stands on the board.
    bool load(const GameRecord& record);
    QString playerName(int side) const;
    std::string resultTag() const;

    Game& game_;
    GameController& controller_;
    const ComputerPlayer& computer_;
    MessagePresenter& messages_;
    FileDialogs& files_;
    QWidget* window_;
    std::vector<RecordTag> readTags_;  // of the record the game was read from; empty for none
    std::string readResult_;           // its result, while the game stands as it was read
};

}  // namespace xq
