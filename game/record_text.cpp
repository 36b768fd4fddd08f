// The record's tags, and what a player pastes: a FEN alone (perhaps followed by moves), a PGN
// text, or a bare list of moves.
#include <string>

#include "game/game_record.h"
#include "game/pgn_scan.h"

namespace xq {

namespace {

// A first word made of FEN letters, digits and slashes, with at least one slash.
bool looksLikeFen(std::string_view line) {
    const std::string_view placement = line.substr(0, line.find_first_of(" \t"));
    if (placement.find('/') == std::string_view::npos) return false;
    return placement.find_first_not_of("KABNRCPEHkabnrcpeh0123456789/") == std::string_view::npos;
}

}  // namespace

std::string GameRecord::tag(std::string_view name) const {
    for (const RecordTag& t : tags)
        if (t.name == name) return t.value;
    return "";
}

void GameRecord::setTag(std::string_view name, std::string value) {
    for (RecordTag& t : tags)
        if (t.name == name) {
            t.value = std::move(value);
            return;
        }
    tags.push_back({std::string(name), std::move(value)});
}

RecordReading readRecordText(std::string_view utf8Text) {
    if (utf8Text.substr(0, 3) == "\xEF\xBB\xBF") utf8Text.remove_prefix(3);
    // The first line with something on it.
    std::size_t at = 0;
    int line = 1;
    std::string_view first;
    while (at < utf8Text.size()) {
        std::size_t end = utf8Text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = utf8Text.size();
        std::string_view text = utf8Text.substr(at, end - at);
        const std::size_t start = text.find_first_not_of(" \t");
        if (start != std::string_view::npos) {
            text.remove_prefix(start);
            text = text.substr(0, text.find_last_not_of(" \t") + 1);
            first = text;
            break;
        }
        at = end + 1;
        if (end < utf8Text.size() && utf8Text[end] == '\r' && at < utf8Text.size() &&
            utf8Text[at] == '\n')
            ++at;
        ++line;
    }

    RecordReading reading;
    if (first.empty()) {
        reading.error = {1, "no game in it: the text holds no FEN, PGN game or move"};
        return reading;
    }
    if (first == "startpos" || looksLikeFen(first)) {
        // The FEN stands as the tag of a PGN text, on its own line, so line numbers hold.
        const std::size_t lineEnd = utf8Text.find_first_of("\r\n", at);
        std::string text(utf8Text.substr(0, at));
        text += "[FEN \"" + std::string(first) + "\"]";
        if (lineEnd != std::string_view::npos) text += utf8Text.substr(lineEnd);
        std::vector<RecordReading> games = readPgn(text);
        if (!games.empty()) {
            reading = std::move(games.front());
            // The FEN tag stood only for the pasted position.
            std::erase_if(reading.record.tags, [](const RecordTag& t) { return t.name == "FEN"; });
        }
        return reading;
    }
    std::vector<RecordReading> games = readPgn(utf8Text);
    if (games.empty()) {
        reading.error = {line, "no game in it: the text holds no FEN, PGN game or move"};
        return reading;
    }
    return std::move(games.front());
}

}  // namespace xq
