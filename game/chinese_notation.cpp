// The Chinese notation: the piece, its file counted from the mover's right, 进 / 退 / 平, then the
// rows moved or the destination file ("炮二平五", "马８进７").
//
// Written as the record box writes it (moveNotation) without number and blanks, except where
// that text would name more than one piece:
//   - Pawns (in general Horses, Chariots, Cannons and Pawns) standing two or more on the mover's
//     file and on another file too: "前兵" would fit either file, so the count across those files
//     is written instead, file by file from the mover's right, each file front to back
//     ("一兵", "二兵", ... "五兵");
//   - two Advisors or Elephants on a file that could both make the move (only in a position set
//     up by hand): 前 or 后 in place of the file number ("前仕进五").
//
// Read: simplified and traditional characters and either side's names for a kind (帅 帥 将 將,
// 仕 士, 相 象, 马 馬 傌, 车 車 俥, 炮 砲 包, 兵 卒); 进 進, 退, 平; 前, 中, 后 後; files and
// numbers as ASCII digits, full-width digits (turned into ASCII before this reader) or Chinese
// numerals, for either side. The piece may be picked by
//   - its file: "炮二平五"; with two or more of the kind on that file, the one of them that can
//     make the move ("炮七進二" for "前炮進二"), an error when several can;
//   - an order word before it: 前 / 中 / 后 on one file, 一二三四五 front to back on one file, or
//     across two or more tandem files the count described above ("二兵平三"); 前 / 中 / 后 with
//     several tandem files name the one among their front (middle, rear) pieces that can make the
//     move;
//   - an order word after it ("车前进一") or an order word and a file ("前兵七进一").
#include <array>

#include "game/move_notation.h"
#include "game/notation_parts.h"

namespace xq::notation {

namespace {

constexpr std::array<std::string_view, 10> chineseNumerals = {"",   "一", "二", "三", "四",
                                                              "五", "六", "七", "八", "九"};

// Every character this writer puts in or takes out of the record's text (the CJK characters and
// the full-width digits) is three bytes long in UTF-8.
constexpr std::size_t CharacterBytes = 3;

int kindOfName(char32_t c) {
    switch (c) {
        case U'帅':
        case U'帥':
        case U'将':
        case U'將':
            return King;
        case U'仕':
        case U'士':
            return Advisor;
        case U'相':
        case U'象':
            return Elephant;
        case U'马':
        case U'馬':
        case U'傌':
            return Horse;
        case U'车':
        case U'車':
        case U'俥':
            return Chariot;
        case U'炮':
        case U'砲':
        case U'包':
            return Cannon;
        case U'兵':
        case U'卒':
            return Pawn;
        default:
            return -1;
    }
}

// 1..9 from an ASCII digit or a Chinese numeral; 0 for anything else.
int numberOf(char32_t c) {
    if (c >= U'1' && c <= U'9') return static_cast<int>(c - U'0');
    switch (c) {
        case U'一':
            return 1;
        case U'二':
            return 2;
        case U'三':
            return 3;
        case U'四':
            return 4;
        case U'五':
            return 5;
        case U'六':
            return 6;
        case U'七':
            return 7;
        case U'八':
            return 8;
        case U'九':
            return 9;
        default:
            return 0;
    }
}

bool orderWordOf(char32_t c, Order& order) {
    switch (c) {
        case U'前':
            order = Order::Front;
            return true;
        case U'中':
            order = Order::Middle;
            return true;
        case U'后':
        case U'後':
            order = Order::Rear;
            return true;
        default:
            return false;
    }
}

bool actionOf(char32_t c, Action& action) {
    switch (c) {
        case U'进':
        case U'進':
            action = Action::Forward;
            return true;
        case U'退':
            action = Action::Backward;
            return true;
        case U'平':
            action = Action::Sideways;
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string writeChinese(Move move, const Board& board) {
    const int from = moveFrom(move);
    std::string text = moveNotation(from, moveTo(move), board, 0);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    text.erase(0, start);

    const int side = sideOf(board[from]), kind = pieceKind(board[from]);
    if (kind == King) return text;
    const PieceFiles pieces = collectPieces(board, side, kind);
    const int file = fileOf(from, side), count = pieces.count[file];
    if (count < 2) return text;

    if (kind >= Horse) {
        if (pieces.tandemFiles < 2) return text;
        // The record's order word (前, 中, 后, 二...) is its first character.
        const int place = pieces.crossPlaceOf(from) + 1;
        if (place > 9) return text;
        return std::string(chineseNumerals[place]) + text.substr(CharacterBytes);
    }

    if (!fileNumberIsAmbiguous(move, board, pieces, kind, side)) return text;
    // An Advisor or Elephant: name, file, action, number, one character each; the order word
    // takes the file's place.
    const int place = pieces.placeOf(from, file);
    const std::string_view order = place == 0           ? "前"
                                   : place == count - 1 ? "后"
                                   : count == 3         ? "中"
                                                        : chineseNumerals[place + 1];
    return std::string(order) + text.substr(0, CharacterBytes) + text.substr(2 * CharacterBytes);
}

std::optional<MoveReading> readChinese(std::u32string_view text, const Board& board, int side) {
    Naming naming;
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : U'\0'; };

    // An order before the piece: 前 中 后, or a number (一兵, ２卒).
    if (orderWordOf(at(0), naming.order)) {
        i = 1;
    } else if (const int nth = numberOf(at(0)); nth != 0 && kindOfName(at(1)) >= 0) {
        naming.order = Order::Nth;
        naming.nth = nth;
        i = 1;
    }
    naming.kind = kindOfName(at(i++));
    if (naming.kind < 0) return std::nullopt;

    // The file, or an order after the piece.
    if (const int file = numberOf(at(i)); file != 0) {
        naming.file = file;
        ++i;
    } else if (naming.order == Order::All && orderWordOf(at(i), naming.order)) {
        ++i;
    }
    if (naming.file == 0 && naming.order == Order::All) return std::nullopt;

    if (!actionOf(at(i++), naming.action)) return std::nullopt;
    naming.number = numberOf(at(i++));
    if (naming.number == 0 || i != text.size()) return std::nullopt;
    return findNamedMove(naming, board, side);
}

}  // namespace xq::notation
