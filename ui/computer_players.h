// The computer players of a window and which of them plays each side: the application's built-in
// engine, the built-in engine held strictly to the level's time, and engine programs over UCI,
// as the engine settings choose. An engine program that fails hands its side to the built-in
// engine until the next game; the player hears why in a message.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <memory>

#include "ui/engine_settings.h"
#include "ui/thinking_player.h"

namespace xq {

class ComputerPlayer;
class ExternalPlayer;
class MessagePresenter;

class ComputerPlayers {
  public:
    // `builtIn` belongs to the application and also holds the level every player keeps to.
    ComputerPlayers(ComputerPlayer& builtIn, MessagePresenter& messages);
    ~ComputerPlayers();
    ComputerPlayers(const ComputerPlayers&) = delete;
    ComputerPlayers& operator=(const ComputerPlayers&) = delete;

    const EngineSettings& settings() const { return settings_; }
    // Holds from the next think on; a side that had fallen back to the built-in engine gets its
    // new choice.
    void setSettings(const EngineSettings& settings);
    // A new game: each side gets its chosen player again, also one that failed in the last game.
    void newGame();

    // Starts the think of the side to move in `game` on that side's player. Should that player be
    // an engine program that fails, the message box says so, the side falls back to the built-in
    // engine and `output.failed` is called so that the caller starts the think again.
    bool startThink(const Game& game, ThinkOutput output);
    void stop();
    // True from the start of a think until its move is handed over, also while a failed
    // program's side is handed over.
    bool isThinking() const;
    // True while an engine program thinks: unlike the built-in engine's, its think may be cut
    // short by "悔棋", as it costs nothing to start again.
    bool programThinking() const;

    // The player of `side` now, after any fall-back.
    PlayerKind playingKind(int side) const;
    // The engine program's name when one plays `side`, else empty.
    QString engineName(int side) const;
    // The last fault of the program at `path` in this run, as told to the player; empty if none.
    QString lastFault(const QString& path) const;

    // For tests and tools: caps the budget and start depth of the strict player as
    // ComputerPlayer::capThinks does, and the movetime of engine programs (0: no cap).
    void capThinks(int budgetMs, int startDepth);
    // For tests: how long an engine program may overrun its movetime before it counts as hung.
    void setHangGraceMs(int graceMs) { hangGraceMs_ = graceMs; }
    ComputerPlayer& strictPlayer();
    // The program playing `side`, or null when none does.
    ExternalPlayer* externalPlayer(int side) const;

  private:
    ThinkingPlayer& playerFor(int side);
    void dropProgram(int side);
    void onFailed(int side, const QString& path, const QString& fault, unsigned think);

    ComputerPlayer& builtIn_;
    MessagePresenter& messages_;
    EngineSettings settings_;
    std::unique_ptr<ComputerPlayer> strict_;
    std::array<std::unique_ptr<ExternalPlayer>, 2> external_;  // Black, Red
    std::array<bool, 2> fellBack_{};
    ThinkingPlayer* thinking_ = nullptr;  // the player of the current think
    unsigned currentThink_ = 0;           // a fault of any earlier think is only kept
    bool handingOver_ = false;            // a failed program's side is being handed over
    std::map<QString, QString> faults_;
    int budgetCapMs_ = 0;
    int startDepthCap_ = 0;
    int hangGraceMs_ = 5000;
    QObject context_;  // ends the queued hand-over with this object
};

}  // namespace xq
