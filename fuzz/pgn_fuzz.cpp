// Any bytes as a record file: read as they are, then decoded, read as PGN and as pasted text,
// without fault. Every game
// read is legal move by move, and written in each notation it reads back as the same game.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/game_record.h"
#include "rules/legality.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void checkGame(const xq::GameRecord& record) {
    xq::Position position = record.start;
    for (xq::Move move : record.moves) {
        check(xq::isLegalMove(position.sideToMove, position.board, move));
        position.board[xq::moveTo(move)] = position.board[xq::moveFrom(move)];
        position.board[xq::moveFrom(move)] = 0;
        position.sideToMove ^= 1;
    }
    for (xq::Notation notation : {xq::Notation::Iccs, xq::Notation::Chinese, xq::Notation::Wxf}) {
        const std::vector<xq::RecordReading> back = xq::readPgn(xq::writePgn(record, notation));
        check(back.size() == 1 && back[0].ok);
        check(back[0].record.start.board == record.start.board);
        check(back[0].record.start.sideToMove == record.start.sideToMove);
        check(back[0].record.moves == record.moves);
        check(back[0].record.result == record.result);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The readers take any bytes, UTF-8 or not, without fault.
    for (const xq::RecordReading& game : xq::readPgn(bytes))
        if (game.ok) checkGame(game.record);
    std::string text, error;
    if (!xq::decodeRecordBytes(bytes, text, error)) {
        check(!error.empty());
        return 0;
    }
    for (const xq::RecordReading& game : xq::readPgn(text)) {
        if (game.ok)
            checkGame(game.record);
        else
            check(game.record.moves.empty() && game.error.line >= 1 && !game.error.message.empty());
    }
    const xq::RecordReading pasted = xq::readRecordText(text);
    if (pasted.ok) checkGame(pasted.record);
    xq::readMoveList(text, xq::parseFen("startpos").position);
    return 0;
}
