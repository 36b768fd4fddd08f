// xiangqi-engine-screenshot-driver PROGRAM: the real game window with PROGRAM, a UCI engine, as
// Black's computer player. It opens "引擎设置", gives the sides apart, tests the program and prints
// "snap dialog X Y WIDTH HEIGHT" with the dialog's place on the screen; then it plays "电脑对局",
// the built-in engine as Red against the program, and after the program's sixth move takes the
// computer off Red so that the board, the program's name and its panel lines stand still for
// "snap game"; then "done". Its settings live in a folder of its own, never the player's. Used
// by tools/engine_screenshots.sh; not part of the game.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "game/game.h"
#include "ui/computer_player.h"
#include "ui/computer_players.h"
#include "ui/engine_dialog.h"
#include "ui/game_application.h"
#include "ui/main_window.h"
#include "ui/platform/qt_file_dialogs.h"
#include "ui/platform/qt_message_presenter.h"
#include "ui/platform/qt_sound_player.h"
#include "ui/player_chooser.h"

namespace {

constexpr int StillForSnapMs = 2500;
constexpr int ProgramMoves = 6;

void say(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

template <typename T = QAbstractButton>
T* find(QObject* parent, const char* name) {
    return parent->findChild<T*>(QString::fromUtf8(name));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: xiangqi-engine-screenshot-driver PROGRAM\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir settings;
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());

    xq::QtSoundPlayer sounds;
    xq::QtMessagePresenter messages;
    xq::QtFileDialogs files;
    xq::GameApplication application(xq::WindowServices{sounds, messages, files});
    application.loadMainWindow();
    xq::MainWindow* window = application.mainWindow();
    application.computer().capThinks(1000, 0);
    window->computerPlayers().capThinks(1000, 0);

    QTimer::singleShot(StillForSnapMs / 2, window, [&] {
        find(window, "引擎设置")->click();
        xq::EngineDialog* dialog = window->engineDialog();
        find(dialog, "分开选择")->click();
        auto* black = find<xq::PlayerChooser>(dialog, "黑方电脑");
        find(black, "UCI引擎")->click();
        auto* list = find<QComboBox>(black, "引擎程序");
        list->setCurrentIndex(list->findData(program));
        find(black, "测试引擎")->click();
        auto* state = find<QLabel>(black, "引擎状态");
        auto* poll = new QTimer(window);
        QObject::connect(poll, &QTimer::timeout, window, [&, dialog, state, poll] {
            if (!state->text().startsWith(QStringLiteral("引擎名称"))) return;
            poll->stop();
            const QRect frame = dialog->frameGeometry();
            say(QStringLiteral("snap dialog %1 %2 %3 %4")
                    .arg(frame.x())
                    .arg(frame.y())
                    .arg(frame.width())
                    .arg(frame.height()));
            QTimer::singleShot(StillForSnapMs, window, [&, dialog] {
                find(dialog, "确定")->click();
                find(window, "电脑对局")->click();
                find(window, "新建对局")->click();
            });
        });
        poll->start(50);
    });

    // Once the program has made its moves, Red waits for a person: the picture stands still.
    struct Watch : xq::GameListener {
        xq::MainWindow* window;
        void movePlayed(const xq::Game& game, const xq::PlayedMove&) override {
            if (game.moveCount() != 2 * ProgramMoves) return;
            find(window, "电脑执红")->setChecked(false);
            QTimer::singleShot(StillForSnapMs, window, [this] {
                say(QStringLiteral("snap game"));
                QTimer::singleShot(StillForSnapMs, window, [] { say(QStringLiteral("done")); });
            });
        }
    } watch;
    watch.window = window;
    application.game().addListener(&watch);
    const int code = app.exec();
    application.game().removeListener(&watch);
    return code;
}
