/*
 * Splits an engine's UCI info line into words separated by blanks or tabs, then walks them keyword
 * by keyword and reads each field's number into an EngineInfo. A field that marks a report not
 * kept, a missing or malformed number, or the lack of a depth or a score yields no result. At "pv"
 * the next word is read as the first move and the walk stops; it also stops at "string".
 */
#include "engine/uci_info.h"

#include <charconv>
#include <vector>

namespace xq {

namespace {

// The words are views into `line`, so the line must outlive the list. A line that is empty or all
// blanks gives an empty list; "  info depth 9" gives "info", "depth", "9".
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> list;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) break;
        // With no blank after the last word, end is npos and substr clamps the length to the rest
        // of the line.
        const std::size_t end = line.find_first_of(" \t", at);
        list.push_back(line.substr(at, end - at));
        if (end == std::string_view::npos) break;
        at = end;
    }
    return list;
}

// True only when from_chars reads the whole word as a Number that fits: "12x" fails because stop
// falls short of the end, and an out-of-range value fails on its error code.
template <typename Number>
bool readNumber(std::string_view word, Number& value) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

std::optional<EngineInfo> readInfoLine(std::string_view line, UciDialect dialect) {
    const std::vector<std::string_view> list = words(line);
    if (list.empty() || list[0] != "info") return std::nullopt;
    EngineInfo info;
    bool hasDepth = false, hasScore = false;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::string_view word = list[i];
        const bool hasNext = i + 1 < list.size();
        if (word == "string") break;  // free text to the end of the line
        if (word == "currmove" || word == "currmovenumber" || word == "lowerbound" ||
            word == "upperbound") {
            return std::nullopt;
        }
        // Only the first line of a multipv set is kept; any other index drops the report.
        if (word == "multipv") {
            int index = 0;
            if (!hasNext || !readNumber(list[++i], index)) return std::nullopt;
            if (index != 1) return std::nullopt;
        } else if (word == "depth") {
            if (!hasNext || !readNumber(list[++i], info.depth)) return std::nullopt;
            hasDepth = true;
        } else if (word == "score") {
            // A score needs two more words, the kind and the value: "score mate -3" gives mate
            // true and score -3, and i then skips past both.
            if (i + 2 >= list.size()) return std::nullopt;
            const std::string_view kind = list[i + 1];
            if (kind != "cp" && kind != "mate") return std::nullopt;
            info.mate = kind == "mate";
            if (!readNumber(list[i + 2], info.score)) return std::nullopt;
            i += 2;
            hasScore = true;
        } else if (word == "time") {
            if (!hasNext || !readNumber(list[++i], info.timeMs)) return std::nullopt;
        } else if (word == "nodes") {
            if (!hasNext || !readNumber(list[++i], info.nodes)) return std::nullopt;
        } else if (word == "pv") {
            // With "pv" as the last word, firstMove keeps its default of 0.
            if (hasNext) info.firstMove = readUciMove(list[i + 1], dialect);
            break;  // the rest of the line is the pv
        }
        // Other fields (seldepth, nps, hashfull, tbhits ...) and their values are passed over.
    }
    if (!hasDepth || !hasScore) return std::nullopt;
    return info;
}

}  // namespace xq
