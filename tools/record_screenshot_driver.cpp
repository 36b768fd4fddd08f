// xiangqi-record-screenshot-driver FILE: the real game window opens the record file FILE through
// "打开棋谱", as a player would whose file dialog answered FILE. With several games in the file it
// prints "snap picker" while the game picker stands over the window, picks the second game and
// opens it; then it prints "snap opened", and "done" a little later. Used by
// tools/record_screenshots.sh; not part of the game.
#include <QAbstractButton>
#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

#include "ui/game_application.h"
#include "ui/game_picker.h"
#include "ui/main_window.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/qt_message_presenter.h"
#include "ui/platform/qt_sound_player.h"

namespace {

constexpr int StillForSnapMs = 2500;

class AnsweringFileDialogs : public xq::FileDialogs {
  public:
    explicit AnsweringFileDialogs(QString path) : path_(std::move(path)) {}
    QString saveRecordPath(QWidget*) override { return {}; }
    QString openRecordPath(QWidget*) override { return path_; }
    QString enginePath(QWidget*) override { return {}; }

  private:
    QString path_;
};

void say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

QAbstractButton* button(QWidget* window, const char* name) {
    return window->findChild<QAbstractButton*>(QString::fromUtf8(name));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: xiangqi-record-screenshot-driver FILE\n");
        return 2;
    }
    xq::QtSoundPlayer sounds;
    xq::QtMessagePresenter messages;
    AnsweringFileDialogs files(QString::fromLocal8Bit(argv[1]));
    xq::GameApplication game(xq::WindowServices{sounds, messages, files});
    game.loadMainWindow();
    xq::MainWindow* window = game.mainWindow();

    auto snapOpened = [&] {
        say("snap opened");
        QTimer::singleShot(StillForSnapMs, window, [] { say("done"); });
    };
    QTimer::singleShot(StillForSnapMs / 2, window, [&] {
        // Two people, so that the opened game stands still for its picture; a game on the board
        // behind the picker, as a player would have.
        button(window, "不用电脑")->click();
        button(window, "新建对局")->click();
        button(window, "打开棋谱")->click();
        auto* picker = window->findChild<xq::GamePicker*>();
        if (!picker) return QTimer::singleShot(StillForSnapMs, window, snapOpened);
        QTimer::singleShot(StillForSnapMs, window, [&, picker] {
            say("snap picker");
            QTimer::singleShot(StillForSnapMs, window, [&, picker] {
                picker->table().selectRow(1);
                button(picker, "打开")->click();
                QTimer::singleShot(StillForSnapMs, window, snapOpened);
            });
        });
    });
    return app.exec();
}
