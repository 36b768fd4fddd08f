// What the three move notations share, inside the game library: files counted from the mover's
// own right, the mover's pieces of one kind file by file, the order words that pick one of them,
// and the step from "this piece makes this action" to the one legal move. Plain C++.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/move_text.h"
#include "rules/board.h"

namespace xq::notation {

// The three errors of a reading; none repeats the text or a number.
inline constexpr std::string_view NotAMove = "not a move in any notation";
inline constexpr std::string_view NoSuchMove = "no legal move is named so";
inline constexpr std::string_view ManyMoves = "names more than one legal move";

// Files 1..9 counted from the mover's right: Red's file 1 is column 12, Black's is column 4.
constexpr int fileOf(int square, int side) {
    return side ? 13 - columnOf(square) : columnOf(square) - 3;
}
constexpr int columnOfFile(int file, int side) {
    return side ? 13 - file : file + 3;
}
// Rows gained toward the opponent (negative when moving back).
constexpr int rowsForward(int from, int to, int side) {
    return side ? rowOf(from) - rowOf(to) : rowOf(to) - rowOf(from);
}

enum class Action : std::uint8_t { Forward, Backward, Sideways };

// The mover's pieces of one kind, file by file, each file from the front (nearest the opponent)
// to the back. Any number of them fits, so a position set up by hand cannot overflow it.
struct PieceFiles {
    std::uint8_t count[10] = {};        // by file 1..9
    std::uint8_t squares[10][10] = {};  // [file][place on the file, front first]
    int tandemFiles = 0;                // files that hold two or more

    // The place of `square` on its file, front first; -1 when it holds none of these pieces.
    int placeOf(int square, int file) const;
    // The place of `square` in the count across the tandem files: file by file from the mover's
    // right, each file front to back (0 for the first); -1 when its file holds only it.
    int crossPlaceOf(int square) const;
};
// The mover's pieces of `kind`; with `onlyFile` 1..9 only that file is looked at (tandemFiles
// then counts that file alone).
PieceFiles collectPieces(const Board& board, int side, int kind, int onlyFile = 0);

// Which of the pieces of a kind a text names, besides a plain file number.
enum class Order : std::uint8_t {
    All,       // every piece on the named file: a plain file number
    Front,     // 前, WXF ++ and f+: the first of a file of two or more
    Rear,      // 后, WXF -- and f-: the last of a file of two or more
    Middle,    // 中, WXF ff: the middle one of a file of three or five
    WxfFront,  // WXF + : the first, or the second when the file holds four or more
    WxfRear,   // WXF - : the last, or the last but one when the file holds four or more
    Nth,  // 一..五: on one file front to back, or across two or more files (see crossPlaceOf)
};

// What a move's text says: a piece of a kind, picked by file and/or order, and its action.
struct Naming {
    int kind = 0;
    int file = 0;  // 1..9 from the mover's right; 0 when the text gives none
    Order order = Order::All;
    int nth = 0;  // 1-based, with Order::Nth
    Action action = Action::Forward;
    int number = 0;  // the destination file, or the rows moved along the file
};

// The square a piece of `kind` on `from` reaches by `action` and `number` (the destination file
// for sideways moves and for Advisors, Elephants and Horses, else the rows moved), or 0 when the
// words describe no such step. Only the geometry: whether the move is legal is asked apart.
int destination(int from, int kind, int side, Action action, int number);

// The one legal move of `side` that `naming` describes, or the reason there is none; `pieces`
// are the mover's pieces of the named kind when the caller has them already.
MoveReading findNamedMove(const Naming& naming, const Board& board, int side);
MoveReading findNamedMove(const Naming& naming, const Board& board, int side,
                          const PieceFiles& pieces);

// The action and number that describe `move` of a piece of `kind` (its from-square's piece).
Action actionOf(Move move, int side);
int numberOf(Move move, int kind, int side);

// For an Advisor or Elephant sharing its file with another of its kind: would the other one's
// move with the same action and number be legal too, so that the file number does not tell them
// apart? Never so in a position reached by play; possible in one set up by hand.
bool fileNumberIsAmbiguous(Move move, const Board& board, const PieceFiles& pieces, int kind,
                           int side);

// The three notations, each on text already trimmed; the readers on text with full-width ASCII
// turned into ASCII. A reader answers nothing when the text is not in its notation at all.
std::string writeIccs(Move move);
std::string writeWxf(Move move, const Board& board);
std::string writeChinese(Move move, const Board& board);
std::optional<MoveReading> readIccs(std::string_view text, const Board& board, int side);
std::optional<MoveReading> readWxf(std::string_view text, const Board& board, int side);
std::optional<MoveReading> readChinese(std::u32string_view text, const Board& board, int side);

}  // namespace xq::notation
