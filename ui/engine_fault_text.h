// What went wrong with an engine program, said to the player in a short Chinese sentence that
// names the engine.
#pragma once

#include <QString>

#include "engine/engine_fault.h"

namespace xq {

QString engineFaultText(EngineFault fault, const QString& engineName);

}  // namespace xq
