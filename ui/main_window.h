// The main window: the board, the set-up controls, the clocks, the move record and the thinking
// panel, with the parts of the game that work on them. The game it shows belongs to the
// application and outlives the window; the board view, the record and the clocks listen to it
// while the window lives.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/platform/window_services.h"

class QLabel;
class QPlainTextEdit;

namespace xq {

class BoardView;
class Clocks;
class ComputerPlayer;
class ComputerPlayers;
class EngineDialog;
class Game;
class GameController;
class GameListener;
class MoveRecord;
class PeriodTimer;
class RecordActions;
class SpriteBoard;

class MainWindow : public QWidget {
    Q_OBJECT

  public:
    // The computer player, like the game, belongs to the application and serves each window
    // in turn.
    MainWindow(Game& game, WindowServices services, ComputerPlayer& computer,
               QWidget* parent = nullptr);
    // Ends a running think before anything of the window goes.
    ~MainWindow() override;

    SpriteBoard& spriteBoard() { return *board_; }
    BoardView& boardView() { return *view_; }
    MoveRecord& moveRecord() { return *record_; }
    Clocks& clocks() { return *clocks_; }
    GameController& controller() { return *controller_; }
    RecordActions& recordActions() { return *records_; }
    ComputerPlayers& computerPlayers() { return *players_; }
    // "引擎设置": the dialog, open beside the window until it is closed; null when it is not.
    EngineDialog* engineDialog() const;
    void openEngineDialog();
    PeriodTimer* clockTimer(const char* name) const;

  signals:
    // "重开" was pressed: the application puts the replay prompt in place of this window.
    void restartRequested();

  protected:
    // Closing the window ends a running think at once, before the window is destroyed.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void registerSpriteTemplates();
    void onCreated();
    void connectRecordCommands();
    std::vector<GameListener*> listeners() const;
    template <typename T>
    T* control(const char* name) const;

    Game& game_;
    WindowServices services_;
    ComputerPlayer& computer_;
    SpriteBoard* board_ = nullptr;
    std::unique_ptr<BoardView> view_;
    std::unique_ptr<MoveRecord> record_;
    std::unique_ptr<Clocks> clocks_;
    std::unique_ptr<ComputerPlayers> players_;
    std::unique_ptr<GameController> controller_;
    std::unique_ptr<RecordActions> records_;
    QPointer<EngineDialog> engineDialog_;  // null once it has gone
};

}  // namespace xq
