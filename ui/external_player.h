// An engine program playing one side over UCI. Its process runs on the window thread's event
// loop and stays up from one move to the next; a stop ends the think at once and the process
// after a short grace. Each think sends the whole game (start position and moves), so that the
// engine knows the repetitions, with the level's time as movetime.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include "engine/uci_engine.h"
#include "ui/engine_settings.h"
#include "ui/thinking_player.h"

namespace xq {

class ComputerPlayer;

class ExternalPlayer : public ThinkingPlayer {
  public:
    // `levels` gives the level's time at the start of each think.
    ExternalPlayer(PlayerChoice choice, const ComputerPlayer& levels);
    ~ExternalPlayer() override;

    const PlayerChoice& choice() const { return choice_; }
    // The engine's own name once it has said it, else its program's file name.
    QString displayName() const;
    // The engine's process while one runs, else 0.
    qint64 processId() const { return engine_.processId(); }

    // For tests and tools: movetime at most this (0: no cap), and how long a think may overrun
    // it before the engine counts as hung.
    void capMovetime(int ms) { movetimeCapMs_ = ms; }
    void setHangGraceMs(int ms) { engine_.setThinkGrace(ms); }

    // The next think is the first of a new game for the engine.
    void newGame() { engine_.newGame(); }

    bool startThink(const Game& game, ThinkOutput output) override;
    void stop() override;
    bool isThinking() const override { return thinkId_ != 0; }

  private:
    void showInfo(int thinkId, const EngineInfo& info);
    void finish(int thinkId, Move move);
    void fail(EngineFault fault);

    PlayerChoice choice_;
    const ComputerPlayer& levels_;
    UciEngine engine_;
    ThinkOutput output_;
    int thinkId_ = 0;  // the running think's number; 0 when none runs
    int thinkSide_ = 0;
    QElapsedTimer clock_;
    int movetimeCapMs_ = 0;
};

}  // namespace xq
