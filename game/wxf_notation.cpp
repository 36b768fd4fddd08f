// WXF notation, as the World Xiangqi Federation writes it: a piece letter, the piece's file
// counted from the mover's own right, '+' forward, '-' back or '.' sideways, then the destination
// file (sideways moves, Advisors, Elephants, Horses) or the rows moved: "C2.5", "H8+7", "R1-1".
//
// Two pieces of a kind on one file: '+' (front) or '-' (rear) in place of the file ("C+.5").
// Pawns, after the WXF's own rules for tandem Pawns:
//   three on a file    P+  then the middle one by its plain file number (P3), then P-
//   four on a file     ++  P+  P-  --   (no letter for the outermost two)
//   five on a file     ++  P+  P3  P-  --
//   on two files       the file in place of the letter, then + (front), - (rear) or the file
//                      again for the middle of three: "3+.4", "33.4", "3-.4", "7+.6"
// Every move of a position reached by play is written so that it reads back (a file of four
// next to another tandem file needs six Pawns, and more than two Horses, Chariots or Cannons
// can only be set up by hand).
//
// Read besides: lower-case letters; G for the King, B for the Elephant, N for the Horse; '=' for
// sideways, or no sign at all between two digits ("C25"); the sign before the letter ("+C.5" is
// "C+.5"); a plain file number for one of two or more pieces on the file when only one of them
// can make the move (the middle one of three or five first, as above). Full-width forms
// ("Ｃ２＝５") reach this reader already turned into ASCII.
#include "game/notation_parts.h"

namespace xq::notation {

namespace {

constexpr char letters[] = "KAEHRCP";  // by piece kind, King first

int kindOfLetter(char c) {
    switch (c) {
        case 'K':
        case 'k':
        case 'G':
        case 'g':
            return King;
        case 'A':
        case 'a':
            return Advisor;
        case 'E':
        case 'e':
        case 'B':
        case 'b':
            return Elephant;
        case 'H':
        case 'h':
        case 'N':
        case 'n':
            return Horse;
        case 'R':
        case 'r':
            return Chariot;
        case 'C':
        case 'c':
            return Cannon;
        case 'P':
        case 'p':
            return Pawn;
        default:
            return -1;
    }
}

bool isFileDigit(char c) {
    return c >= '1' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}

}  // namespace

std::string writeWxf(Move move, const Board& board) {
    const int from = moveFrom(move);
    const Piece piece = board[from];
    if (piece == 0) return {};
    const int side = sideOf(piece), kind = pieceKind(piece);
    const PieceFiles pieces = collectPieces(board, side, kind);
    const int file = fileOf(from, side);
    const int count = pieces.count[file], place = pieces.placeOf(from, file);
    const char fileDigit = static_cast<char>('0' + file);

    char first = letters[kind], second = fileDigit;
    const bool ordered =
        count >= 2 && (kind >= Horse || fileNumberIsAmbiguous(move, board, pieces, kind, side));
    if (ordered) {
        const bool last = place == count - 1;
        if (kind == Pawn && pieces.tandemFiles >= 2) {
            first = fileDigit;
            second = place == 0 ? '+' : last ? '-' : fileDigit;
        } else if (kind == Pawn && count >= 4 && (place == 0 || last)) {
            first = second = place == 0 ? '+' : '-';
        } else if (place == 0 || (count >= 4 && place == 1)) {
            second = '+';
        } else if (last || (count >= 4 && place == count - 2)) {
            second = '-';
        }  // else the middle one of three or five, by its plain file number
    }

    const Action action = actionOf(move, side);
    const char sign = action == Action::Forward ? '+' : action == Action::Backward ? '-' : '.';
    return {first, second, sign, static_cast<char>('0' + numberOf(move, kind, side))};
}

std::optional<MoveReading> readWxf(std::string_view text, const Board& board, int side) {
    char first, second, sign, last;
    if (text.size() == 4) {
        first = text[0], second = text[1], sign = text[2], last = text[3];
    } else if (text.size() == 3 && isFileDigit(text[1])) {
        first = text[0], second = text[1], sign = '.', last = text[2];
    } else {
        return std::nullopt;
    }

    Naming naming;
    if (sign == '+') {
        naming.action = Action::Forward;
    } else if (sign == '-') {
        naming.action = Action::Backward;
    } else if (sign == '.' || sign == '=') {
        naming.action = Action::Sideways;
    } else {
        return std::nullopt;
    }
    if (!isFileDigit(last)) return std::nullopt;
    naming.number = last - '0';

    const int firstKind = kindOfLetter(first), secondKind = kindOfLetter(second);
    if (firstKind >= 0 && isFileDigit(second)) {  // C2
        naming.kind = firstKind;
        naming.file = second - '0';
    } else if (firstKind >= 0 && isSign(second)) {  // C+
        naming.kind = firstKind;
        naming.order = second == '+' ? Order::WxfFront : Order::WxfRear;
    } else if (isSign(first) && secondKind >= 0) {  // +C
        naming.kind = secondKind;
        naming.order = first == '+' ? Order::WxfFront : Order::WxfRear;
    } else if (isSign(first) && second == first) {  // ++, the outermost Pawn
        naming.kind = Pawn;
        naming.order = first == '+' ? Order::Front : Order::Rear;
    } else if (isFileDigit(first) && isSign(second)) {  // 3+, a Pawn of a tandem file
        naming.kind = Pawn;
        naming.file = first - '0';
        naming.order = second == '+' ? Order::Front : Order::Rear;
    } else if (isFileDigit(first) && second == first) {  // 33, the middle Pawn of the file
        naming.kind = Pawn;
        naming.file = first - '0';
        naming.order = Order::Middle;
    } else {
        return std::nullopt;
    }

    // A plain file number names the middle one of three or five, if it can make the move.
    const PieceFiles pieces = collectPieces(board, side, naming.kind, naming.file);
    if (naming.order == Order::All && pieces.count[naming.file] >= 3 &&
        pieces.count[naming.file] % 2 == 1) {
        Naming middle = naming;
        middle.order = Order::Middle;
        MoveReading reading = findNamedMove(middle, board, side, pieces);
        if (reading.ok()) return reading;
    }
    return findNamedMove(naming, board, side, pieces);
}

}  // namespace xq::notation
