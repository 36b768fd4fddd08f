#include "ui/computer_player.h"

#include <algorithm>

#include "game/game.h"
#include "search/engine.h"

namespace xq {

ComputerPlayer::ComputerPlayer(TimeKeeping timeKeeping)
    : timeKeeping_(timeKeeping), engine_(std::make_unique<Engine>()) {}

ComputerPlayer::~ComputerPlayer() {
    stop();
}

void ComputerPlayer::setLevel(const Level& level) {
    level_ = level;
    levelName_ = QString::fromUtf8(level.name);
    levelTimeMs_ = level.timeMs;
    levelStartDepth_ = level.startDepth;
}

bool ComputerPlayer::startThink(const Board& board, int side, ThinkOutput output,
                                std::vector<HistoryEntry> history) {
    if (worker_.hasJob()) return false;

    // Everything the think needs, taken now: the game may change once its move is in.
    int budgetMs = levelTimeMs_;
    int startDepth = levelStartDepth_ & 255;
    if (budgetCapMs_ > 0) budgetMs = std::min(budgetMs, budgetCapMs_);
    if (startDepthCap_ > 0) startDepth = std::min(startDepth, startDepthCap_);

    if (++currentThink_ == 0) ++currentThink_;  // 0 stands for "no think"
    const unsigned think = currentThink_;
    output_ = std::move(output);

    // The job touches only the engine, its own copies and the worker's hand-over.
    Engine* engine = engine_.get();
    WorkerThread* worker = &worker_;
    const bool strict = timeKeeping_ == TimeKeeping::Strict;
    const bool started = worker_.start([this, engine, worker, think, side, budgetMs, startDepth,
                                        strict, board, history = std::move(history)]() mutable {
        engine->setHistory(std::move(history));
        const ThinkPanel panel = [this, worker, think](const std::string& line) {
            worker->post([this, think, line] {
                if (think == currentThink_ && output_.showLine) output_.showLine(line);
            });
        };
        const Move move =
            strict ? engine->search(side, board, SearchLimits{startDepth, MaxRootDepth, budgetMs},
                                    panel)
                   : engine->think(side, budgetMs, board, panel, startDepth);
        worker->post([this, think, move] { finish(think, move); });
    });
    if (!started) return false;
    thinkThread_ = static_cast<int>(think);
    return true;
}

bool ComputerPlayer::startThink(const Game& game, ThinkOutput output) {
    return startThink(game.board(), game.sideToMove(), std::move(output), game.history());
}

void ComputerPlayer::setClock(std::function<std::int64_t()> clock) {
    engine_->setClock(std::move(clock));
}

void ComputerPlayer::finish(unsigned think, Move move) {
    if (think != currentThink_) return;
    worker_.join();  // its last act was to post this call
    // The turn of the think ends with its move; without one the computer does not move.
    thinkThread_ = 0;
    if (move != 0 && output_.moveChosen) output_.moveChosen(move);
}

void ComputerPlayer::stop() {
    engine_->requestStop();
    worker_.join();
    engine_->clearStopRequest();
    if (++currentThink_ == 0) ++currentThink_;
    thinkThread_ = 0;
}

}  // namespace xq
