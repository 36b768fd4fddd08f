// A stand-in UCI engine for tests, whose behaviour the first argument chooses:
//   normal          ranks from 0; a few info lines, then the first legal move (by move word) when
//                   its time is up or stop comes
//   ranks1          lists UCI_Variant and counts ranks from 1; without
//                   "setoption name UCI_Variant value xiangqi" it answers bestmove (none)
//   quirky          as normal, but with CRLF line ends, blank and unknown lines, an overlong
//                   line, and lines written in pieces
//   crash-at-start  exits with code 3 when asked for uci
//   crash-mid-game  aborts at the go after N thinks (N the second argument, 1 if none)
//   hang            never answers go, nor stop
//   garbage         bestmove zz99
//   illegal         bestmove that puts a piece onto one of its own side: well formed, never legal
//   no-uciok        shakes hands without uciok
//   overtime        thinks 400 ms past its time, and does not hear stop
// It answers (none) when the side to move has no legal move, in every mode. Plain POSIX I/O, so
// that stop is heard while it thinks.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rules/fen.h"
#include "rules/legality.h"

namespace {

using namespace xq;

std::string mode;
bool quirky = false;
int rankBase = 0;

void write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(1, text.data() + done, text.size() - done);
        if (n <= 0) std::exit(1);
        done += static_cast<std::size_t>(n);
    }
}

void say(const std::string& line) {
    if (!quirky) {
        write(line + "\n");
        return;
    }
    // Half a line, a pause so that the reader sees it alone, then the rest and a CRLF.
    write(line.substr(0, line.size() / 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write(line.substr(line.size() / 2) + "\r\n\r\n");
}

std::string buffered;

// The next line of standard input; nothing when `timeoutMs` (>= 0) passes first. Ends the
// program at the end of its input.
std::optional<std::string> readLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        const std::size_t end = buffered.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            wait = static_cast<int>(left.count());
        }
        pollfd input{0, POLLIN, 0};
        if (::poll(&input, 1, wait) == 0) return std::nullopt;
        char bytes[4096];
        const ssize_t n = ::read(0, bytes, sizeof bytes);
        if (n <= 0) std::exit(0);
        buffered.append(bytes, static_cast<std::size_t>(n));
    }
}

std::string squareText(int square) {
    std::string text(1, static_cast<char>('a' + columnOf(square) - 4));
    return text.append(std::to_string(12 - rowOf(square) + rankBase));
}

std::string moveText(Move move) {
    return squareText(moveFrom(move)) + squareText(moveTo(move));
}

// The pair of board squares that writes as `text`, or 0.
Move readMove(const std::string& text) {
    for (int from = squareAt(3, 4); from <= squareAt(12, 12); ++from) {
        if (columnOf(from) < 4 || columnOf(from) > 12) continue;
        for (int to = squareAt(3, 4); to <= squareAt(12, 12); ++to) {
            if (columnOf(to) < 4 || columnOf(to) > 12) continue;
            if (squareText(from) + squareText(to) == text) return makeMove(from, to);
        }
    }
    return 0;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> list;
    for (std::string word; in >> word;) list.push_back(word);
    return list;
}

Position readPosition(const std::vector<std::string>& list) {
    Position position = parseFen("startpos").position;
    std::size_t at = 2;
    if (list.size() > 1 && list[1] == "fen") {
        std::string fen;
        while (at < list.size() && list[at] != "moves") fen += list[at++] + " ";
        position = parseFen(fen).position;
    }
    while (at < list.size() && list[at] != "moves") ++at;
    for (++at; at < list.size(); ++at) playMove(position, readMove(list[at]));
    return position;
}

std::string chooseMove(const Position& position, bool variantSet) {
    MoveList legal;
    generateLegalMoves(position.sideToMove, position.board, legal);
    if (legal.size() == 0 || (mode == "ranks1" && !variantSet)) return "(none)";
    std::sort(legal.begin(), legal.end());
    if (mode == "garbage") return "zz99";
    if (mode == "illegal") {
        for (Move move : legal) {
            for (int to = FirstPlayingSquare; to <= LastPlayingSquare; ++to) {
                const Piece there = position.board[to];
                if (to != moveFrom(move) && there && sideOf(there) == position.sideToMove)
                    return moveText(makeMove(moveFrom(move), to));
            }
        }
    }
    return moveText(legal[0]);
}

int option(const std::vector<std::string>& list, const std::string& name) {
    const auto it = std::find(list.begin(), list.end(), name);
    return it != list.end() && it + 1 != list.end() ? std::atoi((it + 1)->c_str()) : 0;
}

void think(const std::vector<std::string>& go, const Position& position, bool variantSet) {
    const std::string move = chooseMove(position, variantSet);
    const std::string pv = move == "(none)" ? "" : " pv " + move;
    say("info depth 1 seldepth 1 score cp 12 time 0 nodes 10" + pv);
    say("info depth 2 seldepth 3 score cp 40 lowerbound nodes 20" + pv);
    say("info depth 2 currmove " + move + " currmovenumber 1");
    say("info depth 2 seldepth 2 score cp 9 nodes 25" + pv);  // replaced by the next line
    say("info depth 2 seldepth 3 multipv 1 score cp 15 nodes 30 nps 3000 time 1" + pv);
    say("info string thinking hard");
    if (quirky) {
        say("a line no engine should write");
        write(std::string(1'500'000, 'x') + "\n");
        say("info string " + std::string(100'000, 'y'));
    }
    int budget = option(go, "movetime");
    if (budget == 0) {
        const int left = option(go, position.sideToMove == Red ? "wtime" : "btime");
        budget = mode == "overtime" ? left : left / 20;
    }
    if (mode == "overtime") {
        std::this_thread::sleep_for(std::chrono::milliseconds(budget + 400));
    } else {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(budget);
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            const std::optional<std::string> line = readLine(static_cast<int>(left.count()));
            if (!line) break;
            if (*line == "stop") break;
            if (*line == "isready") say("readyok");
            if (*line == "quit") std::exit(0);
        }
    }
    say("bestmove " + move);
}

}  // namespace

int main(int argc, char** argv) {
    mode = argc > 1 ? argv[1] : "normal";
    const int crashAfter = argc > 2 ? std::atoi(argv[2]) : 1;
    quirky = mode == "quirky";
    rankBase = mode == "ranks1" ? 1 : 0;
    Position position = parseFen("startpos").position;
    bool variantSet = false;
    int thinks = 0;
    while (true) {
        const std::string line = *readLine(-1);
        const std::vector<std::string> list = words(line);
        if (list.empty()) continue;
        const std::string& command = list[0];
        if (command == "uci") {
            if (mode == "crash-at-start") std::exit(3);
            say("id name Fake " + mode);
            say("id author The tests");
            say("option name Hash type spin default 16 min 1 max 64");
            if (mode == "ranks1")
                say("option name UCI_Variant type combo default chess var chess var xiangqi");
            if (mode != "no-uciok") say("uciok");
        } else if (command == "setoption") {
            if (line == "setoption name UCI_Variant value xiangqi") variantSet = true;
        } else if (command == "isready") {
            say("readyok");
        } else if (command == "position") {
            position = readPosition(list);
        } else if (command == "go") {
            if (mode == "crash-mid-game" && ++thinks > crashAfter) std::abort();
            if (mode != "hang") think(list, position, variantSet);
        } else if (command == "quit") {
            return 0;
        }
    }
}
