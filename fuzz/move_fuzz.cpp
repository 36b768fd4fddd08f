// Any bytes as one move's text, read on a few fixed positions for the side to move: readMove
// must answer without fault; a move it names must be legal, and written in each notation it
// must read back as the same move.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/move_text.h"
#include "rules/fen.h"
#include "rules/legality.h"

namespace {

const char* const fens[] = {
    "startpos",
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b",
    "r2akabr1/9/2n1b1n2/p1p1p1p1p/1c7/2PC5/P3P1PcP/4C1N2/7R1/RNBAKAB2 w",
    "2ba1a3/2rc3r1/2nkn3b/6c1p/p1p1p1P2/P1P5P/1C5R1/3AB1R2/1C1N5/4KAB2 b",
    // Pawns in tandem on two files, two Chariots and two Horses on one file.
    "3k5/9/9/2P1P4/2P1P4/2P6/9/4R4/4R4/3K5 w",
    "4k4/4n4/4n4/9/9/2p1p4/2p1p4/2p6/9/3K5 b",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* fen : fens) {
        const xq::Position position = xq::parseFen(fen).position;
        const xq::MoveReading reading = xq::readMove(text, position.board, position.sideToMove);
        if (!reading.ok()) continue;
        if (!xq::isLegalMove(position.sideToMove, position.board, reading.move)) std::abort();
        for (xq::Notation notation :
             {xq::Notation::Iccs, xq::Notation::Chinese, xq::Notation::Wxf}) {
            const std::string written = xq::moveText(notation, reading.move, position.board);
            const xq::MoveReading back = xq::readMove(written, position.board, position.sideToMove);
            if (!back.ok() || back.move != reading.move) std::abort();
        }
    }
    return 0;
}
