/*
 * Adapts a UciEngine to ThinkingPlayer. startThink starts the process when needed, sends the whole
 * game and keeps the think number it gets back. showInfo and finish drop calls of any other think
 * number. fail reports only while a think's output is held. A think therefore ends in at most one
 * of moveChosen or failed.
 */
#include "ui/external_player.h"

#include <algorithm>
#include <utility>

#include "game/game.h"
#include "search/engine.h"
#include "search/think_line.h"
#include "ui/computer_player.h"
#include "ui/engine_fault_text.h"

namespace xq {

namespace {

// The panel's score for a UCI score: centipawns as they are, a mate as the built-in engine
// writes one, MateScore less the plies to it.
int panelScore(const EngineInfo& info) {
    if (!info.mate) return info.score;
    // Moves to mate become plies: mate in 3 for us is 5 plies, mate in 3 against us is 6 plies.
    const int plies = info.score > 0 ? 2 * info.score - 1 : -2 * info.score;
    return info.score > 0 ? MateScore - plies : -(MateScore - plies);
}

}  // namespace

ExternalPlayer::ExternalPlayer(PlayerChoice choice, const ComputerPlayer& levels)
    : choice_(std::move(choice)), levels_(levels) {
    engine_.setDialect(choice_.dialect);
    QObject::connect(&engine_, &UciEngine::infoReported, &engine_,
                     [this](int thinkId, const EngineInfo& info) { showInfo(thinkId, info); });
    QObject::connect(&engine_, &UciEngine::bestMove, &engine_,
                     [this](int thinkId, Move move, qint64) { finish(thinkId, move); });
    QObject::connect(&engine_, &UciEngine::noMove, &engine_,
                     [this](int thinkId) { finish(thinkId, 0); });
    QObject::connect(&engine_, &UciEngine::faulted, &engine_,
                     [this](EngineFault fault, const QString&) { fail(fault); });
}

ExternalPlayer::~ExternalPlayer() {
    // Cleared first, so any report raised during shutdown is dropped.
    thinkId_ = 0;
    engine_.shutdown();
}

QString ExternalPlayer::displayName() const {
    return engine_.displayName().isEmpty() ? engineName(choice_) : engine_.displayName();
}

bool ExternalPlayer::startThink(const Game& game, ThinkOutput output) {
    if (isThinking()) return false;
    const auto state = engine_.state();
    // A process still up is kept from move to move. One that is not up, or is going down, is
    // started again and told a new game begins.
    if (state == UciEngine::State::NotStarted || state == UciEngine::State::Dead ||
        state == UciEngine::State::Quitting) {
        engine_.start(choice_.enginePath);
        engine_.newGame();
    }
    int movetime = levels_.levelTimeMs();
    // Example: a 3000 ms level under a 200 ms cap thinks for 200 ms.
    if (movetimeCapMs_ > 0) movetime = std::min(movetime, movetimeCapMs_);
    ThinkRequest request;
    request.start = Position{game.startPosition(), game.startSide()};
    for (const PlayedMove& played : game.moves()) request.moves.push_back(played.move);
    // Raised to at least 1 ms, so a zero time is never sent.
    request.limits.movetimeMs = std::max(movetime, 1);

    output_ = std::move(output);
    thinkSide_ = game.sideToMove();
    clock_.start();
    thinkId_ = engine_.think(request);
    // Not even the handshake could begin: the program is missing or cannot run.
    if (thinkId_ == 0) fail(engine_.fault());
    return true;
}

void ExternalPlayer::showInfo(int thinkId, const EngineInfo& info) {
    if (thinkId != thinkId_ || !output_.showLine) return;
    // The engine's own time when it gave one, else the time since this think began.
    const long elapsed = info.timeMs >= 0 ? info.timeMs : static_cast<long>(clock_.elapsed());
    output_.showLine(formatThinkLine(info.depth, panelScore(info), elapsed));
}

void ExternalPlayer::finish(int thinkId, Move move) {
    if (thinkId != thinkId_) return;
    thinkId_ = 0;
    // Taken out first, so this player is idle and empty while moveChosen runs.
    const ThinkOutput output = std::exchange(output_, {});
    if (move != 0 && output.moveChosen) output.moveChosen(move);
}

void ExternalPlayer::fail(EngineFault fault) {
    // Between thinks there is nobody to tell: the next think starts the program again.
    if (!output_.failed) return;
    thinkId_ = 0;
    const ThinkOutput output = std::exchange(output_, {});
    output.failed(engineFaultText(fault, displayName()));
}

void ExternalPlayer::stop() {
    thinkId_ = 0;
    output_ = {};
    // The process is ended too; the next startThink starts it again.
    engine_.stop();
    engine_.shutdown();
}

}  // namespace xq
