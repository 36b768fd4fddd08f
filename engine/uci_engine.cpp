/*
 * Drives one engine process through the states in state_. start() launches a QProcess and sends
 * uci; readOutput() cuts its output into lines with LineBuffer, and handleLine() routes each line
 * by state to the handshake, info or bestmove handler. One single-shot watchdog_ times the
 * handshake, each think and the answer to stop, and watchdogExpired() turns its expiry into a
 * fault chosen by state; killTimer_ kills a process that does not obey quit. At most one think
 * runs (current_) and at most one waits (waiting_); the waiting one is sent on readyok or on the
 * bestmove that answers stop. fail() is the only way into Dead.
 */
#include "engine/uci_engine.h"

#include <QFileInfo>
#include <QProcess>

#include "rules/legality.h"

namespace xq {

namespace {

// The first word of a line and the rest after the blanks that follow it.
std::pair<std::string_view, std::string_view> firstWord(std::string_view line) {
    // An all-blank line gives two empty views. A word with nothing after it gives an empty rest;
    // for example, "  id name Foo 1" gives {"id", "name Foo 1"}.
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    const std::size_t end = line.find_first_of(" \t");
    if (end == std::string_view::npos) return {line, {}};
    std::string_view rest = line.substr(end);
    // When rest holds only blanks, find_first_not_of returns npos, and the min clears all of rest;
    // for example, "uciok  " gives the rest "".
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    return {line.substr(0, end), rest};
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

// The name in "name NAME type ...": names may hold blanks.
QString optionName(std::string_view rest) {
    auto [word, after] = firstWord(rest);
    if (word != "name") return {};
    // A name may contain blanks, so it is cut at the " type " keyword; if that keyword is absent,
    // npos keeps the whole rest. For example, "name Hash Size type spin" gives "Hash Size".
    const std::size_t type = after.find(" type ");
    return fromUtf8(after.substr(0, type));
}

}  // namespace

// Both timers are single-shot, so each start() arms exactly one deadline. The kill timer does
// nothing once process_ has been discarded and is null.
UciEngine::UciEngine(QObject* parent) : QObject(parent) {
    watchdog_.setSingleShot(true);
    killTimer_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, &UciEngine::watchdogExpired);
    connect(&killTimer_, &QTimer::timeout, this, [this] {
        if (process_) process_->kill();
    });
}

UciEngine::~UciEngine() {
    // The live process and any discarded one not yet reaped: none may outlive the client.
    for (QProcess* process : findChildren<QProcess*>()) {
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

QString UciEngine::displayName() const {
    // name_ stays empty until an "id name" line arrives, and stays empty if the engine sends none.
    return name_.isEmpty() ? QFileInfo(program_).fileName() : name_;
}

qint64 UciEngine::processId() const {
    return process_ ? process_->processId() : 0;
}

void UciEngine::start(const QString& program, const QStringList& arguments) {
    // The old process is disconnected before anything is reset, so none of its late signals touch
    // the new run. The reset below clears every value learned from the previous process; dialect_
    // goes back to the requested one, so Auto is detected again at uciok.
    discardProcess();
    watchdog_.stop();
    killTimer_.stop();
    lines_ = LineBuffer();
    state_ = State::Starting;
    handshake_ = Handshake::WaitingForUciOk;
    program_ = program;
    name_.clear();
    author_.clear();
    optionNames_.clear();
    dialect_ = requestedDialect_;
    fault_ = EngineFault::None;
    faultText_.clear();
    newGameDue_ = false;
    waiting_.reset();
    pendingInfo_.reset();

    process_ = new QProcess(this);
    process_->setStandardErrorFile(QProcess::nullDevice());
    // The handshake begins only once the process has actually started.
    connect(process_, &QProcess::started, this, [this] { send("uci"); });
    connect(process_, &QProcess::readyReadStandardOutput, this, &UciEngine::readOutput);
    // Only a failure to start becomes a fault here; a process that ends is reported through
    // finished and processEnded().
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            fail(EngineFault::FailedToStart,
                 QStringLiteral("failed to start %1: %2").arg(program_, process_->errorString()));
        }
    });
    connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        processEnded(exitCode, status == QProcess::CrashExit);
    });
    // One deadline covers the launch and both handshake phases, uciok and readyok.
    watchdog_.start(handshakeTimeoutMs_);
    process_->start(program, arguments);
}

void UciEngine::newGame() {
    // Only a flag: sendThink() sends ucinewgame before the next position.
    newGameDue_ = true;
}

int UciEngine::think(const ThinkRequest& request) {
    // Starting is accepted: the think then waits for readyok.
    if (state_ == State::NotStarted || state_ == State::Quitting || state_ == State::Dead) return 0;
    Think think{0, request, request.start};
    // Each move is checked in the position left by the moves before it. A request with an illegal
    // move is refused before an id is used, and think.position ends as the position to move in.
    for (Move move : request.moves) {
        if (!isLegalMove(think.position.sideToMove, think.position.board, move)) return 0;
        playMove(think.position, move);
    }
    // Ids start at 1 and only grow, so 0 always means a refused request.
    think.id = ++lastThinkId_;
    const int id = think.id;
    // stop() moves a running think to Stopping, so this think is stored in waiting_ and sent when
    // the bestmove answering stop arrives. While Starting or Stopping, it replaces any think
    // already waiting.
    if (state_ == State::Thinking) stop();
    if (state_ == State::Ready) {
        sendThink(std::move(think));
    } else {
        waiting_ = std::move(think);
    }
    return id;
}

void UciEngine::stop() {
    // The waiting think is dropped in every state, so a think queued during the handshake is
    // cancelled too.
    waiting_.reset();
    if (state_ != State::Thinking) return;
    send("stop");
    state_ = State::Stopping;
    pendingInfo_.reset();
    // The bestmove that answers stop must arrive within the grace, or it counts as a hang.
    watchdog_.start(thinkGraceMs_);
}

void UciEngine::shutdown() {
    waiting_.reset();
    // With no process, or once dead or quitting, there is nothing to do, so a second shutdown()
    // does nothing.
    if (!process_ || state_ == State::Dead || state_ == State::Quitting) return;
    watchdog_.stop();
    if (state_ == State::Thinking) send("stop");
    send("quit");
    state_ = State::Quitting;
    killTimer_.start(quitGraceMs_);
}

void UciEngine::send(const std::string& command) {
    // Once the process is discarded, commands go nowhere.
    if (!process_) return;
    process_->write(command.data(), static_cast<qint64>(command.size()));
    process_->write("\n", 1);
}

void UciEngine::sendThink(Think think) {
    // ucinewgame is sent once, right before the position of the first think after newGame().
    if (newGameDue_) send("ucinewgame");
    newGameDue_ = false;
    // The engine receives the start FEN and the moves since, written in the dialect in use, rather
    // than only the current position.
    std::string position = "position fen " + toFullFen(think.request.start);
    if (!think.request.moves.empty()) {
        position += " moves";
        for (Move move : think.request.moves)
            position.append(" ").append(uciMoveText(move, dialect_));
    }
    send(position);
    const ThinkLimits& limits = think.request.limits;
    std::string go = "go";
    // movetime is used when movetimeMs > 0; otherwise the clocks are sent with Red as w and Black
    // as b. movestogo is added only when it is positive.
    if (!limits.usesClocks()) {
        go += " movetime " + std::to_string(limits.movetimeMs);
    } else {
        go += " wtime " + std::to_string(limits.redTimeMs) + " btime " +
              std::to_string(limits.blackTimeMs) + " winc " +
              std::to_string(limits.redIncrementMs) + " binc " +
              std::to_string(limits.blackIncrementMs);
        if (limits.movesToGo > 0) go += " movestogo " + std::to_string(limits.movesToGo);
    }
    send(go);
    current_ = std::move(think);
    state_ = State::Thinking;
    pendingInfo_.reset();
    thinkClock_.start();
    // The deadline is the mover's time plus the grace; for example, movetime 3000 with a grace of
    // 5000 becomes a hang after 8000 ms without a bestmove.
    watchdog_.start(moverTimeMs() + thinkGraceMs_);
}

// The time the side to move may take for this think.
int UciEngine::moverTimeMs() const {
    const ThinkLimits& limits = current_.request.limits;
    if (!limits.usesClocks()) return limits.movetimeMs;
    // With clocks, this is the mover's remaining time without its increment; for example, with Red
    // to move and redTimeMs 60000, it gives 60000.
    return current_.position.sideToMove == Red ? limits.redTimeMs : limits.blackTimeMs;
}

void UciEngine::readOutput() {
    // The process is kept so that its replacement can be detected after each line.
    QProcess* reading = process_;
    const QByteArray bytes = reading->readAllStandardOutput();
    for (const std::string& line :
         lines_.add(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        handleLine(line);
        // A fault or a new start() in a listener replaces the process: its other lines are stale.
        if (process_ != reading || state_ == State::Dead) return;
    }
}

void UciEngine::handleLine(const std::string& line) {
    switch (state_) {
        case State::Starting:
            handleHandshakeLine(line);
            break;
        case State::Thinking:
        case State::Stopping: {
            // While stopping, info lines are dropped because the think was cancelled, but bestmove
            // is still handled as the answer to stop.
            const std::string_view word = firstWord(line).first;
            if (word == "info" && state_ == State::Thinking) handleInfo(line);
            if (word == "bestmove") handleBestMove(line);
            break;
        }
        default:
            break;  // a readyok or a stray line while idle means nothing
    }
}

void UciEngine::handleHandshakeLine(const std::string& line) {
    auto [word, rest] = firstWord(line);
    if (word == "id") {
        auto [field, value] = firstWord(rest);
        // A later id line of the same field overwrites the earlier one.
        if (field == "name") name_ = fromUtf8(value);
        if (field == "author") author_ = fromUtf8(value);
    } else if (word == "option") {
        const QString option = optionName(rest);
        if (!option.isEmpty()) optionNames_ << option;
    } else if (word == "uciok" && handshake_ == Handshake::WaitingForUciOk) {
        const bool variants = optionNames_.contains(QStringLiteral("UCI_Variant"));
        if (dialect_ == UciDialect::Auto)
            dialect_ = variants ? UciDialect::RanksFromOne : UciDialect::RanksFromZero;
        if (variants) send("setoption name UCI_Variant value xiangqi");
        send("isready");
        handshake_ = Handshake::WaitingForReadyOk;
    } else if (word == "readyok" && handshake_ == Handshake::WaitingForReadyOk) {
        watchdog_.stop();
        state_ = State::Ready;
        emit ready(displayName());
        // A listener of ready() may have called stop(), shutdown() or start(), so the state is
        // checked again before the waiting think is sent.
        if (state_ == State::Ready && waiting_) {
            Think think = std::move(*waiting_);
            waiting_.reset();
            sendThink(std::move(think));
        }
    }
}

void UciEngine::handleInfo(const std::string& line) {
    std::optional<EngineInfo> info = readInfoLine(line, dialect_);
    if (!info) return;
    const Position& position = current_.position;
    // A first move that is not legal in the think's position is cleared to 0, and the rest of the
    // line is kept.
    if (info->firstMove && !isLegalMove(position.sideToMove, position.board, info->firstMove))
        info->firstMove = 0;
    // A line is held until a deeper one arrives, so only the last line of each depth is reported.
    // For example, with depths 7, 7 and 8 arriving, the second depth-7 line is emitted and the
    // depth-8 line is held.
    if (pendingInfo_ && pendingInfo_->depth < info->depth) reportPendingInfo();
    pendingInfo_ = info;
}

void UciEngine::reportPendingInfo() {
    if (!pendingInfo_) return;
    const EngineInfo info = *pendingInfo_;
    // The info is cleared before the emit, so a listener that calls back cannot report it twice.
    pendingInfo_.reset();
    emit infoReported(current_.id, info);
}

void UciEngine::handleBestMove(const std::string& line) {
    watchdog_.stop();
    const qint64 elapsed = thinkClock_.elapsed();
    // stop() already cleared the held info; the bestmove itself is discarded, and any waiting
    // think goes out now.
    if (state_ == State::Stopping) {
        // The answer to stop: the think it ends was cancelled.
        state_ = State::Ready;
        if (waiting_) {
            Think think = std::move(*waiting_);
            waiting_.reset();
            sendThink(std::move(think));
        }
        return;
    }
    // This is the word after "bestmove"; anything after it, such as a ponder move, is ignored.
    const std::string_view text = firstWord(firstWord(line).second).first;
    const Position& position = current_.position;
    const QString where =
        QStringLiteral("'%1' in %2").arg(fromUtf8(line), QString::fromStdString(toFen(position)));
    // A null answer is accepted only when the position really has no legal move.
    if (text == "(none)" || text == "0000") {
        if (!hasNoLegalMove(position.sideToMove, position.board)) {
            fail(EngineFault::IllegalMove, "no move given where legal moves exist: " + where);
            return;
        }
        reportPendingInfo();
        state_ = State::Ready;
        emit noMove(current_.id);
        return;
    }
    const Move move = readUciMove(text, dialect_);
    if (move == 0) {
        fail(EngineFault::UnreadableMove, "unreadable move: " + where);
        return;
    }
    if (!isLegalMove(position.sideToMove, position.board, move)) {
        fail(EngineFault::IllegalMove, "illegal move: " + where);
        return;
    }
    // The forfeit check applies only with clocks. elapsed runs from sendThink(), so it includes
    // the time taken to send and read.
    if (current_.request.limits.usesClocks() && elapsed > moverTimeMs()) {
        fail(EngineFault::TimeForfeit, QStringLiteral("time forfeit: thought %1 ms with %2 ms "
                                                      "on its clock")
                                           .arg(elapsed)
                                           .arg(moverTimeMs()));
        return;
    }
    // The held info is reported before bestMove(), and the state is Ready before the emit, so a
    // listener can call think() at once.
    reportPendingInfo();
    state_ = State::Ready;
    emit bestMove(current_.id, move, elapsed);
}

void UciEngine::processEnded(int exitCode, bool crashed) {
    // Output read here can change the state, for example to Dead through a fault, so the checks
    // below come after it.
    readOutput();  // what it said before it ended still counts
    // An expected end: the engine is back to NotStarted and can be started again.
    if (state_ == State::Quitting) {
        killTimer_.stop();
        discardProcess();
        state_ = State::NotStarted;
        emit stopped();
        return;
    }
    // A fault already discarded the process and reported itself; nothing more is said.
    if (state_ == State::Dead || !process_) return;
    const QString how = crashed ? QStringLiteral("killed by signal %1").arg(exitCode)
                                : QStringLiteral("exit code %1").arg(exitCode);
    // The state picks the phase named in the message; Ready gives "a wait".
    const char* when = state_ == State::Starting                                ? "the handshake"
                       : state_ == State::Thinking || state_ == State::Stopping ? "a think"
                                                                                : "a wait";
    fail(EngineFault::Crashed, QStringLiteral("crashed during %1: %2").arg(when, how));
}

void UciEngine::watchdogExpired() {
    switch (state_) {
        case State::Starting:
            // An expired handshake deadline is reported by phase: no uciok gives NoUciOk, and a
            // missing readyok gives Hang.
            if (handshake_ == Handshake::WaitingForUciOk) {
                fail(EngineFault::NoUciOk,
                     QStringLiteral("no uciok within %1 ms").arg(handshakeTimeoutMs_));
            } else {
                fail(EngineFault::Hang,
                     QStringLiteral("hang: no readyok within %1 ms").arg(handshakeTimeoutMs_));
            }
            break;
        case State::Thinking:
            fail(EngineFault::Hang, QStringLiteral("hang: no bestmove within %1 ms (%2 ms to "
                                                   "think and %3 ms of grace)")
                                        .arg(moverTimeMs() + thinkGraceMs_)
                                        .arg(moverTimeMs())
                                        .arg(thinkGraceMs_));
            break;
        case State::Stopping:
            fail(EngineFault::Hang,
                 QStringLiteral("hang: no bestmove within %1 ms of stop").arg(thinkGraceMs_));
            break;
        // In any other state, a stale expiry means nothing.
        default:
            break;
    }
}

void UciEngine::fail(EngineFault fault, const QString& text) {
    // Only the first fault of a process is reported, so faulted() is emitted once.
    if (state_ == State::Dead || state_ == State::Quitting) return;
    watchdog_.stop();
    killTimer_.stop();
    waiting_.reset();
    pendingInfo_.reset();
    // The emit comes last, after all state is cleared, so a listener may call start() from it.
    discardProcess();
    state_ = State::Dead;
    fault_ = fault;
    faultText_ = text;
    emit faulted(fault, text);
}

void UciEngine::discardProcess() {
    if (!process_) return;
    QProcess* process = process_;
    process_ = nullptr;
    // Once disconnected, this process's finished and error signals no longer reach processEnded()
    // or fail().
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Reaped when it has ended; the destructor reaps it if this client goes first.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

}  // namespace xq
