// xiangqi-screenshot-driver: the real game window, which sets up a game for two people by itself
// and plays a short opening at a person's pace, then prints "ready" and waits to be photographed.
// With the argument "take-back" the opening ends with a capture: it prints "snap before", then
// presses "悔棋" and prints "snap after". Used by tools/screenshot.sh and
// tools/take_back_screenshots.sh; not part of the game.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

#include "ui/game_application.h"
#include "ui/game_controller.h"
#include "ui/main_window.h"
#include "ui/platform/qt_file_dialogs.h"
#include "ui/platform/qt_message_presenter.h"
#include "ui/platform/qt_sound_player.h"
#include "ui/platform/sprite_board.h"

namespace {

// Over a second, so that every turn shows on the clocks, which count whole seconds.
constexpr int PauseBetweenMovesMs = 1600;

// 炮二平五 马８进７ 马二进三 车９平８ 车一平二 卒７进１ 兵七进一 马２进３ 马八进七
const std::vector<std::pair<int, int>> opening = {{171, 168}, {59, 90},   {203, 170},
                                                  {60, 59},   {204, 203}, {106, 122},
                                                  {150, 134}, {53, 86},   {197, 166}};

// 车１进１ 炮五进四: Red's Cannon takes the central Pawn.
const std::vector<std::pair<int, int>> endingInACapture = {{52, 68}, {168, 104}};

constexpr int StillForSnapMs = 2500;

void say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    xq::QtSoundPlayer sounds;
    xq::QtMessagePresenter messages;
    xq::QtFileDialogs files;
    xq::GameApplication game(xq::WindowServices{sounds, messages, files});
    game.loadMainWindow();
    xq::MainWindow* window = game.mainWindow();
    const bool takeBack = argc > 1 && QString::fromUtf8(argv[1]) == QStringLiteral("take-back");
    std::vector<std::pair<int, int>> moves = opening;
    if (takeBack) moves.insert(moves.end(), endingInACapture.begin(), endingInACapture.end());

    std::size_t next = 0;
    auto playNext = [&] {
        if (next < moves.size()) {
            const auto [from, to] = moves[next++];
            window->controller().performMove(from, to);
            return;
        }
        if (!takeBack) return say("ready");
        say("snap before");
        QTimer::singleShot(StillForSnapMs, window, [&] {
            window->findChild<QAbstractButton*>(QStringLiteral("悔棋"))->click();
            QTimer::singleShot(StillForSnapMs / 5, window, [] { say("snap after"); });
            QTimer::singleShot(2 * StillForSnapMs, window, [] { say("done"); });
        });
    };
    QObject::connect(&window->spriteBoard(), &xq::SpriteBoard::autoMoveStopped, window,
                     [&] { QTimer::singleShot(PauseBetweenMovesMs, window, playNext); });
    QTimer::singleShot(PauseBetweenMovesMs, window, [&] {
        // Two people: the script plays both sides, the computer none.
        window->findChild<QAbstractButton*>(QStringLiteral("不用电脑"))->click();
        window->findChild<QAbstractButton*>(QStringLiteral("新建对局"))->click();
        QTimer::singleShot(PauseBetweenMovesMs, window, playNext);
    });
    return app.exec();
}
