// The engine's side of a UCI conversation: one line in at a time, lines out through `Output`.
// The search runs on a thread of its own, so that stop, isready and quit are answered while it
// thinks; every go gets exactly one bestmove.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "search/engine.h"
#include "uci/commands.h"
#include "uci/time_plan.h"

namespace xq::uci {

inline constexpr const char* EngineName = "Xiangqi engine 1.0";

class Session {
  public:
    // Receives each output line without its newline; called from the reading thread and from
    // the search thread, never from both at once.
    using Output = std::function<void(const std::string& line)>;

    explicit Session(Output output);
    ~Session();  // ends a running search as quit does
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One line of input. False after quit: the caller stops reading.
    bool handle(std::string_view line);
    // quit, and the end of input: a running search ends now with its bestmove.
    void quit();

  private:
    void identify();
    void setOption(const std::vector<std::string_view>& words);
    void setPosition(const std::vector<std::string_view>& words);
    void go(const std::vector<std::string_view>& words);
    void runSearch(Position pos, SearchPlan plan, std::chrono::steady_clock::time_point asked);
    void bench(const std::vector<std::string_view>& words);
    // Ends the running search, if any, and waits for its bestmove.
    void stop();
    bool searching() const;
    void send(const std::string& line);

    Output output_;
    std::mutex outputMutex_;
    std::unique_ptr<Engine> engine_;
    UciPosition position_;

    std::thread searcher_;
    mutable std::mutex searchMutex_;
    std::condition_variable stopAsked_;
    bool stopping_ = false;  // under searchMutex_
    bool running_ = false;   // under searchMutex_: from go until the bestmove is out
};

}  // namespace xq::uci
