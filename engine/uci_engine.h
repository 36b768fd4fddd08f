// One engine process spoken to over UCI, asynchronously: every command returns at once and the
// answers come as signals on the thread that owns the object, driven by its event loop (no
// thread of its own, no blocking wait but the destructor's short reaping of the process).
//
// The life of an engine: start() runs the program and shakes hands (uci, the id and option
// lines, uciok; UCI_Variant set to xiangqi where the engine offers it; isready, readyok), then
// ready(). Each think() is numbered; its infoReported() and its bestMove() or noMove() carry that
// number, and nothing of a think that was stopped or replaced is ever reported. Any fault ends
// the process and is told once by faulted(); the engine is then dead until start() is called
// again. shutdown() asks the engine to quit and kills it after a short grace.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine_fault.h"
#include "engine/line_buffer.h"
#include "engine/uci_info.h"
#include "rules/fen.h"
#include "rules/uci_move.h"

class QProcess;

namespace xq {

// How long a think may take: a fixed time, or the clocks of a game.
struct ThinkLimits {
    int movetimeMs = 0;  // > 0: think this long; else the clocks below
    int redTimeMs = 0;   // time left on each clock
    int blackTimeMs = 0;
    int redIncrementMs = 0;
    int blackIncrementMs = 0;
    int movesToGo = 0;  // moves to the next time control; 0 when the time is for the whole game

    bool usesClocks() const { return movetimeMs <= 0; }
};

struct ThinkRequest {
    Position start;           // where the game started
    std::vector<Move> moves;  // played since, each legal in turn
    ThinkLimits limits;
};

class UciEngine : public QObject {
    Q_OBJECT

  public:
    enum class State {
        NotStarted,  // before start(), or after shutdown() once the process has ended
        Starting,    // the handshake runs
        Ready,       // waiting for a think
        Thinking,
        Stopping,  // stop was sent; the bestmove that answers it will be dropped
        Quitting,  // quit was sent; the process is killed if it does not end soon
        Dead,      // after a fault
    };

    explicit UciEngine(QObject* parent = nullptr);
    ~UciEngine() override;

    // Settings for the next start(); the graces also for the thinks after it.
    void setDialect(UciDialect dialect) { requestedDialect_ = dialect; }
    // The whole handshake must end within this (default 5000 ms).
    void setHandshakeTimeout(int ms) { handshakeTimeoutMs_ = ms; }
    // A think may overrun its time by this before it counts as a hang (default 5000 ms); also
    // how long the bestmove after stop may take.
    void setThinkGrace(int ms) { thinkGraceMs_ = ms; }
    // How long the engine has to end after quit before it is killed (default 400 ms).
    void setQuitGrace(int ms) { quitGraceMs_ = ms; }

    // Runs `program` and shakes hands; ready() or faulted() follows. A process still running from
    // before is killed first.
    void start(const QString& program, const QStringList& arguments = {});
    // The next think is the first of a new game (ucinewgame is sent before it).
    void newGame();
    // Asks for a move in the position after `request.moves`. Returns the think's number (> 0),
    // or 0 when no engine runs or a move of the request is not legal. Asked while starting, the
    // think waits for the handshake; asked while thinking, the running think is stopped first.
    int think(const ThinkRequest& request);
    // Ends the running think at once, or drops one still waiting: nothing more of it is reported.
    void stop();
    // Stops any think and asks the engine to quit; stopped() follows when the process has ended.
    void shutdown();

    State state() const { return state_; }
    QString program() const { return program_; }
    // From the handshake: empty until then.
    QString name() const { return name_; }
    QString author() const { return author_; }
    QStringList optionNames() const { return optionNames_; }
    // The engine's name, or its program's file name when it gave none.
    QString displayName() const;
    // The dialect in use: as requested, or as found at uciok when Auto was requested.
    UciDialect dialect() const { return dialect_; }
    EngineFault fault() const { return fault_; }
    QString faultText() const { return faultText_; }  // as faulted() said it
    // The process's id while one runs, else 0.
    qint64 processId() const;

  signals:
    void ready(const QString& name);
    // A search report of think `thinkId`, one per completed depth: the last scored line of a
    // depth is reported when a deeper line or the bestmove arrives.
    void infoReported(int thinkId, const xq::EngineInfo& info);
    // The legal move think `thinkId` chose, and how long the think took.
    void bestMove(int thinkId, xq::Move move, qint64 elapsedMs);
    // The engine says (bestmove (none) or 0000) that the position has no legal move, and it has
    // none.
    void noMove(int thinkId);
    // `text` says in English what happened, with the engine's own words where it matters:
    // "crashed during a think: exit code 3", "illegal move: 'bestmove a0a5' in FEN ...".
    void faulted(xq::EngineFault fault, const QString& text);
    // The process has ended after shutdown().
    void stopped();

  private:
    enum class Handshake { WaitingForUciOk, WaitingForReadyOk };
    struct Think {
        int id = 0;
        ThinkRequest request;
        Position position;  // after the request's moves: the one to move in
    };

    void readOutput();
    void handleLine(const std::string& line);
    void handleHandshakeLine(const std::string& line);
    void handleInfo(const std::string& line);
    void handleBestMove(const std::string& line);
    void processEnded(int exitCode, bool crashed);
    void watchdogExpired();
    void send(const std::string& command);
    void sendThink(Think think);
    void reportPendingInfo();
    void fail(EngineFault fault, const QString& text);
    void discardProcess();
    int moverTimeMs() const;

    UciDialect requestedDialect_ = UciDialect::Auto;
    int handshakeTimeoutMs_ = 5000;
    int thinkGraceMs_ = 5000;
    int quitGraceMs_ = 400;

    QProcess* process_ = nullptr;
    LineBuffer lines_;
    QTimer watchdog_;
    QTimer killTimer_;
    QElapsedTimer thinkClock_;

    State state_ = State::NotStarted;
    Handshake handshake_ = Handshake::WaitingForUciOk;
    QString program_;
    QString name_;
    QString author_;
    QStringList optionNames_;
    UciDialect dialect_ = UciDialect::Auto;
    EngineFault fault_ = EngineFault::None;
    QString faultText_;
    bool newGameDue_ = false;

    int lastThinkId_ = 0;
    Think current_;
    std::optional<Think> waiting_;  // asked for while starting or stopping
    std::optional<EngineInfo> pendingInfo_;
};

}  // namespace xq
