// Cuts an engine's output into lines as its bytes arrive, whatever pieces the reads deliver.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace xq {

class LineBuffer {
  public:
    // A line longer than this is dropped whole: no UCI line worth reading is that long, and an
    // engine that never ends its line must not fill the memory.
    static constexpr std::size_t MaxLineLength = 1 << 20;

    // Adds the bytes read and returns the lines they complete, without their line ends (LF or
    // CRLF) and without blank lines.
    std::vector<std::string> add(std::string_view bytes);

  private:
    std::string partial_;
    bool overlong_ = false;  // the line being read passed MaxLineLength: skip to its end
};

}  // namespace xq
