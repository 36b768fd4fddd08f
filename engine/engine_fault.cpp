/*
 * Maps each EngineFault to a short lowercase English name for messages; a value outside the
 * enumerators falls through the switch and gets "unknown fault".
 */
#include "engine/engine_fault.h"

namespace xq {

const char* faultName(EngineFault fault) {
    switch (fault) {
        case EngineFault::None:
            return "no fault";
        case EngineFault::FailedToStart:
            return "failed to start";
        case EngineFault::Crashed:
            return "crashed";
        case EngineFault::Hang:
            return "hang";
        case EngineFault::NoUciOk:
            return "no uciok";
        case EngineFault::UnreadableMove:
            return "unreadable move";
        case EngineFault::IllegalMove:
            return "illegal move";
        case EngineFault::TimeForfeit:
            return "time forfeit";
    }
    return "unknown fault";
}

}  // namespace xq
