/*
 * Routes each think to one of three players per side: the application's built-in ComputerPlayer, a
 * strict one made on first use, or an ExternalPlayer kept per side. startThink numbers each think
 * in currentThink_ and keeps its player in thinking_. stop advances that number, so a fault of an
 * older think is only recorded. A program's failure is queued onto context_, marks the side
 * fellBack_ and then tells the caller. handingOver_ keeps isThinking true across that queued gap.
 */
#include "ui/computer_players.h"

#include <QTimer>

#include "game/game.h"
#include "ui/computer_player.h"
#include "ui/external_player.h"
#include "ui/platform/message_presenter.h"

namespace xq {

ComputerPlayers::ComputerPlayers(ComputerPlayer& builtIn, MessagePresenter& messages)
    : builtIn_(builtIn), messages_(messages) {}

ComputerPlayers::~ComputerPlayers() {
    // Ends any running think while its player still exists; a hand-over still queued is bound to
    // context_ and goes with this object.
    stop();
}

void ComputerPlayers::setSettings(const EngineSettings& settings) {
    for (int side : {Black, Red}) {
        // Only a side whose choice changed is reset, so the new choice plays from its next think.
        if (settings.forSide(side) == settings_.forSide(side)) continue;
        fellBack_[side] = false;
        // A program no longer chosen ends once its think, if any, is over.
        if (external_[side] && !external_[side]->isThinking()) dropProgram(side);
    }
    // Stored after the loop, because the loop compares against the old settings.
    settings_ = settings;
}

void ComputerPlayers::newGame() {
    stop();
    fellBack_ = {};
    for (auto& program : external_)
        if (program) program->newGame();
}

void ComputerPlayers::dropProgram(int side) {
    // Cleared before the reset so that stop and isThinking never reach a destroyed program.
    if (thinking_ == external_[side].get()) thinking_ = nullptr;
    external_[side].reset();
}

PlayerKind ComputerPlayers::playingKind(int side) const {
    // Example: Red's program failed this game, so fellBack_[Red] is true and Red plays BuiltIn
    // until newGame or a changed Red choice.
    return fellBack_[side] ? PlayerKind::BuiltIn : settings_.forSide(side).kind;
}

ThinkingPlayer& ComputerPlayers::playerFor(int side) {
    switch (playingKind(side)) {
        case PlayerKind::BuiltIn:
            break;
        case PlayerKind::BuiltInStrict:
            strictPlayer().setLevel(builtIn_.level());  // the level holds for every player
            return strictPlayer();
        case PlayerKind::External: {
            const PlayerChoice& choice = settings_.forSide(side);
            auto& program = external_[side];
            // A program is reused while its choice matches. A changed path or dialect replaces it,
            // and the new one takes the current caps.
            if (!program || program->choice() != choice) {
                dropProgram(side);
                program = std::make_unique<ExternalPlayer>(choice, builtIn_);
                program->capMovetime(budgetCapMs_);
                program->setHangGraceMs(hangGraceMs_);
            }
            return *program;
        }
    }
    return builtIn_;
}

ComputerPlayer& ComputerPlayers::strictPlayer() {
    // Made once, with the caps set so far; later caps reach it through capThinks.
    if (!strict_) {
        strict_ = std::make_unique<ComputerPlayer>(TimeKeeping::Strict);
        strict_->capThinks(budgetCapMs_, startDepthCap_);
    }
    return *strict_;
}

ExternalPlayer* ComputerPlayers::externalPlayer(int side) const {
    // Null also while the chosen program is not made yet; playerFor makes it.
    return playingKind(side) == PlayerKind::External ? external_[side].get() : nullptr;
}

QString ComputerPlayers::engineName(int side) const {
    if (playingKind(side) != PlayerKind::External) return {};
    if (const ExternalPlayer* program = external_[side].get(); program)
        return program->displayName();
    // Before the program is made, the chosen file's name stands in for the engine's own.
    return xq::engineName(settings_.forSide(side));
}

QString ComputerPlayers::lastFault(const QString& path) const {
    const auto fault = faults_.find(path);
    return fault == faults_.end() ? QString() : fault->second;
}

bool ComputerPlayers::startThink(const Game& game, ThinkOutput output) {
    // Refused also while a failed side is still being handed over.
    if (isThinking()) return false;
    const int side = game.sideToMove();
    ThinkingPlayer& player = playerFor(side);
    // Numbered before starting, so the failure callback can tell whether this think is still
    // current.
    const unsigned think = ++currentThink_;
    if (auto* program = dynamic_cast<ExternalPlayer*>(&player)) {
        // The caller hears of the fault only once its side is in the built-in engine's hands.
        output.failed = [this, side, think, path = program->choice().enginePath,
                         failed = std::move(output.failed)](const QString& fault) {
            // Set at once, as the failed program already reports itself idle.
            handingOver_ = true;
            // Run from the event loop with zero delay, after the program's fault handling has
            // returned.
            QTimer::singleShot(0, &context_, [this, side, path, fault, think, failed] {
                onFailed(side, path, fault, think);
                if (think == currentThink_ && failed) failed(fault);
            });
        };
    }
    thinking_ = &player;
    return player.startThink(game, std::move(output));
}

void ComputerPlayers::onFailed(int side, const QString& path, const QString& fault,
                               unsigned think) {
    // Recorded even for a stopped think, for lastFault.
    faults_[path] = fault;
    if (think != currentThink_) return;  // stopped meanwhile: the game has moved on
    handingOver_ = false;
    thinking_ = nullptr;
    // From here playerFor gives this side the built-in engine, so the caller's restarted think
    // runs there.
    fellBack_[side] = true;
    messages_.showMessage(fault + QStringLiteral(",由内置引擎接着下完这一局"));
}

void ComputerPlayers::stop() {
    // Any fault still queued from the old think is now only recorded.
    ++currentThink_;
    handingOver_ = false;
    if (thinking_) thinking_->stop();
    thinking_ = nullptr;
}

bool ComputerPlayers::isThinking() const {
    return handingOver_ || (thinking_ && thinking_->isThinking());
}

bool ComputerPlayers::programThinking() const {
    // False during a hand-over, since the failed program no longer thinks.
    return !handingOver_ && dynamic_cast<ExternalPlayer*>(thinking_) && thinking_->isThinking();
}

void ComputerPlayers::capThinks(int budgetMs, int startDepth) {
    budgetCapMs_ = budgetMs;
    startDepthCap_ = startDepth;
    // Reaches the players already made; players made later take the caps when they are made.
    if (strict_) strict_->capThinks(budgetMs, startDepth);
    for (auto& program : external_)
        if (program) program->capMovetime(budgetMs);
}

}  // namespace xq
