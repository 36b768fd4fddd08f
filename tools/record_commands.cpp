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
    // The bytes are gathered raw and only then decoded, and a decoding error gets the path in
    // front of it, for example "-: ..." for standard input.
    std::string bytes;
    if (path == "-") {
        // Reads standard input to its end.
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        // Binary mode keeps line endings and every byte unchanged for decodeRecordBytes.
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

// Names match exactly and in lower case; on any other name, notation keeps its value and false is
// returned.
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

// The start position of `args` ([FEN], the full layout without it) and the moves of standard
// input read from it; false, with the error printed, when either cannot be had.
bool readMovesFromInput(const Args& args, const char* command, Position& position,
                        MoveListReading& reading) {
    // Each step runs only while error is still empty, so the first failure is the one printed; a
    // reader counts as failed by leaving error non-empty, and its bool result is not looked at.
    std::string error, text;
    if (args.size() > 1) error = std::string("usage: xq-tool ") + command + " [FEN] < moves";
    // With no argument, the standard start position is read through the name "startpos".
    if (error.empty()) readPosition(args.empty() ? "startpos" : args[0], position, error);
    if (error.empty()) readRecordFile("-", text, error);
    if (!error.empty()) {
        fail(error);
        return false;
    }
    // The reading keeps the moves read before any bad one; callers play those first and report
    // reading.error afterwards.
    reading = readMoveList(text, position);
    return true;
}

}  // namespace

int commandReplay(const Args& args) {
    Position position;
    MoveListReading reading;
    if (!readMovesFromInput(args, "replay", position, reading)) return UsageError;
    for (std::size_t ply = 0; ply < reading.moves.size(); ++ply) {
        const Move move = reading.moves[ply];
        // Both texts are made from the board before playMove, since a move's notation describes it
        // in the position it is played from.
        const std::string iccs = moveText(Notation::Iccs, move, position.board);
        const std::string chinese = moveText(Notation::Chinese, move, position.board);
        playMove(position, move);
        std::printf("ply %zu iccs %s text %s fen %s\n", ply + 1, iccs.c_str(), chinese.c_str(),
                    toFen(position).c_str());
    }
    // The flush puts every ply line on stdout before the error goes to stderr.
    std::fflush(stdout);
    if (!reading.ok) {
        std::fprintf(stderr, "%s\n", reading.error.message.c_str());
        return UsageError;
    }
    return 0;
}

int commandAdjudicate(const Args& args) {
    Position position;
    MoveListReading reading;
    if (!readMovesFromInput(args, "adjudicate", position, reading)) return UsageError;
    Game game;
    game.start(position.board, position.sideToMove);
    for (const Move move : reading.moves) {
        game.play(move);
        // The whole history is judged after every ply, so the first ply with a verdict is the one
        // reported; later moves, and a read error after them, are never looked at.
        const EndlessVerdict verdict = judgeEndless(game.history(), game.startSide());
        if (verdict == EndlessVerdict::None) continue;
        const GameResult result = endlessResult(verdict);
        std::printf("result %s reason %s ply %d\n",
                    std::string(outcomeToken(result.outcome)).c_str(),
                    std::string(endReasonText(result)).c_str(), game.moveCount());
        return 0;
    }
    if (!reading.ok) {
        std::fprintf(stderr, "%s\n", reading.error.message.c_str());
        return UsageError;
    }
    // No verdict came from any move read, so "*" is printed with the ply count reached.
    std::printf("result * ply %d\n", game.moveCount());
    return 0;
}

int commandPgn(const Args& args) {
    Notation notation = Notation::Chinese;
    bool write = false;
    std::string path;
    // Exactly "--write NOTATION FILE" writes, and a single argument other than "--write"
    // summarises; anything else, such as "pgn --write" alone, is a usage error.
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
            // When writing, errors go to stderr so that stdout holds only PGN text; the remaining
            // games are still handled.
            std::fprintf(write ? stderr : stdout, "game %zu error line %d: %s\n", n + 1,
                         game.error.line, game.error.message.c_str());
            continue;
        }
        if (write) {
            // A blank line goes before each game's text except the first.
            std::printf("%s%s", printed ? "\n" : "", writePgn(game.record, notation).c_str());
            printed = true;
            continue;
        }
        Position position = game.record.start;
        // The final position comes from replaying the recorded moves from the record's start.
        for (Move move : game.record.moves) playMove(position, move);
        std::printf("game %zu plies %zu result %s fen %s\n", n + 1, game.record.moves.size(),
                    game.record.result.c_str(), toFen(position).c_str());
    }
    // Exit 2 if any game failed, even when others printed.
    return failed ? UsageError : 0;
}

}  // namespace xq::tool
