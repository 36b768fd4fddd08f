/*
 * Owns the game and the computer player for the whole run, and switches between two top-level
 * windows: the main window, and the replay prompt that replaces it when the main window asks for a
 * restart. The prompt's actions load a fresh main window, bring the current one forward if it
 * still exists, or quit.
 */
#include "ui/game_application.h"

#include <QCoreApplication>

#include "game/game.h"
#include "ui/computer_player.h"
#include "ui/main_window.h"
#include "ui/replay_prompt.h"

namespace xq {

GameApplication::GameApplication(WindowServices services, std::function<void()> quit)
    : services_(services),
      quit_(quit ? std::move(quit) : [] { QCoreApplication::exit(0); }),
      game_(std::make_unique<Game>()),
      computer_(std::make_unique<ComputerPlayer>()) {}

GameApplication::~GameApplication() {
    // The windows hold the game and computer player by reference, so they are deleted here, before
    // the unique_ptr members release those objects.
    delete prompt_;
    delete mainWindow_;
}

MainWindow* GameApplication::mainWindow() const {
    return mainWindow_;
}

ReplayPrompt* GameApplication::replayPrompt() const {
    return prompt_;
}

void GameApplication::loadMainWindow() {
    auto* window = new MainWindow(*game_, services_, *computer_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Queued: the window is destroyed by the prompt, never from inside its own button's click.
    connect(window, &MainWindow::restartRequested, this, &GameApplication::showReplayPrompt,
            Qt::QueuedConnection);
    mainWindow_ = window;
    window->show();
}

void GameApplication::showReplayPrompt() {
    // A second restart request while a prompt is already up does nothing.
    if (prompt_) return;
    computer_->stop();
    auto* prompt = new ReplayPrompt(ReplayPrompt::Actions{[this] { loadMainWindow(); },
                                                          [this] {
                                                              if (mainWindow_)
                                                                  mainWindow_->activateWindow();
                                                          },
                                                          quit_});
    prompt_ = prompt;
    // Shown before the main window goes, so that the program never finds itself windowless.
    prompt->show();
    // Deleting through the QPointer does nothing when the window is already gone, since the
    // pointer then reads null.
    delete mainWindow_;
}

}  // namespace xq
