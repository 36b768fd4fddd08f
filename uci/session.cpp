/*
 * Reads UCI commands on the caller's thread and runs each go on the searcher thread, which sends
 * info lines and then the bestmove. The two threads share running_ and stopping_ under
 * searchMutex_, and all output passes through send, serialized under outputMutex_. go marks the
 * search running before starting its thread, and runSearch clears the mark after the bestmove.
 * stop raises stopping_, wakes a waiting infinite search, asks the engine to finish and joins.
 * bench runs to its end on the reading thread.
 */
#include "uci/session.h"

#include <algorithm>
#include <charconv>

#include "rules/legality.h"
#include "search/bench_positions.h"
#include "uci/info_line.h"

namespace xq::uci {

namespace {

// The depth of `bench` when none is given: the same as xq-tool bench, so that the node counts
// compare.
constexpr int DefaultBenchDepth = 6;

// True only when the whole text is a number from 1 to MaxRootDepth: "6x" stops short of the end
// and "0" fails the range. On false, depth may already hold the parsed number, so the caller must
// not use it.
bool readDepth(std::string_view text, int& depth) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, depth);
    return error == std::errc() && at == end && depth >= 1 && depth <= MaxRootDepth;
}

// The words from `first` to `last`, one blank between each two.
std::string joined(std::vector<std::string_view>::const_iterator first,
                   std::vector<std::string_view>::const_iterator last) {
    std::string text;
    // The comparison is < so that a first past last, as when "value" is the first word of a
    // setoption, gives an empty string instead of running on.
    for (auto w = first; w < last; ++w) {
        if (w != first) text += ' ';
        text.append(w->data(), w->size());
    }
    return text;
}

}  // namespace

Session::Session(Output output)
    : output_(std::move(output)), engine_(std::make_unique<Engine>()), position_(startPosition()) {}

Session::~Session() {
    // Joins a running searcher before the members go; destroying a still joinable std::thread
    // would terminate the program.
    quit();
}

void Session::send(const std::string& line) {
    std::lock_guard lock(outputMutex_);
    output_(line);
}

bool Session::searching() const {
    std::lock_guard lock(searchMutex_);
    return running_;
}

bool Session::handle(std::string_view line) {
    const std::vector<std::string_view> all = splitWords(line);
    if (all.empty()) return true;
    const std::string_view command = all[0];
    const std::vector<std::string_view> words(all.begin() + 1, all.end());
    if (command == "uci") {
        identify();
    } else if (command == "isready") {
        send("readyok");
    } else if (command == "ucinewgame") {
        // Every think starts from cleared tables; there is nothing else to forget.
        if (searching()) send("info string ucinewgame ignored during a search");
    } else if (command == "setoption") {
        setOption(words);
    } else if (command == "position") {
        setPosition(words);
    } else if (command == "go") {
        go(words);
    } else if (command == "stop") {
        stop();
    } else if (command == "quit") {
        quit();
        return false;
    } else if (command == "bench") {
        bench(words);
    } else {
        send("info string unknown command " + quotedWord(command));
    }
    return true;
}

void Session::identify() {
    send(std::string("id name ") + EngineName);
    send("id author the xiangqi developers");
    send("uciok");
}

void Session::setOption(const std::vector<std::string_view>& words) {
    // setoption name NAME [value VALUE]; the name may hold blanks.
    const auto valueAt = std::find(words.begin(), words.end(), "value");
    const auto nameAt = words.empty() ? words.end() : words.begin() + 1;
    const std::string name = joined(nameAt, valueAt);
    // For "name UCI_Variant value xiangqi" the name is UCI_Variant and the value is xiangqi; with
    // no value word the value range is empty.
    const std::string value = joined(valueAt == words.end() ? valueAt : valueAt + 1, words.end());
    if (words.empty() || words[0] != "name" || name.empty()) {
        send("info string setoption needs: name NAME [value VALUE]");
        return;
    }
    // Programs that serve several games name the game; this one plays only this one.
    if (name == "UCI_Variant") {
        if (value != "xiangqi") send("info string only the variant xiangqi is played");
        return;
    }
    send("info string no option named " + quotedWord(name));
}

void Session::setPosition(const std::vector<std::string_view>& words) {
    PositionReading reading = readPosition(words);
    if (!reading.error.empty()) {
        send("info string " + reading.error + "; the position stays as it was");
        return;
    }
    position_ = std::move(reading.position);
}

void Session::go(const std::vector<std::string_view>& words) {
    // Taken before the checks and parsing, so that runSearch can charge that time against the
    // deadline.
    const auto asked = std::chrono::steady_clock::now();
    if (searching()) {
        send("info string go ignored: a search is running");
        return;
    }
    const GoReading reading = readGo(words);
    if (!reading.error.empty()) {
        send("info string " + reading.error + "; no search started");
        return;
    }
    for (const std::string& word : reading.request.ignored)
        send("info string go: " + quotedWord(word) + " ignored");
    const Position pos = position_.position;
    // Answered here, without a thread, so this go still gets its bestmove.
    if (hasNoLegalMove(pos.sideToMove, pos.board)) {
        send("info string the side to move has no legal move");
        send("bestmove (none)");
        return;
    }
    const SearchPlan plan = planSearch(reading.request, pos.sideToMove);
    // Assigning a new thread to a joinable std::thread would terminate the program, so the
    // finished one is reclaimed first.
    if (searcher_.joinable()) searcher_.join();  // the last search, whose bestmove is out
    engine_->setHistory(position_.history);
    engine_->clearFinishRequest();
    {
        // running_ is set before the thread starts, so searching() refuses a second go at once.
        // stopping_ is reset so that an earlier stop cannot release a new infinite wait.
        std::lock_guard lock(searchMutex_);
        stopping_ = false;
        running_ = true;
    }
    // The thread has its own copy: a position command may come while it thinks.
    searcher_ = std::thread([this, plan, asked, pos] { runSearch(pos, plan, asked); });
}

void Session::runSearch(Position pos, SearchPlan plan,
                        std::chrono::steady_clock::time_point asked) {
    // The deadline counts from the go command, not from the start of this thread.
    if (plan.limits.deadlineMs > 0) {
        // A deadline of 990 ms with the thread starting 15 ms after go leaves 975. The floor of 1
        // keeps a late start from giving 0, which planSearch uses for no deadline.
        const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - asked)
                              .count();
        plan.limits.deadlineMs = std::max<int>(1, plan.limits.deadlineMs - static_cast<int>(late));
    }
    // Each completed iteration is sent from this thread through send, whose lock keeps these lines
    // whole among the reading thread's lines.
    const Move best = engine_->search(pos.sideToMove, pos.board, plan.limits, {},
                                      [this](const IterationInfo& i) { send(infoLine(i)); });
    std::unique_lock lock(searchMutex_);
    // UCI: after go infinite the bestmove waits for stop, even when the search is done.
    if (plan.waitForStop) stopAsked_.wait(lock, [this] { return stopping_; });
    send("bestmove " + (best != 0 ? uciMoveText(best) : std::string("(none)")));
    running_ = false;
}

void Session::stop() {
    {
        std::lock_guard lock(searchMutex_);
        // With no search running, this only leaves stopping_ raised until the next go resets it.
        stopping_ = true;
    }
    stopAsked_.notify_all();
    engine_->requestFinish();
    if (searcher_.joinable()) searcher_.join();
}

void Session::quit() {
    stop();
}

void Session::bench(const std::vector<std::string_view>& words) {
    if (searching()) {
        send("info string bench ignored: a search is running");
        return;
    }
    int depth = DefaultBenchDepth;
    // With no word the default depth stands; two or more words are refused even when the first is
    // a valid depth.
    if (words.size() > 1 || (words.size() == 1 && !(readDepth(words[0], depth)))) {
        send("info string bench takes a depth from 1 to " + std::to_string(MaxRootDepth));
        return;
    }
    if (searcher_.joinable()) searcher_.join();
    // Cleared so the bench does not search with the history of the last go's game.
    engine_->setHistory({});
    std::uint64_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::string_view fen : benchPositions) {
        const Position pos = parseFen(fen).position;
        engine_->thinkToDepth(pos.sideToMove, pos.board, 1, depth, {});
        send("nodes " + std::to_string(engine_->nodes()));
        total += engine_->nodes();
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    // Zero elapsed milliseconds give an nps of 0 instead of a division by zero.
    const std::uint64_t nps = ms > 0 ? total * 1000 / static_cast<std::uint64_t>(ms) : 0;
    send("total_nodes " + std::to_string(total) + " time_ms " + std::to_string(ms) + " nps " +
         std::to_string(nps));
}

}  // namespace xq::uci
