// The perft reference positions of positions/perft.epd: each FEN with its counts by depth.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace xq::testing {

// One line of the file: the FEN before the first semicolon, then each later field that reads as D,
// a depth and a count, in file order.
struct PerftLine {
    std::string fen;
    std::vector<std::pair<int, std::uint64_t>> counts;
};

// When the file cannot be opened the first getline fails, so the result is simply empty.
inline std::vector<PerftLine> readPerftFile() {
    std::ifstream in(std::string(XQ_POSITIONS_DIR) + "/perft.epd");
    std::vector<PerftLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        PerftLine entry;
        std::getline(fields, entry.fen, ';');
        std::string field;
        while (std::getline(fields, field, ';')) {
            int depth = 0;
            unsigned long long count = 0;
            // A field missing either number is dropped, yet the entry is still kept even with no
            // counts.
            if (std::sscanf(field.c_str(), " D%d %llu", &depth, &count) == 2)
                entry.counts.push_back({depth, count});
        }
        lines.push_back(entry);
    }
    return lines;
}

}  // namespace xq::testing
