// Any bytes as a FEN: parseFen must answer without fault, and a position it accepts must come
// back the same from the six-field FEN written of it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/fen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const xq::FenResult read = xq::parseFen(text);
    if (!read.ok) return 0;
    const xq::FenResult again = xq::parseFen(xq::toFullFen(read.position));
    if (!again.ok || again.position.board != read.position.board ||
        again.position.sideToMove != read.position.sideToMove)
        std::abort();
    return 0;
}
