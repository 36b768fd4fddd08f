// The game: the application's state and computer player, and its main window.
#include <QApplication>

#include "ui/desktop_identity.h"
#include "ui/game_application.h"
#include "ui/platform/qt_file_dialogs.h"
#include "ui/platform/qt_message_presenter.h"
#include "ui/platform/qt_sound_player.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    xq::applyDesktopIdentity();
    xq::QtSoundPlayer sounds;
    xq::QtMessagePresenter messages;
    xq::QtFileDialogs files;
    xq::GameApplication game(xq::WindowServices{sounds, messages, files});
    game.loadMainWindow();
    return app.exec();
}
