// The list of the games in a record file, for the player to pick the one to open: Red, Black,
// event and result of each, and a mark on a game that could not be read.
#pragma once

#include <QDialog>

#include <vector>

#include "game/game_record.h"

class QTableWidget;

namespace xq {

class GamePicker : public QDialog {
    Q_OBJECT

  public:
    // `fileName` is shown in the caption. The first game that could be read is picked at first.
    GamePicker(std::vector<RecordReading> games, const QString& fileName, QWidget* parent);

    QTableWidget& table() { return *table_; }
    // The game picked in the list; the first one when none is.
    const RecordReading& chosenGame() const;

  private:
    void fillTable();

    std::vector<RecordReading> games_;
    QTableWidget* table_ = nullptr;
};

// The text of the record's result for a player: "红胜", "黑胜", "和棋", or "未完" for none.
QString resultText(const std::string& result);

}  // namespace xq
