// xiangqi-engine: the game's engine over UCI on standard input and output.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "uci/session.h"

int main() {
    // A closed pipe ends the output quietly instead of killing the engine mid-line.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    xq::uci::Session session([](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    std::string line;
    while (std::getline(std::cin, line))
        if (!session.handle(line)) return 0;
    session.quit();
    return 0;
}
