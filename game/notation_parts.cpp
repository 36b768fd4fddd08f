/*
 * Finds the one legal move that a parsed Naming describes, and gives the writers the action and
 * number for a move. collectPieces builds the PieceFiles table, which lists the mover's pieces of
 * one kind file by file, front first. candidatesOf picks from that table the squares the order
 * words allow. destination computes each candidate's target from geometry alone. findNamedMove
 * keeps the targets that isLegalMove accepts and reports none, one or many. fileNumberIsAmbiguous
 * reuses destination to ask whether another piece on the file fits the same words.
 */
#include "game/notation_parts.h"

#include <cstdlib>

#include "rules/legality.h"

namespace xq::notation {

int PieceFiles::placeOf(int square, int file) const {
    // A file outside 1..9 gives -1 before indexing.
    if (file < 1 || file > 9) return -1;
    for (int i = 0; i < count[file]; ++i)
        if (squares[file][i] == square) return i;
    return -1;
}

// Only files holding two or more are counted. For example, with two pieces on file 3 and two on
// file 7, the rear piece on file 7 gets place 3.
int PieceFiles::crossPlaceOf(int square) const {
    int place = 0;
    for (int file = 1; file <= 9; ++file) {
        if (count[file] < 2) continue;
        for (int i = 0; i < count[file]; ++i) {
            if (squares[file][i] == square) return place;
            ++place;
        }
    }
    return -1;
}

PieceFiles collectPieces(const Board& board, int side, int kind, int onlyFile) {
    PieceFiles pieces;
    const Piece piece = static_cast<Piece>((side ? RedFlag : BlackFlag) | kind);
    // Front first: Red's front is row 3, Black's row 12.
    const int firstRow = side ? 3 : 12, rowStep = side ? 1 : -1;
    const int firstFile = onlyFile != 0 ? onlyFile : 1, lastFile = onlyFile != 0 ? onlyFile : 9;
    for (int file = firstFile; file <= lastFile; ++file) {
        const int column = columnOfFile(file, side);
        // One file holds at most ten squares, so squares[file] never overflows.
        for (int i = 0, row = firstRow; i < 10; ++i, row += rowStep) {
            const int square = squareAt(row, column);
            if (board[square] == piece) pieces.squares[file][pieces.count[file]++] = square;
        }
        // With onlyFile set, only one file is looked at, so tandemFiles is 0 or 1.
        if (pieces.count[file] >= 2) ++pieces.tandemFiles;
    }
    return pieces;
}

int destination(int from, int kind, int side, Action action, int number) {
    if (number < 1 || number > 9) return 0;
    const int row = rowOf(from), column = columnOf(from);
    const int ahead = side ? -1 : 1;  // a row step toward the opponent
    const int rowSign = action == Action::Forward ? ahead : -ahead;
    int toRow = row, toColumn = column;
    if (kind == Advisor || kind == Elephant || kind == Horse) {
        if (action == Action::Sideways) return 0;
        toColumn = columnOfFile(number, side);
        const int columns = std::abs(toColumn - column);
        int rows = 0;
        // A Horse moving one column goes two rows, and moving two columns goes one row. An Advisor
        // moves one diagonal step and an Elephant two. Any other column gap gives 0.
        if (kind == Horse) rows = columns == 1 ? 2 : columns == 2 ? 1 : 0;
        if (kind == Advisor) rows = columns == 1 ? 1 : 0;
        if (kind == Elephant) rows = columns == 2 ? 2 : 0;
        if (rows == 0) return 0;
        // Blocking, palace and river are not checked here; findNamedMove asks isLegalMove.
        toRow = row + rowSign * rows;
    } else if (action == Action::Sideways) {
        toColumn = columnOfFile(number, side);
        if (toColumn == column) return 0;
    } else {
        // For example, Red Forward 3 from row 9 reaches row 6.
        toRow = row + rowSign * number;
    }
    // Rows outside 3..12 are off the board.
    if (toRow < 3 || toRow > 12) return 0;
    return squareAt(toRow, toColumn);
}

namespace {

// The place on a file of `count` pieces that `order` picks, or -1.
int placeOnFile(Order order, int nth, int count) {
    // Order words need two or more pieces on the file, so a lone piece gives -1.
    if (count < 2) return -1;
    switch (order) {
        case Order::Front:
            return 0;
        case Order::Rear:
            return count - 1;
        case Order::Middle:
            // For 3 pieces this gives place 1, and for 5 place 2. An even count has no middle.
            return count % 2 == 1 ? count / 2 : -1;
        case Order::WxfFront:
            return count >= 4 ? 1 : 0;
        case Order::WxfRear:
            return count >= 4 ? count - 2 : count - 1;
        case Order::Nth:
            return nth >= 1 && nth <= count ? nth - 1 : -1;
        case Order::All:
            break;
    }
    return -1;
}

// At most one per place on a file, or one per file: never more than ten.
struct Candidates {
    // This holds ten squares, and add drops any square past ten.
    std::uint8_t squares[10];
    int count = 0;
    void add(int square) {
        if (count < 10) squares[count++] = static_cast<std::uint8_t>(square);
    }
};

Candidates candidatesOf(const Naming& naming, const PieceFiles& pieces) {
    Candidates found;
    if (naming.file != 0) {
        const int file = naming.file, count = pieces.count[file];
        if (naming.order == Order::All) {
            for (int i = 0; i < count; ++i) found.add(pieces.squares[file][i]);
        } else if (const int place = placeOnFile(naming.order, naming.nth, count); place >= 0) {
            found.add(pieces.squares[file][place]);
        }
        return found;
    }
    // All with no file names no piece, so there are no candidates and the result is NoSuchMove.
    if (naming.order == Order::All) return found;
    // Nth counts 1-based across the tandem files in crossPlaceOf's order.
    if (naming.order == Order::Nth && pieces.tandemFiles >= 2) {
        int place = 0;
        for (int file = 1; file <= 9; ++file) {
            if (pieces.count[file] < 2) continue;
            for (int i = 0; i < pieces.count[file]; ++i)
                if (++place == naming.nth) found.add(pieces.squares[file][i]);
        }
        return found;
    }
    // Each file contributes the place that the order picks. For example, 前 with tandem pieces on
    // two files yields two candidates, and legality may then narrow them to one.
    for (int file = 1; file <= 9; ++file) {
        const int place = placeOnFile(naming.order, naming.nth, pieces.count[file]);
        if (place >= 0) found.add(pieces.squares[file][place]);
    }
    return found;
}

}  // namespace

MoveReading findNamedMove(const Naming& naming, const Board& board, int side) {
    // A text that gives the file picks among the pieces of that file alone.
    return findNamedMove(naming, board, side, collectPieces(board, side, naming.kind, naming.file));
}

MoveReading findNamedMove(const Naming& naming, const Board& board, int side,
                          const PieceFiles& pieces) {
    const Candidates candidates = candidatesOf(naming, pieces);
    Move found = 0;
    int fits = 0;
    for (int i = 0; i < candidates.count; ++i) {
        const int from = candidates.squares[i];
        const int to = destination(from, naming.kind, side, naming.action, naming.number);
        // Candidates are dropped when the words give no square or the move is illegal, so only
        // legal fits count toward ManyMoves.
        if (to == 0) continue;
        const Move move = makeMove(from, to);
        if (!isLegalMove(side, board, move)) continue;
        found = move;
        ++fits;
    }
    if (fits == 0) return {0, std::string(NoSuchMove)};
    if (fits > 1) return {0, std::string(ManyMoves)};
    return {found, {}};
}

Action actionOf(Move move, int side) {
    const int forward = rowsForward(moveFrom(move), moveTo(move), side);
    return forward > 0 ? Action::Forward : forward < 0 ? Action::Backward : Action::Sideways;
}

int numberOf(Move move, int kind, int side) {
    const int from = moveFrom(move), to = moveTo(move);
    const bool byFile = kind == Advisor || kind == Elephant || kind == Horse;
    const int forward = rowsForward(from, to, side);
    // For example, a Red Chariot moving from row 9 to row 6 gives 3, while a sideways move gives
    // the destination file.
    if (byFile || forward == 0) return fileOf(to, side);
    return forward > 0 ? forward : -forward;
}

bool fileNumberIsAmbiguous(Move move, const Board& board, const PieceFiles& pieces, int kind,
                           int side) {
    if (kind != Advisor && kind != Elephant) return false;
    const int from = moveFrom(move), file = fileOf(from, side);
    const Action action = actionOf(move, side);
    const int number = numberOf(move, kind, side);
    // Every other piece on the mover's file is tried with the same action and number; any legal
    // result makes the file number ambiguous.
    for (int i = 0; i < pieces.count[file]; ++i) {
        const int other = pieces.squares[file][i];
        if (other == from) continue;
        const int to = destination(other, kind, side, action, number);
        if (to != 0 && isLegalMove(side, board, makeMove(other, to))) return true;
    }
    return false;
}

}  // namespace xq::notation
