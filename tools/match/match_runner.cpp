/*
 * Plays a match on a set of tables, each with its own pair of UCI engines and its own game, driven
 * only by engine signals and queued timers on the event loop. handOutGame gives a table the next
 * game number and opening, then starts or resets both engines. beginIfReady waits until both
 * engines report ready; after that askMover and moveArrived alternate until the game model's judge
 * ends the game or a fault does. endGame files the record into games_ by number, announces it and
 * queues the next hand-out. Once no table is playing and every game is handed out,
 * finishWhenAllDone shuts the engines down and emits finished after the last one stops.
 */
#include "tools/match/match_runner.h"

#include <QTimer>

#include <algorithm>

#include "game/game.h"
#include "rules/legality.h"
#include "rules/start_layouts.h"

namespace xq {

namespace {

const char* sideName(int side) {
    return side == Red ? "Red" : "Black";
}

Outcome winFor(int side) {
    return side == Red ? Outcome::RedWins : Outcome::BlackWins;
}

// The rules' verdict in words; the outcome says who won.
std::string verdictText(const GameResult& result, const Game& game) {
    // For NoLegalMove the side to move is the one without a move, so a king under attack means
    // checkmate.
    switch (result.reason) {
        case EndReason::NoLegalMove:
            return isKingAttacked(game.sideToMove(), game.board()) ? "checkmate"
                                                                   : "stalemate (no legal move)";
        case EndReason::MaterialDraw:
            return "no attacking piece left";
        case EndReason::PerpetualCheck:
            // The side that gave perpetual check is the loser, so a Red win names Black as the
            // checker.
            return std::string("perpetual check by ") +
                   sideName(result.outcome == Outcome::RedWins ? Black : Red);
        case EndReason::Repetition:
            return "repetition";
        case EndReason::MoveLimit:
            return "60 moves each without a capture";
        case EndReason::None:
            break;
    }
    return "unfinished";
}

}  // namespace

// redEngine 0 means the first engine had Red, so its win is RedWins. Any outcome other than a draw
// or that win scores 0.
double MatchGame::firstEngineScore() const {
    if (result.outcome == Outcome::Draw) return 0.5;
    const Outcome firstWins = redEngine == 0 ? Outcome::RedWins : Outcome::BlackWins;
    return result.outcome == firstWins ? 1.0 : 0.0;
}

// One board with its pair of engines, playing one game at a time.
struct MatchRunner::Table {
    std::unique_ptr<UciEngine> engines[2];
    bool playing = false;  // a game is handed out and not yet ended
    bool begun = false;    // its engines have been asked for moves
    MatchGame record;
    Game game;
    int clockMs[2] = {0, 0};  // by side, for games on the clock
    // The id returned by the last think(). An answer carrying any other id is stale and is
    // ignored.
    int thinkId = 0;
    int thinker = -1;  // the engine asked for the move

    // Maps a side to an index into engines. In game 2 redEngine is 1, so engine 1 plays Red and
    // engine 0 plays Black.
    int engineOf(int side) const { return side == Red ? record.redEngine : 1 - record.redEngine; }
    int sideOf(int which) const { return which == record.redEngine ? Red : Black; }
};

MatchRunner::MatchRunner(MatchSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
    // An empty list becomes one full start layout with Red to move, so the modulo in handOutGame
    // never divides by zero.
    if (settings_.openings.empty()) settings_.openings.push_back({Position{startFull, Red}, {}});
}

MatchRunner::~MatchRunner() = default;

void MatchRunner::start() {
    // There is at least one table and no more tables than games: a concurrency of 4 with 2 games
    // makes 2 tables.
    const int count = std::clamp(settings_.concurrency, 1, std::max(1, settings_.games));
    for (int t = 0; t < count; ++t) {
        tables_.push_back(std::make_unique<Table>());
        Table& table = *tables_.back();
        for (int which = 0; which < 2; ++which) {
            table.engines[which] = std::make_unique<UciEngine>();
            UciEngine* engine = table.engines[which].get();
            engine->setDialect(settings_.dialects[which]);
            engine->setHandshakeTimeout(settings_.handshakeTimeoutMs);
            engine->setThinkGrace(settings_.graceMs);
            // The lambdas keep &table. tables_ holds unique_ptrs, so each Table stays at one
            // address while the vector grows.
            connect(engine, &UciEngine::ready, this, [this, &table] { beginIfReady(table); });
            connect(engine, &UciEngine::bestMove, this,
                    [this, &table, which](int id, Move move, qint64 elapsed) {
                        moveArrived(table, which, id, move, elapsed);
                    });
            connect(engine, &UciEngine::noMove, this,
                    [this, &table, which](int id) { noMoveArrived(table, which, id); });
            connect(engine, &UciEngine::faulted, this,
                    [this, &table, which](EngineFault fault, const QString& text) {
                        engineFaulted(table, which, fault, text);
                    });
            connect(engine, &UciEngine::stopped, this, [this] {
                // Each stop counts down the shutdowns that finishWhenAllDone counted up.
                --shuttingDown_;
                finishWhenAllDone();
            });
        }
        // Handed out from the event loop, so that a fault at once is told after start() returns.
        QTimer::singleShot(0, this, [this, &table] { handOutGame(table); });
    }
}

void MatchRunner::engineStarting(Table& table, int which) {
    UciEngine& engine = *table.engines[which];
    const UciEngine::State state = engine.state();
    // A process that is not running (never started, or dead after a fault) is launched afresh. A
    // live process is only told that a new game begins.
    if (state == UciEngine::State::NotStarted || state == UciEngine::State::Dead)
        engine.start(settings_.engines[which]);
    else
        engine.newGame();
}

void MatchRunner::handOutGame(Table& table) {
    if (handedOut_ >= settings_.games) {
        finishWhenAllDone();
        return;
    }
    const int index = handedOut_++;
    // Indices 0 and 1 share opening 0, indices 2 and 3 share opening 1, and so on, wrapping when
    // there are more games than twice the openings. Because redEngine is index % 2, each engine
    // gets each opening once as Red within a pair.
    const Opening& opening = settings_.openings[(index / 2) % settings_.openings.size()];
    table.record = MatchGame{};
    table.record.number = index + 1;
    table.record.redEngine = index % 2;
    table.record.start = opening.start;
    table.record.moves = opening.moves;
    // The game starts from the opening's position with its moves already played; record.moves
    // begins as those same moves.
    table.game.start(opening.start.board, opening.start.sideToMove, opening.moves);
    table.clockMs[Red] = settings_.limits.redTimeMs;
    table.clockMs[Black] = settings_.limits.blackTimeMs;
    table.playing = true;
    table.begun = false;
    table.thinker = -1;
    // The loop stops once playing is false, which endGame sets. A game ended while the first
    // engine starts therefore does not start the second.
    for (int which = 0; which < 2 && table.playing; ++which) engineStarting(table, which);
    // This covers a pair that is already ready; otherwise each engine's ready signal calls
    // beginIfReady later.
    beginIfReady(table);
}

void MatchRunner::beginIfReady(Table& table) {
    // Both ready signals call here; only the first call that finds both engines Ready goes on, and
    // begun blocks repeats.
    if (!table.playing || table.begun) return;
    for (const auto& engine : table.engines)
        if (engine->state() != UciEngine::State::Ready) return;
    table.begun = true;
    table.record.redName = table.engines[table.engineOf(Red)]->displayName();
    table.record.blackName = table.engines[table.engineOf(Black)]->displayName();
    // An opening may already be over, for example a FEN whose side to move has no legal move. It
    // is judged before any engine is asked.
    const GameResult result = table.game.judge();
    if (result.isOver()) {
        endGame(table, result, EngineFault::None, verdictText(result, table.game));
        return;
    }
    askMover(table);
}

void MatchRunner::askMover(Table& table) {
    const int side = table.game.sideToMove();
    // The request carries the start position and the whole move list, opening included, rather
    // than the current board.
    ThinkRequest request{table.record.start, table.record.moves, settings_.limits};
    if (request.limits.usesClocks()) {
        request.limits.redTimeMs = table.clockMs[Red];
        request.limits.blackTimeMs = table.clockMs[Black];
    }
    // side ^ 1 below is the opponent, who wins when the engine cannot think.
    table.thinker = table.engineOf(side);
    UciEngine& engine = *table.engines[table.thinker];
    table.thinkId = engine.think(request);
    if (table.thinkId == 0) {
        // Not running: a fault the engine has already told, so this ends the game the same way.
        endGame(table, GameResult{winFor(side ^ 1), EndReason::None}, engine.fault(),
                std::string(sideName(side)) + " engine: " + engine.faultText().toStdString());
    }
}

void MatchRunner::moveArrived(Table& table, int which, int thinkId, Move move, qint64 elapsedMs) {
    // Drops answers from the engine not on move, from an older think, or after the game has ended,
    // such as a late reply from a stopped partner.
    if (!table.playing || which != table.thinker || thinkId != table.thinkId) return;
    const int side = table.game.sideToMove();
    if (settings_.limits.usesClocks()) {
        const int increment =
            side == Red ? settings_.limits.redIncrementMs : settings_.limits.blackIncrementMs;
        // For example, 10000 ms left with a 100 ms increment and 1500 ms used leaves 8600 ms for
        // that side's next request.
        table.clockMs[side] += increment - static_cast<int>(elapsedMs);
    }
    table.game.play(move);  // the client has checked that it is legal
    // record.moves grows here, so the next request sent by askMover includes this move.
    table.record.moves.push_back(move);
    const GameResult result = table.game.judge();
    if (result.isOver()) {
        endGame(table, result, EngineFault::None, verdictText(result, table.game));
        return;
    }
    askMover(table);
}

void MatchRunner::noMoveArrived(Table& table, int which, int thinkId) {
    if (!table.playing || which != table.thinker || thinkId != table.thinkId) return;
    // The client has checked that the side to move has no legal move: it loses.
    const GameResult result{winFor(table.game.sideToMove() ^ 1), EndReason::NoLegalMove};
    endGame(table, result, EngineFault::None, verdictText(result, table.game));
}

void MatchRunner::engineFaulted(Table& table, int which, EngineFault fault, const QString& text) {
    if (!table.playing) return;  // started again before the next game
    const int side = table.sideOf(which);
    // A fault before both engines were ready leaves the names unset, because beginIfReady fills
    // them.
    if (!table.begun) {
        table.record.redName = table.engines[table.engineOf(Red)]->displayName();
        table.record.blackName = table.engines[table.engineOf(Black)]->displayName();
    }
    // The other engine may be thinking: its answer no longer matters.
    table.engines[1 - which]->stop();
    // The faulty engine's side loses. EndReason::None marks an end that did not come from the
    // rules.
    endGame(table, GameResult{winFor(side ^ 1), EndReason::None}, fault,
            std::string(sideName(side)) + " engine: " + text.toStdString());
}

void MatchRunner::endGame(Table& table, const GameResult& result, EngineFault fault,
                          std::string reason) {
    // playing is cleared first, so the guards in the handlers drop late signals from either
    // engine.
    table.playing = false;
    table.thinker = -1;
    table.record.result = result;
    table.record.fault = fault;
    table.record.reason = std::move(reason);
    // upper_bound by number keeps games_ sorted although tables finish out of order. If game 3
    // ends before game 2, game 2 is later inserted in front of it.
    const auto at =
        std::upper_bound(games_.begin(), games_.end(), table.record.number,
                         [](int number, const MatchGame& game) { return number < game.number; });
    // The reference points into games_, and a later insert may move it, so slots may use it only
    // during the signal.
    const MatchGame& game = *games_.insert(at, table.record);
    emit gameFinished(game);
    // The next game from the event loop: this may run inside one of the engine's signals.
    QTimer::singleShot(0, this, [this, &table] { handOutGame(table); });
}

void MatchRunner::finishWhenAllDone() {
    // This guard makes finished fire at most once.
    if (finished_) return;
    for (const auto& table : tables_)
        if (table->playing) return;
    // A table that is not playing may only be waiting for its queued hand-out; if handedOut_ is
    // below games, more games remain.
    if (handedOut_ < settings_.games) return;
    // On the first call after the last game, each live engine is asked to shut down and counted.
    // Later calls, made from stopped, wait until the count reaches zero.
    if (shuttingDown_ == 0) {
        bool asked = false;
        for (const auto& table : tables_) {
            for (const auto& engine : table->engines) {
                const UciEngine::State state = engine->state();
                // Engines that were never started, are dead or are already quitting need no
                // shutdown and are not counted.
                if (state == UciEngine::State::NotStarted || state == UciEngine::State::Dead ||
                    state == UciEngine::State::Quitting)
                    continue;
                ++shuttingDown_;
                asked = true;
                engine->shutdown();
            }
        }
        // When nothing was asked, the code falls through and the match finishes at once.
        if (asked) return;
    }
    if (shuttingDown_ > 0) return;
    finished_ = true;
    emit finished();
}

}  // namespace xq
