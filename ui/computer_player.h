// The computer's side of the game: one think at a time on a worker thread, over the engine's own
// state, at the playing strength chosen last. Everything here runs on the GUI thread. The think
// reads nothing of the game while it runs: it gets its own copy of the board and the level at
// its start, and hands every panel line and finally its move back to the GUI thread. A stopped
// think delivers nothing more.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/repetition.h"
#include "ui/levels.h"
#include "ui/platform/worker_thread.h"
#include "ui/thinking_player.h"

namespace xq {

class Engine;
class Game;

// How a think keeps to the level's time: as designed, a started depth is finished even past the
// budget; strictly, the search ends inside a depth at the budget with the last completed one's
// move (the first depth always completes).
enum class TimeKeeping { AsDesigned, Strict };

class ComputerPlayer : public ThinkingPlayer {
  public:
    explicit ComputerPlayer(TimeKeeping timeKeeping = TimeKeeping::AsDesigned);
    ~ComputerPlayer() override;
    ComputerPlayer(const ComputerPlayer&) = delete;
    ComputerPlayer& operator=(const ComputerPlayer&) = delete;

    // The strength of the thinks started from now on.
    void setLevel(const Level& level);
    const Level& level() const { return level_; }
    const QString& levelName() const { return levelName_; }
    int levelTimeMs() const { return levelTimeMs_; }
    int levelStartDepth() const { return levelStartDepth_; }

    // Starts a think for `side` on `board` at the current level, read here once, and sets
    // thinkThread. Refused (false, thinkThread left at 0) while a think is unfinished or when no
    // thread can be started. thinkThread is 0 again when the chosen move is handed over.
    // `history` holds the game's positions up to `board` (its key last), for the rules on
    // repeated positions; empty when there are none to go by.
    bool startThink(const Board& board, int side, ThinkOutput output,
                    std::vector<HistoryEntry> history = {});
    // The same for the side to move in `game`, with its history.
    bool startThink(const Game& game, ThinkOutput output) override;
    TimeKeeping timeKeeping() const { return timeKeeping_; }

    // Ends a running think at once and waits for its thread; nothing of it reaches the game
    // afterwards. thinkThread is 0 after it. Harmless when nothing runs.
    void stop() override;

    // Non-zero exactly while a think runs, until its move is handed over.
    int thinkThread() const { return thinkThread_; }
    bool isThinking() const override { return thinkThread_ != 0; }

    // For tests: the engine's millisecond clock, read on the thinking thread.
    void setClock(std::function<std::int64_t()> clock);

    // For tests and tools: every think uses at most this budget and start depth (0: no cap),
    // so that games run quickly whatever level is chosen.
    void capThinks(int budgetMs, int startDepth) {
        budgetCapMs_ = budgetMs;
        startDepthCap_ = startDepth;
    }

  private:
    void finish(unsigned think, Move move);  // move 0: none

    TimeKeeping timeKeeping_;
    std::unique_ptr<Engine> engine_;  // some 260 KB of tables, so not inside this object
    WorkerThread worker_;
    ThinkOutput output_;
    int thinkThread_ = 0;
    // Numbers the thinks; a delivered call of any other think than the current one is dropped.
    unsigned currentThink_ = 0;
    Level level_{};
    QString levelName_;
    int levelTimeMs_ = 0;
    int levelStartDepth_ = 0;
    int budgetCapMs_ = 0;
    int startDepthCap_ = 0;
};

}  // namespace xq
