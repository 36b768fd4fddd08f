// How long a player waits for the computer's move in the window, at each level, with the
// built-in engine as designed (a started depth runs to its end) and on strict time (the level's
// time is a deadline): from the start of the turn to the move on the board, through the window's
// computer players, over the middlegames of bench/think_waits.sh. Runs for many minutes: by
// hand, not in ./test.
//   build/bin/window_waits [POSITIONS]      # the first POSITIONS middlegames (default all ten)
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/game.h"
#include "rules/fen.h"
#include "ui/computer_player.h"
#include "ui/computer_players.h"
#include "ui/game_controller.h"
#include "ui/levels.h"
#include "ui/main_window.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/sound_player.h"

namespace {

using namespace xq;

// Middlegames reached after 10 to 18 plies of common openings, as in bench/think_waits.sh.
constexpr std::array<const char*, 10> middlegames{
    "1r1akabn1/9/c1n1b3c/p1p1p3p/6p2/1CP6/P3P1P1P/2N1C1N2/9/1RBAKAB2 w",
    "r2akabr1/9/1Rn1b1n2/p1p1p3p/7c1/6p2/P1P1P3P/2N1C1NC1/9/2BAKABR1 b",
    "r1bakabr1/9/2n3nc1/p1p1p3p/9/6B2/PcP1P3P/1CN3NC1/9/1R1AKABR1 b",
    "1r1akab1r/3n5/c3b1c1n/p1p1p1p1p/9/6PR1/P1P1P3P/1CN1C1N2/9/1RBAKAB2 b",
    "1rbakabr1/9/2n1c1nc1/pC2p3p/2p3p2/6PR1/P1P1P3P/2N3N1C/9/1RBAKAB2 b",
    "1rbakabr1/9/2n1c1n2/p3p1p1p/1cp6/6PR1/P1P1P3P/C1N1C1N2/9/1RBAKAB2 b",
    "1r1akabr1/9/c1n1b1n1c/pC2p1R1p/2p6/6P2/P1P1P3P/2N1C1N2/9/1RBAKAB2 b",
    "r1bakabr1/9/2n3nc1/p1p1p3p/6p2/9/PcP1P1P1P/2NC2NC1/9/1RBAKABR1 w",
    "2bakabr1/r8/1cn1c1n2/p3p1p1p/2p6/6P2/P1P1P3P/1CN1C1N2/5R3/2BAKABR1 b",
    "1rbakabr1/9/c1n3nc1/p1p1p3p/6p2/2P6/P3P1P1P/1CN1B2CN/9/1R1AKABR1 w",
};

class Silent : public SoundPlayer, public MessagePresenter, public FileDialogs {
  public:
    void playSound(Sound) override {}
    void showMessage(const QString&) override {}
    QString saveRecordPath(QWidget*) override { return {}; }
    QString openRecordPath(QWidget*) override { return {}; }
    QString enginePath(QWidget*) override { return {}; }
};

// Ends the wait at the first move played.
class FirstMove : public GameListener {
  public:
    explicit FirstMove(QEventLoop& loop) : loop_(loop) {}
    void movePlayed(const Game&, const PlayedMove&) override { loop_.quit(); }

  private:
    QEventLoop& loop_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 10) : 10;
    Silent silent;
    Game game;
    ComputerPlayer computer;
    MainWindow window(game, WindowServices{silent, silent, silent}, computer);
    window.findChild<QAbstractButton*>(QStringLiteral("电脑对局"))->setChecked(true);

    std::printf("%-6s %-10s %7s %7s %8s\n", "level", "mode", "budget", "median", "longest");
    const struct {
        const char* name;
        PlayerKind kind;
    } modes[] = {{"as-designed", PlayerKind::BuiltIn}, {"strict", PlayerKind::BuiltInStrict}};
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        window.controller().applyLevel(level);
        for (const auto& mode : modes) {
            const PlayerChoice choice{mode.kind, {}, UciDialect::Auto};
            window.computerPlayers().setSettings({choice, choice});
            std::vector<qint64> waits;
            for (int i = 0; i < count; ++i) {
                const Position position = parseFen(middlegames[i]).position;
                QEventLoop loop;
                FirstMove firstMove(loop);
                game.addListener(&firstMove);
                QElapsedTimer wait;
                wait.start();
                window.controller().continueRecordedGame(position.board, position.sideToMove, {});
                loop.exec();
                waits.push_back(wait.elapsed());
                game.removeListener(&firstMove);
                window.computerPlayers().stop();
            }
            std::sort(waits.begin(), waits.end());
            std::printf("%-6s %-10s %7d %7lld %8lld\n", levels[level].name, mode.name,
                        levels[level].timeMs, static_cast<long long>(waits[waits.size() / 2]),
                        static_cast<long long>(waits.back()));
            std::fflush(stdout);
        }
    }
    return 0;
}
