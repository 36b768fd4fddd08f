// Game records: PGN files of Chinese chess with one game or many, FEN alone, or a bare list of
// moves. Reading never half-loads a game: a record is either whole or an error with its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/move_text.h"
#include "rules/fen.h"
#include "rules/movegen.h"

namespace xq {

struct RecordTag {
    std::string name;
    std::string value;
};

struct GameRecord {
    std::vector<RecordTag> tags;  // as read, or as to be written (Event, Red, Black ...)
    Position start;               // the full layout with Red to move unless a FEN tag says else
    std::vector<Move> moves;      // every one legal in turn from `start`
    std::string result = "*";     // "1-0", "0-1", "1/2-1/2" or "*"
    std::string finalComment;     // written in braces after the last move (not read back)

    // The value of the tag `name`, empty when there is none.
    std::string tag(std::string_view name) const;
    void setTag(std::string_view name, std::string value);
};

struct RecordError {
    int line = 0;         // 1-based line of the text where the fault lies
    std::string message;  // one sentence: "move 12 '炮八平五': no legal move is named so"
};

struct RecordReading {
    GameRecord record;
    bool ok = false;
    RecordError error;  // when !ok
};

// Every game of a PGN text, in file order; a game that cannot be read gives its error and the
// others are still read. An empty list when the text holds no game at all.
std::vector<RecordReading> readPgn(std::string_view utf8Text);

// The moves of a move text (numbers, comments and variations allowed, tags ignored) read in turn
// from `start`, as far as they can be: `moves` holds those read before the first fault, and
// `error` names it ("move 3 'xyz': ..."). For tools that follow a game ply by ply: unlike a PGN
// file, the list ends at its last move or result, and a word after it is a fault too.
struct MoveListReading {
    std::vector<Move> moves;
    std::string result = "*";
    bool ok = false;
    RecordError error;  // when !ok
};
MoveListReading readMoveList(std::string_view utf8Text, const Position& start);

// What a player pastes: a FEN alone, a PGN text (its first game), or a bare list of moves in any
// notation from the full layout.
RecordReading readRecordText(std::string_view utf8Text);

// The game as PGN text: the tags, a FEN tag when it did not start from the full layout with Red
// to move, [Format] naming the notation, and the moves, numbered, then the result.
std::string writePgn(const GameRecord& record, Notation notation);

// Record bytes as found in files (UTF-8, GB18030/GBK or Big5; the file does not say which) as
// UTF-8. False, with `error` set, when no decoding yields record text.
bool decodeRecordBytes(std::string_view bytes, std::string& utf8, std::string& error);

}  // namespace xq
