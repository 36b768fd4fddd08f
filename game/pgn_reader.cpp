// Reading PGN games: the scan gives each game's tags and move words; here the start position is
// set up from the FEN tag, every move is read in turn (readMove finds the one legal move that
// its text names) and the result is settled. A game is whole or an error, never half.
#include <string>

#include "game/game_record.h"
#include "game/pgn_scan.h"
#include "rules/legality.h"
#include "rules/start_layouts.h"

namespace xq {

namespace {

using pgn::ScannedGame;
using pgn::Word;

std::string moveError(std::size_t ply, std::string_view text, const std::string& reason) {
    return "move " + std::to_string(ply) + " '" + pgn::shortened(text) + "': " + reason;
}

// Does `text` name, as moveText writes it, a move that the piece's rule allows but that leaves
// the mover's own King attacked? Then that is the reason to give.
bool namesMoveIntoCheck(std::string_view text, const Board& board, int side) {
    std::string plain;  // ICCS is also read as "E2-A2"
    for (char c : text)
        if (c != '-' || text.size() != 5) plain += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    MoveList list;
    generateMoves(side, board, list);
    for (Move move : list) {
        if (!leavesKingAttacked(side, board, move)) continue;
        for (Notation notation : {Notation::Iccs, Notation::Chinese, Notation::Wxf}) {
            const std::string written = moveText(notation, move, board);
            if (written == text || written == plain) return true;
        }
    }
    return false;
}

// Reads the game's moves in turn from `position`, which ends as the position after the last one
// read; `moves` holds every move read. False with `error` at the first move that is not read.
bool replay(const ScannedGame& game, Position& position, std::vector<Move>& moves,
            RecordError& error) {
    moves.reserve(game.moves.size());
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        if (static_cast<int>(i) == game.junkBeforeMove) {
            error = {game.junk.line, moveError(i + 1, game.junk.text, "not a move")};
            return false;
        }
        const Word& word = game.moves[i];
        MoveReading reading = readMove(word.text, position.board, position.sideToMove);
        if (reading.ok() && !isLegalMove(position.sideToMove, position.board, reading.move))
            reading.error = "the move named so is not legal here";
        if (!reading.ok()) {
            if (namesMoveIntoCheck(word.text, position.board, position.sideToMove))
                reading.error = "it leaves the mover's own King attacked";
            error = {word.line, moveError(i + 1, word.text, reading.error)};
            return false;
        }
        playMove(position, reading.move);
        moves.push_back(reading.move);
    }
    if (game.unclosed.line != 0) {
        error = game.unclosed;
        return false;
    }
    return true;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A Result tag's value as one of the four results: "红胜" gives "1-0"; "1-0 (红胜)" too; anything
// else "*".
std::string resultOfTag(std::string_view value) {
    const std::string text = trimmed(value);
    std::string result = pgn::normalizeResult(text);
    if (result.empty()) result = pgn::normalizeResult(text.substr(0, text.find(' ')));
    return result.empty() ? "*" : result;
}

// Sets the start position from the FEN tag, if there is one. A FEN without its side to move is
// read with the side whose first move reads.
bool setStart(const ScannedGame& game, GameRecord& record, RecordError& error) {
    record.start.board = startFull;
    record.start.sideToMove = Red;
    const pgn::ScannedTag* fenTag = nullptr;
    for (const pgn::ScannedTag& tag : game.tags)
        if (tag.name == "FEN" || tag.name == "fen" || tag.name == "Fen") fenTag = &tag;
    if (fenTag == nullptr) return true;
    std::string fen = trimmed(fenTag->value);
    if (fen.empty()) return true;
    const std::size_t placementEnd = fen.find(' ');
    const bool sideGiven = placementEnd != std::string::npos &&
                           fen.find_first_not_of(' ', placementEnd) != std::string::npos;
    if (!sideGiven && fen != "startpos") fen += " w";
    const FenResult parsed = parseFen(fen);
    if (!parsed.ok) {
        error = {fenTag->line, "FEN '" + pgn::shortened(fenTag->value, 100) + "': " + parsed.error};
        return false;
    }
    record.start = parsed.position;
    if (!sideGiven && !game.moves.empty() &&
        !readMove(game.moves.front().text, record.start.board, Red).ok() &&
        readMove(game.moves.front().text, record.start.board, Black).ok())
        record.start.sideToMove = Black;
    return true;
}

RecordReading readGame(const ScannedGame& game) {
    RecordReading reading;
    GameRecord& record = reading.record;
    for (const pgn::ScannedTag& tag : game.tags) record.setTag(tag.name, tag.value);

    // The Result tag decides, unless it says nothing ("*") and the move text does.
    const bool hasResultTag = !record.tag("Result").empty();
    record.result = resultOfTag(record.tag("Result"));
    if (record.result == "*" && !game.result.empty()) record.result = game.result;
    if (hasResultTag) record.setTag("Result", record.result);

    if (!setStart(game, record, reading.error)) return reading;
    Position position = record.start;
    std::vector<Move> moves;
    if (!replay(game, position, moves, reading.error)) return reading;
    record.moves = std::move(moves);
    reading.ok = true;
    return reading;
}

}  // namespace

std::vector<RecordReading> readPgn(std::string_view utf8Text) {
    std::vector<RecordReading> readings;
    for (const ScannedGame& game : pgn::scanPgn(utf8Text)) readings.push_back(readGame(game));
    return readings;
}

MoveListReading readMoveList(std::string_view utf8Text, const Position& start) {
    MoveListReading reading;
    const std::vector<ScannedGame> games = pgn::scanPgn(utf8Text);
    if (games.empty()) {
        reading.ok = true;
        return reading;
    }
    Position position = start;
    const ScannedGame& game = games.front();
    reading.ok = replay(game, position, reading.moves, reading.error);
    // A list of moves has no decoration: a word after the last move is a move that cannot be read.
    if (reading.ok && !game.trailingJunk.text.empty()) {
        reading.ok = false;
        reading.error = {game.trailingJunk.line,
                         moveError(reading.moves.size() + 1, game.trailingJunk.text, "not a move")};
    }
    if (!game.result.empty()) reading.result = game.result;
    return reading;
}

}  // namespace xq
