// A real main window over its own game, with sounds and messages recorded instead of played and
// shown.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "game/game.h"
#include "ui/board_view.h"
#include "ui/clocks.h"
#include "ui/computer_player.h"
#include "ui/game_controller.h"
#include "ui/main_window.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/period_timer.h"
#include "ui/platform/sound_player.h"
#include "ui/platform/sprite_board.h"

namespace xq::testing {

// Keeps every requested sound in order, so a test can check what was played, for example with
// played.back().
class RecordingSoundPlayer : public SoundPlayer {
  public:
    void playSound(Sound sound) override { played.push_back(sound); }
    std::vector<Sound> played;
};

// Keeps every message in order instead of opening a box, so a test never blocks on one.
class RecordingMessagePresenter : public MessagePresenter {
  public:
    void showMessage(const QString& text) override { shown.push_back(text); }
    std::vector<QString> shown;
};

// The player's answer to the file dialogs, given by the test: a path, or empty for a cancel.
class AnsweringFileDialogs : public FileDialogs {
  public:
    // All three dialogs give the same answer, and asked counts calls from any of them.
    QString saveRecordPath(QWidget*) override { return ask(); }
    QString openRecordPath(QWidget*) override { return ask(); }
    QString enginePath(QWidget*) override { return ask(); }
    QString answer;
    int asked = 0;

  private:
    QString ask() {
        ++asked;
        return answer;
    }
};

// Members are built in their declaration order, so game, sounds, messages, files and computer all
// exist before window's constructor receives them; window must stay the last member.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest() : window(game, WindowServices{sounds, messages, files}, computer) {
        // Shown so that visibility checks and simulated clicks behave as they would on screen.
        window.show();
    }

    template <typename T = QWidget>
    T* control(const char* name) {
        // findChild returns null when no child has this name and type; the callers use the result
        // without a check.
        return window.findChild<T*>(QString::fromUtf8(name));
    }
    QString labelText(const char* name) { return control<QLabel>(name)->text(); }
    SpriteBoard& board() { return window.spriteBoard(); }
    BoardView& view() { return window.boardView(); }
    GameController& controller() { return window.controller(); }
    Clocks& clocks() { return window.clocks(); }
    PeriodTimer* timer(const char* name) { return window.clockTimer(name); }

    void pressNewGame() { QTest::mouseClick(control<QAbstractButton>("新建对局"), Qt::LeftButton); }
    void pressFlip() { QTest::mouseClick(control<QAbstractButton>("翻转按钮"), Qt::LeftButton); }

    // Performs a move and lets its sprite arrive without waiting for the slide.
    void playMove(int from, int to) {
        // The spy is made before the move, so an arrival delivered at any later point is counted.
        QSignalSpy arrived(&board(), &SpriteBoard::autoMoveStopped);
        controller().performMove(from, to);
        // Ends the slide at once, but the arrival is emitted later from the event loop, so the
        // count may still be 0; wait then runs the loop for up to 1000 ms. A failing ASSERT here
        // returns only from playMove, not from the test.
        board().finishRunningMoves();
        ASSERT_TRUE(arrived.count() == 1 || arrived.wait(1000));
    }

    Game game;
    RecordingSoundPlayer sounds;
    RecordingMessagePresenter messages;
    AnsweringFileDialogs files;
    ComputerPlayer computer;
    MainWindow window;
};

}  // namespace xq::testing
