// The lines the engine writes about a search.
#pragma once

#include <string>

#include "search/engine.h"

namespace xq::uci {

// "cp S" for a score from the mover's side, or "mate M" beyond the mate threshold: M in moves,
// negative when the mover is the one mated.
std::string uciScore(int score);

// "info depth D score ... nodes N nps R time T pv MOVE" for a completed iteration.
std::string infoLine(const IterationInfo& iteration);

}  // namespace xq::uci
