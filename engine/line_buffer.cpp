/*
 * Splits arriving bytes at each LF and carries an unfinished line in partial_ across calls; once a
 * line passes MaxLineLength, its bytes are skipped until its LF, which resets overlong_.
 */
#include "engine/line_buffer.h"

namespace xq {

std::vector<std::string> LineBuffer::add(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!overlong_) {
            partial_.append(piece);
            if (partial_.size() > MaxLineLength) {
                overlong_ = true;
                partial_.clear();
                partial_.shrink_to_fit();
            }
        }
        // No LF is left, so the bytes stay in partial_ until a later add() ends the line.
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
        if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
        const bool blank = partial_.find_first_not_of(" \t\r") == std::string::npos;
        if (!overlong_ && !blank) lines.push_back(std::move(partial_));
        partial_.clear();
        overlong_ = false;
    }
    return lines;
}

}  // namespace xq
