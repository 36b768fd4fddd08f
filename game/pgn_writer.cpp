// Writing a game as PGN: the seven tags in their usual order (with "?" for what is not known),
// a FEN tag when the start is not the full layout with Red to move, the Format tag, the record's
// other tags, then the numbered moves wrapped at 80 columns, a closing comment if any, and the
// result.
#include <algorithm>
#include <string>

#include "game/game_record.h"
#include "game/pgn_scan.h"
#include "rules/start_layouts.h"

namespace xq {

namespace {

constexpr int lineWidth = 80;

struct StandardTag {
    const char* name;
    const char* unknown;
};
constexpr StandardTag standardTags[] = {
    {"Game", "Chinese Chess"},
    {"Event", "?"},
    {"Site", "?"},
    {"Date", "????.??.??"},
    {"Round", "?"},
    {"Red", "?"},
    {"Black", "?"},
};

const char* formatName(Notation notation) {
    switch (notation) {
        case Notation::Iccs:
            return "ICCS";
        case Notation::Wxf:
            return "WXF";
        case Notation::Chinese:
            break;
    }
    return "Chinese";
}

bool isStandard(std::string_view name) {
    for (const StandardTag& tag : standardTags)
        if (name == tag.name) return true;
    return name == "Result" || name == "FEN" || name == "Format";
}

bool isTagName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-'))
            return false;
    return true;
}

void writeTag(std::string& out, std::string_view name, std::string_view value) {
    out += '[';
    out += name;
    out += " \"";
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += (c == '\n' || c == '\r') ? ' ' : c;
    }
    out += "\"]\n";
}

// Columns on a terminal: a Chinese character takes two.
int columns(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        int length = 0;
        const char32_t c = pgn::codePointAt(text, i, length);
        width += c < 0x80 ? 1 : 2;
        i += length;
    }
    return width;
}

// Appends words separated by blanks, breaking the line before a word that would pass the width.
class Wrapper {
  public:
    explicit Wrapper(std::string& out) : out_(out) {}
    void add(const std::string& word) {
        const int width = columns(word);
        if (used_ > 0 && used_ + 1 + width > lineWidth) {
            out_ += '\n';
            used_ = 0;
        }
        if (used_ > 0) {
            out_ += ' ';
            ++used_;
        }
        out_ += word;
        used_ += width;
    }

  private:
    std::string& out_;
    int used_ = 0;
};

}  // namespace

std::string writePgn(const GameRecord& record, Notation notation) {
    const std::string normalized = pgn::normalizeResult(record.result);
    const std::string result = normalized.empty() ? std::string("*") : normalized;
    std::string out;
    for (const StandardTag& tag : standardTags) {
        const std::string value = record.tag(tag.name);
        writeTag(out, tag.name, value.empty() ? tag.unknown : value);
    }
    writeTag(out, "Result", result);
    if (record.start.board != startFull || record.start.sideToMove != Red)
        writeTag(out, "FEN", toFullFen(record.start));
    writeTag(out, "Format", formatName(notation));
    for (const RecordTag& tag : record.tags)
        if (!isStandard(tag.name) && isTagName(tag.name)) writeTag(out, tag.name, tag.value);
    out += '\n';

    Wrapper wrapper(out);
    Board board = record.start.board;
    int side = record.start.sideToMove;
    int number = 1;
    for (std::size_t ply = 0; ply < record.moves.size(); ++ply) {
        const Move move = record.moves[ply];
        std::string word = moveText(notation, move, board);
        if (side == Red)
            word = std::to_string(number) + ". " + word;
        else if (ply == 0)
            word = "1. ... " + word;
        wrapper.add(word);
        if (side == Black) ++number;
        movePiece(board, move);
        side ^= 1;
    }
    if (!record.finalComment.empty()) {
        // Word by word, so that a long comment wraps; a brace in it would end it early.
        std::string comment = "{" + record.finalComment + "}";
        std::replace(comment.begin() + 1, comment.end() - 1, '{', '(');
        std::replace(comment.begin() + 1, comment.end() - 1, '}', ')');
        std::replace(comment.begin(), comment.end(), '\n', ' ');
        std::size_t at = 0;
        while (at < comment.size()) {
            const std::size_t end = std::min(comment.find(' ', at), comment.size());
            if (end > at) wrapper.add(comment.substr(at, end - at));
            at = end + 1;
        }
    }
    wrapper.add(result);
    out += "\n";
    return out;
}

}  // namespace xq
