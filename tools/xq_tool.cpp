// xq-tool: a developer's command line onto the rules and the engine.
//   xq-tool perft FEN DEPTH       leaf count with time and speed
//   xq-tool divide FEN DEPTH      leaf count per legal root move
//   xq-tool moves FEN             pseudo-legal moves in generation order, with legality
//   xq-tool eval FEN              the evaluation from Red's side
//   xq-tool think FEN START MAX   fixed-depth think: one line per iteration, then the move
//   xq-tool bench [DEPTH]         fixed-depth think on the built-in positions; node signature
//   xq-tool notation FEN FROM TO NUMBER   the move record's text for one move (UTF-8)
//   xq-tool replay [FEN] < MOVES  moves in any notation from stdin, one line per ply:
//                                 ply N iccs MOVE text TEXT fen FEN; at the first move that
//                                 cannot be read, "move N 'TEXT': reason" on stderr, exit 2
//   xq-tool pgn FILE              one line per game: game N plies P result R fen FEN (the final
//                                 position), or game N error line L: reason; exit 2 if any failed
//   xq-tool pgn --write chinese|iccs|wxf FILE   the games written again in that notation
// Record files may be UTF-8, GB18030/GBK or Big5; "-" reads standard input.
//   xq-tool adjudicate [FEN] < MOVES   moves read as replay reads them; at the first ply where
//                                 the repetition rule or the move limit ends the game,
//                                 "result R reason TEXT ply N"; else "result * ply N"
//   xq-tool selfplay GAMES DEPTH [SEED]   the engine against itself, judged by the game's rules
//   xq-tool match ENGINE1 ENGINE2 [--games N] [--movetime MS | --tc SECONDS+INC]
//                 [--openings FILE] [--pgn OUT] [--concurrency K]
//                                 two UCI engines play each other: a line per game, the score
//                                 and the Elo difference, the games as PGN
// Errors go to stderr with exit code 2 and nothing on stdout.
#include <string>

#include "tools/tool_support.h"

using namespace xq::tool;

int main(int argc, char** argv) {
    if (argc < 2)
        return fail(
            "usage: xq-tool "
            "perft|divide|moves|eval|think|bench|notation|replay|pgn|adjudicate|selfplay|match "
            "...");
    const std::string command = argv[1];
    const Args args(argv + 2, argv + argc);
    if (command == "perft") return commandPerft(args, false);
    if (command == "divide") return commandPerft(args, true);
    if (command == "moves") return commandMoves(args);
    if (command == "eval") return commandEval(args);
    if (command == "think") return commandThink(args);
    if (command == "bench") return commandBench(args);
    if (command == "notation") return commandNotation(args);
    if (command == "replay") return commandReplay(args);
    if (command == "pgn") return commandPgn(args);
    if (command == "adjudicate") return commandAdjudicate(args);
    if (command == "selfplay") return commandSelfPlay(args);
    if (command == "match") return commandMatch(args);
    return fail("unknown command '" + command + "'");
}
