/*
 * Reads a match's openings from text. It tries a file of FEN lines first and falls back to PGN
 * when any non-comment line is not a FEN. Each PGN game keeps its start position and at most
 * OpeningPlies moves. One unreadable game discards all openings and reports that game's number and
 * line.
 */
#include "tools/match/openings.h"

#include "game/game_record.h"

namespace xq {

namespace {

std::string_view trimmed(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    // Strips spaces, tabs and carriage returns from both ends, so CRLF files read like LF files; a
    // blank line becomes empty.
    return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

// Every line a FEN: nothing when one is not, so that the text is read as PGN instead.
std::vector<Opening> readFenLines(std::string_view text) {
    std::vector<Opening> openings;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // Removes the line and its newline; a last line without a newline takes the rest of the
        // text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const FenResult fen = parseFen(line);
        if (!fen.ok) return {};
        openings.push_back({fen.position, {}});
    }
    return openings;
}

}  // namespace

OpeningsReading readOpenings(std::string_view utf8Text) {
    OpeningsReading reading;
    reading.openings = readFenLines(utf8Text);
    // An empty result also comes from text holding only blanks and comments, which is then tried
    // as PGN.
    if (!reading.openings.empty()) return reading;
    const std::vector<RecordReading> games = readPgn(utf8Text);
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (!games[i].ok) {
            reading.openings.clear();
            reading.error = "game " + std::to_string(i + 1) + " at line " +
                            std::to_string(games[i].error.line) + ": " + games[i].error.message;
            return reading;
        }
        Opening opening{games[i].record.start, games[i].record.moves};
        // For example, a 30-ply game keeps its first 8 moves.
        if (opening.moves.size() > OpeningPlies) opening.moves.resize(OpeningPlies);
        reading.openings.push_back(std::move(opening));
    }
    if (reading.openings.empty()) reading.error = "neither FEN lines nor PGN games";
    return reading;
}

}  // namespace xq
