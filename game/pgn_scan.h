// Inside the record library: the scan of a PGN text into games, before any move is read. It
// splits the text into lines (LF, CRLF or bare CR), tag sections and move text; it drops move
// numbers, comments, variations, annotations and decoration, and keeps the words that look like
// moves, each with its line. Linear in the text's length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_record.h"

namespace xq::pgn {

// A piece of the text with the 1-based line it starts on.
struct Word {
    std::string_view text;
    int line = 0;
};

struct ScannedTag {
    std::string name;
    std::string value;
    int line = 0;
};

struct ScannedGame {
    std::vector<ScannedTag> tags;
    std::vector<Word> moves;  // the words that look like moves, in order (glued ones split)
    std::string result;       // the result token of the move text, normalised; empty if none
    // Text that is no move, standing between two moves: the game is unclear there. `junk` comes
    // before moves[junkBeforeMove]; -1 when there is none.
    int junkBeforeMove = -1;
    Word junk;
    // Text that is no move after the last move, with no result or separator before it: the
    // decoration of a file, or a bad last move of a bare list. Empty text when there is none.
    Word trailingJunk;
    // A comment or variation that is never closed (a cut file): line 0 when there is none. Its
    // place is after every move of `moves`.
    RecordError unclosed;
};

// Every game of the text, in order. A game begins at a tag section that follows move text (or
// repeats the Game or Event tag of the game before), or at the first move text; text with
// neither is no game.
std::vector<ScannedGame> scanPgn(std::string_view utf8Text);

// "1-0", "0-1", "1/2-1/2" or "*" for a result as records write it, also in Chinese (红胜, 黑负,
// 和棋, 紅先勝 ...); empty when `text` is none.
std::string normalizeResult(std::string_view text);

// The code point at text[at] and its length in bytes (at least 1). A byte that starts no valid
// UTF-8 sequence gives U+FFFD and length 1.
char32_t codePointAt(std::string_view text, std::size_t at, int& length);

// `text` cut to `limit` code points, with "…" when something was cut: for error messages.
std::string shortened(std::string_view text, std::size_t limit = 24);

}  // namespace xq::pgn
