// A match between two UCI engines on one event loop: games with alternating colours, each
// opening twice, refereed by the game model; a faulty engine loses its game and is started
// again for the next. Several games may run at once, each with a pair of processes of its own.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "engine/uci_engine.h"
#include "game/game_result.h"
#include "tools/match/openings.h"

namespace xq {

struct MatchSettings {
    QString engines[2];  // the two programs; the first is the one the score is told for
    int games = 2;
    ThinkLimits limits;             // a fixed movetime, or the clocks each game starts with
    std::vector<Opening> openings;  // the full layout when empty
    int concurrency = 1;            // games played at once
    int graceMs = 1000;             // past its time before a think counts as a hang
    int handshakeTimeoutMs = 5000;
    UciDialect dialects[2] = {UciDialect::Auto, UciDialect::Auto};
};

struct MatchGame {
    int number = 0;     // from 1, in the order the games were handed out
    int redEngine = 0;  // 0 when the first engine played Red
    QString redName;    // the engines' names from their handshakes, or file names
    QString blackName;
    Position start;
    std::vector<Move> moves;  // the opening's moves, then the engines'
    GameResult result;        // over: the rules' verdict, or a win against a faulty engine
    EngineFault fault = EngineFault::None;  // of the loser, when a fault ended the game
    std::string reason;  // in English: "checkmate", "Black engine: crashed during ..."

    // The first engine's score: 1, 1/2 or 0.
    double firstEngineScore() const;
};

class MatchRunner : public QObject {
    Q_OBJECT

  public:
    explicit MatchRunner(MatchSettings settings, QObject* parent = nullptr);
    ~MatchRunner() override;

    // Starts the engines and the first games; gameFinished() for each, then finished().
    void start();
    // The games finished so far, by number.
    const std::vector<MatchGame>& games() const { return games_; }

  signals:
    void gameFinished(const xq::MatchGame& game);
    void finished();

  private:
    struct Table;

    void engineStarting(Table& table, int which);
    void handOutGame(Table& table);
    void beginIfReady(Table& table);
    void askMover(Table& table);
    void moveArrived(Table& table, int which, int thinkId, Move move, qint64 elapsedMs);
    void noMoveArrived(Table& table, int which, int thinkId);
    void engineFaulted(Table& table, int which, EngineFault fault, const QString& text);
    void endGame(Table& table, const GameResult& result, EngineFault fault, std::string reason);
    void finishWhenAllDone();

    MatchSettings settings_;
    std::vector<std::unique_ptr<Table>> tables_;
    std::vector<MatchGame> games_;
    int handedOut_ = 0;
    int shuttingDown_ = 0;
    bool finished_ = false;
};

}  // namespace xq
