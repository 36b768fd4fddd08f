// xq-tool replay and pgn: game records read and written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "game/game.h"
#include "game/game_record.h"
#include "tools/tool_support.h"

namespace xq::tool {

namespace {

// The bytes of a file, or of standard input for "-", decoded as a record's text.
bool readRecordFile(const std::string& path, std::string& utf8, std::string& error) {
    std::string bytes;
    if (path == "-") {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot open '" + path + "'";
            return false;
        }
        std::ostringstream content;
        content << in.rdbuf();
        bytes = content.str();
    }
    if (!decodeRecordBytes(bytes, utf8, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool readNotation(const std::string& name, Notation& notation) {
    if (name == "chinese")
        notation = Notation::Chinese;
    else if (name == "iccs")
        notation = Notation::Iccs;
    else if (name == "wxf")
        notation = Notation::Wxf;
    else
        return false;
    return true;
}

}  // namespace

int commandReplay(const Args& args) {
    if (args.size() > 1) return fail("usage: xq-tool replay [FEN] < moves");
    Position position;
    std::string error;
    if (!readPosition(args.empty() ? "startpos" : args[0], position, error)) return fail(error);
    std::string text;
    if (!readRecordFile("-", text, error)) return fail(error);

    const MoveListReading reading = readMoveList(text, position);
    for (std::size_t ply = 0; ply < reading.moves.size(); ++ply) {
        const Move move = reading.moves[ply];
        const std::string iccs = moveText(Notation::Iccs, move, position.board);
        const std::string chinese = moveText(Notation::Chinese, move, position.board);
        position.board[moveTo(move)] = position.board[moveFrom(move)];
        position.board[moveFrom(move)] = 0;
        position.sideToMove ^= 1;
        std::printf("ply %zu iccs %s text %s fen %s\n", ply + 1, iccs.c_str(), chinese.c_str(),
                    toFen(position).c_str());
    }
    std::fflush(stdout);
    if (!reading.ok) {
        std::fprintf(stderr, "%s\n", reading.error.message.c_str());
        return UsageError;
    }
    return 0;
}

int commandAdjudicate(const Args& args) {
    if (args.size() > 1) return fail("usage: xq-tool adjudicate [FEN] < moves");
    Position position;
    std::string error;
    if (!readPosition(args.empty() ? "startpos" : args[0], position, error)) return fail(error);
    std::string text;
    if (!readRecordFile("-", text, error)) return fail(error);

    const MoveListReading reading = readMoveList(text, position);
    Game game;
    game.start(position.board, position.sideToMove);
    for (const Move move : reading.moves) {
        game.play(move);
        const EndlessVerdict verdict = judgeEndless(game.history(), game.startSide());
        if (verdict == EndlessVerdict::None) continue;
        GameResult result{Outcome::Draw, EndReason::Repetition};
        if (verdict == EndlessVerdict::RedCheckedPerpetually)
            result = {Outcome::BlackWins, EndReason::PerpetualCheck};
        else if (verdict == EndlessVerdict::BlackCheckedPerpetually)
            result = {Outcome::RedWins, EndReason::PerpetualCheck};
        else if (verdict == EndlessVerdict::MoveLimitDraw)
            result = {Outcome::Draw, EndReason::MoveLimit};
        const char* token = result.outcome == Outcome::RedWins     ? "1-0"
                            : result.outcome == Outcome::BlackWins ? "0-1"
                                                                   : "1/2-1/2";
        std::printf("result %s reason %s ply %d\n", token,
                    std::string(endReasonText(result)).c_str(), game.moveCount());
        return 0;
    }
    if (!reading.ok) {
        std::fprintf(stderr, "%s\n", reading.error.message.c_str());
        return UsageError;
    }
    std::printf("result * ply %d\n", game.moveCount());
    return 0;
}

int commandPgn(const Args& args) {
    Notation notation = Notation::Chinese;
    bool write = false;
    std::string path;
    if (args.size() == 3 && args[0] == "--write") {
        if (!readNotation(args[1], notation))
            return fail("notation must be chinese, iccs or wxf, not '" + args[1] + "'");
        write = true;
        path = args[2];
    } else if (args.size() == 1 && args[0] != "--write") {
        path = args[0];
    } else {
        return fail("usage: xq-tool pgn [--write chinese|iccs|wxf] FILE");
    }
    std::string text, error;
    if (!readRecordFile(path, text, error)) return fail(error);
    const std::vector<RecordReading> games = readPgn(text);
    if (games.empty()) return fail(path + ": no game in it");

    bool failed = false, printed = false;
    for (std::size_t n = 0; n < games.size(); ++n) {
        const RecordReading& game = games[n];
        if (!game.ok) {
            failed = true;
            std::fprintf(write ? stderr : stdout, "game %zu error line %d: %s\n", n + 1,
                         game.error.line, game.error.message.c_str());
            continue;
        }
        if (write) {
            std::printf("%s%s", printed ? "\n" : "", writePgn(game.record, notation).c_str());
            printed = true;
            continue;
        }
        Position position = game.record.start;
        for (Move move : game.record.moves) {
            position.board[moveTo(move)] = position.board[moveFrom(move)];
            position.board[moveFrom(move)] = 0;
            position.sideToMove ^= 1;
        }
        std::printf("game %zu plies %zu result %s fen %s\n", n + 1, game.record.moves.size(),
                    game.record.result.c_str(), toFen(position).c_str());
    }
    return failed ? UsageError : 0;
}

}  // namespace xq::tool
