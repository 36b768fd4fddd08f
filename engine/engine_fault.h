// What can go wrong with an engine process. After any of them the engine is dead until it is
// started again.
#pragma once

namespace xq {

enum class EngineFault {
    None,
    FailedToStart,   // the program is missing or cannot be executed
    Crashed,         // the process ended during the handshake or a think
    Hang,            // no answer in time (readyok, bestmove, or the bestmove after stop)
    NoUciOk,         // the handshake did not end with uciok in time
    UnreadableMove,  // bestmove names no move in the engine's dialect
    IllegalMove,     // bestmove names a move that is not legal in the position
    TimeForfeit,     // bestmove came after the mover's clock had run out
};

// A short English name of the fault ("crashed", "illegal move").
const char* faultName(EngineFault fault);

}  // namespace xq
