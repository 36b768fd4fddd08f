/*
 * Turns the words of UCI lines into plain requests: a line is split into word views, the words
 * after "go" fill a GoRequest, and the words after "position" build a UciPosition. A position
 * starts from the standard layout or a FEN; each move is then checked with readUciMove and played,
 * and a history entry is appended per move, so the keys run from the start position onwards. Every
 * failure becomes a message string, and any word from the input passes through quotedWord before
 * it appears in one.
 */
#include "uci/commands.h"

#include <charconv>

#include "rules/legality.h"
#include "rules/position_key.h"
#include "rules/uci_move.h"

namespace xq::uci {

namespace {

// A newline also counts as a blank, so a line passed with its ending still splits cleanly.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Succeeds only when from_chars reads the whole text: "12x", an empty word, a leading '+' and
// out-of-range values all fail, and an unsigned target refuses "-1".
template <typename Number>
bool readNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

}  // namespace

// Runs of blanks collapse, and blanks at either end give no word, so "  go  depth 5 " yields three
// words; the views point into line, which must outlive them.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string quotedWord(std::string_view text) {
    // A 45-byte word shows as its first 40 bytes and then "..."; whether char is signed or not,
    // any byte from 0x80 up fails one of the two bounds and shows as '?'.
    constexpr std::size_t Longest = 40;
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < Longest; ++i)
        shown += text[i] >= 0x20 && text[i] < 0x7F ? text[i] : '?';
    if (text.size() > Longest) shown += "...";
    return "'" + shown + "'";
}

GoReading readGo(const std::vector<std::string_view>& words) {
    GoReading reading;
    GoRequest& go = reading.request;
    // Each limit takes one number; a name the protocol has but we do not use is passed over.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view name = words[i];
        if (name == "infinite") {
            go.infinite = true;
            continue;
        }
        std::int64_t* time = name == "wtime"      ? &go.timeMs[Red]
                             : name == "btime"    ? &go.timeMs[Black]
                             : name == "winc"     ? &go.incrementMs[Red]
                             : name == "binc"     ? &go.incrementMs[Black]
                             : name == "movetime" ? &go.movetimeMs
                                                  : nullptr;
        const bool counted = name == "depth" || name == "nodes" || name == "movestogo";
        // A word after an ignored name is itself read as a name, so "searchmoves h2e2" puts both
        // words in ignored.
        if (!time && !counted) {
            go.ignored.emplace_back(name);
            continue;
        }
        if (i + 1 == words.size()) {
            reading.error = "go: " + quotedWord(name) + " needs a number";
            return reading;
        }
        const std::string_view value = words[++i];
        bool ok = false;
        if (time) {
            // A clock may read below zero after a late move; the increments and movetime not.
            ok = readNumber(value, *time) && (*time >= 0 || name == "wtime" || name == "btime");
        } else if (name == "nodes") {
            ok = readNumber(value, go.nodes) && go.nodes > 0;
        } else {
            int& target = name == "depth" ? go.depth : go.movesToGo;
            ok = readNumber(value, target) && target > 0;
        }
        if (name == "wtime" || name == "btime") go.clockGiven[name == "wtime" ? Red : Black] = ok;
        // The first bad value ends the reading; limits read before it stay in the request
        // alongside the error.
        if (!ok) {
            reading.error =
                "go: " + quotedWord(value) + " is not a valid number for " + quotedWord(name);
            return reading;
        }
    }
    return reading;
}

UciPosition startPosition() {
    UciPosition start{parseFen("startpos").position, {}};
    start.history.push_back({positionKey(start.position.board, start.position.sideToMove)});
    return start;
}

PositionReading readPosition(const std::vector<std::string_view>& words) {
    PositionReading reading;
    std::size_t i = 0;
    if (!words.empty() && words[0] == "startpos") {
        reading.position = startPosition();
        i = 1;
    } else if (!words.empty() && words[0] == "fen") {
        std::string fen;
        // The FEN's fields are rejoined with single spaces up to "moves" or the end of the words.
        for (i = 1; i < words.size() && words[i] != "moves"; ++i) {
            if (!fen.empty()) fen += ' ';
            fen += words[i];
        }
        const FenResult parsed = parseFen(fen);
        if (!parsed.ok) {
            reading.error = "position: bad FEN: " + parsed.error;
            return reading;
        }
        Position& start = reading.position.position;
        start = parsed.position;
        reading.position.history.push_back({positionKey(start.board, start.sideToMove)});
    } else {
        reading.error = "position: startpos or fen must come first";
        return reading;
    }

    if (i == words.size()) return reading;
    // After a FEN the loop stops only at "moves" or the end, so this branch is reached by a stray
    // word after startpos, as in "position startpos foo".
    if (words[i] != "moves") {
        reading.error = "position: " + quotedWord(words[i]) + " where moves should stand";
        return reading;
    }
    Position& pos = reading.position.position;
    std::vector<HistoryEntry>& history = reading.position.history;
    // The ++i in the condition steps past "moves" before the first move; n counts moves from 1 for
    // the error message.
    for (std::size_t n = 1; ++i < words.size(); ++n) {
        const Move move = readUciMove(words[i], pos);
        if (move == 0) {
            reading.error = "position: move " + std::to_string(n) + " " + quotedWord(words[i]) +
                            " is not a legal move here";
            return reading;
        }
        // historyEntryAfter is given the board before the move, so it must run before playMove.
        history.push_back(historyEntryAfter(history.back(), pos.board, move));
        playMove(pos, move);
    }
    return reading;
}

Move readUciMove(std::string_view text, const Position& position) {
    // Unreadable text and a move the side to move may not play both give 0.
    const Move move = xq::readUciMove(text, UciDialect::RanksFromZero);
    return move != 0 && isLegalMove(position.sideToMove, position.board, move) ? move : 0;
}

std::string uciMoveText(Move move) {
    return xq::uciMoveText(move, UciDialect::RanksFromZero);
}

}  // namespace xq::uci
