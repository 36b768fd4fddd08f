#include "game/pgn_scan.h"

#include <algorithm>

namespace xq::pgn {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= U'０' && c <= U'９');
}

// Blanks between words: ASCII white space, the full-width blank, no-break space, a stray byte
// order mark, and the Chinese comma and full stop that some records put between moves.
bool isBlank(char32_t c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\f':
        case '\v':
        case '\n':
        case '\r':
        case U'\u3000':
        case U'\u00A0':
        case U'\uFEFF':
        case U'，':
        case U'。':
        case U'、':
        case U'；':
        case ',':
            return true;
        default:
            return false;
    }
}

// The numerals that end a Chinese move: 一 to 九, digits ASCII or full-width.
bool isMoveNumeral(char32_t c) {
    switch (c) {
        case U'一':
        case U'二':
        case U'三':
        case U'四':
        case U'五':
        case U'六':
        case U'七':
        case U'八':
        case U'九':
            return true;
        default:
            return isDigit(c);
    }
}

// What follows a move number: "1.", "1...", "1．", "1…", "1、", "1:".
bool isNumberMark(char32_t c) {
    return c == '.' || c == U'．' || c == U'…' || c == U'、' || c == U'：' || c == ':';
}

bool isMoveVerb(char32_t c) {
    return c == U'进' || c == U'退' || c == U'平' || c == U'進';
}

// A character a Chinese move can begin with: a piece, or 前 中 后.
bool beginsChineseMove(char32_t c) {
    static constexpr std::u32string_view starts =
        U"帅帥将將车車俥伡马馬傌炮砲包相象仕士兵卒前中后後";
    return starts.find(c) != std::u32string_view::npos;
}

// Four code points shaped like a Chinese move: "炮二平五", "马８进７", "前炮進二", "二兵平三".
bool isChineseMoveShape(const std::u32string& points, std::size_t at) {
    return at + 4 <= points.size() && isMoveVerb(points[at + 2]) && isMoveNumeral(points[at + 3]);
}

// Up to four characters that begin like a Chinese move: a verb among them ("马８进"), or a piece
// alone or followed by a numeral ("马", "马８"), or 前 中 后 and a piece ("前炮"). Not "象棋网".
bool isCutChineseMove(const std::u32string& points, std::size_t at) {
    const std::size_t length = points.size() - at;
    if (length == 0 || length > 4) return false;
    for (std::size_t i = at; i < points.size(); ++i)
        if (isMoveVerb(points[i])) return true;
    if (!beginsChineseMove(points[at])) return false;
    if (length == 1) return true;
    const char32_t second = points[at + 1];
    const bool order =
        std::u32string_view(U"前中后後").find(points[at]) != std::u32string_view::npos;
    return isMoveNumeral(second) || (order && beginsChineseMove(second));
}

// A word with ASCII letters that looks like an ICCS ("h2e2", "H2-E2") or WXF ("C2.5", "+C-1",
// "Ｃ２＝５") move, or a cut piece of one.
// The word in ASCII, full-width forms turned into their ASCII letters; empty when it holds any
// other character.
std::string asciiForm(const std::u32string& points) {
    std::string ascii;
    for (char32_t c : points) {
        if (c >= U'！' && c <= U'～') c = c - U'！' + '!';
        if (c > 127) return "";
        ascii += static_cast<char>(c);
    }
    return ascii;
}

bool isLatinMoveShape(const std::u32string& points) {
    const std::string ascii = asciiForm(points);
    if (ascii.size() < 2 || ascii.size() > 6) return false;
    bool letter = false, digit = false;
    for (char c : ascii) {
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper >= '0' && upper <= '9')
            digit = true;
        else if (std::string_view("KAEBHNRCPDFGI").find(upper) != std::string_view::npos)
            letter = true;  // WXF pieces, and the ICCS files a-i
        else if (std::string_view("+-=.").find(upper) == std::string_view::npos)
            return false;
    }
    return letter && digit;
}

// The WXF moves of Pawns that name no letter: "3+.4", "33.4", "7-+1", "++.5", "--+1".
bool isLetterlessWxfShape(const std::u32string& points) {
    const std::string ascii = asciiForm(points);
    if (ascii.size() != 4) return false;
    const auto sign = [](char c) { return c == '+' || c == '-'; };
    const auto digit = [](char c) { return c >= '1' && c <= '9'; };
    const auto action = [](char c) { return c == '+' || c == '-' || c == '=' || c == '.'; };
    return (digit(ascii[0]) || sign(ascii[0])) && (digit(ascii[1]) || sign(ascii[1])) &&
           action(ascii[2]) && digit(ascii[3]);
}

bool isSeparatorLine(std::string_view body) {
    int count = 0;
    for (std::size_t i = 0; i < body.size();) {
        int length = 0;
        const char32_t c = codePointAt(body, i, length);
        i += length;
        if (isBlank(c)) continue;
        if (std::u32string_view(U"=-*_~#—─━＝－").find(c) == std::u32string_view::npos)
            return false;
        ++count;
    }
    return count >= 3;
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        int length = 0;
        if (!isBlank(codePointAt(text, at, length))) break;
        at += length;
    }
    return at;
}

bool isTagNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// Reads one tag pair at text[at] == '['. Returns the position after it, or npos when the tag is
// damaged. Accepts a missing closing bracket after a closed value and an unquoted value up to
// the bracket.
std::size_t readTag(std::string_view text, std::size_t at, ScannedTag& tag) {
    std::size_t i = skipBlanks(text, at + 1);
    const std::size_t nameStart = i;
    while (i < text.size() && isTagNameChar(text[i])) ++i;
    if (i == nameStart) return std::string_view::npos;
    tag.name = std::string(text.substr(nameStart, i - nameStart));
    i = skipBlanks(text, i);
    tag.value.clear();
    if (i < text.size() && text[i] == '"') {
        ++i;
        for (;; ++i) {
            if (i >= text.size()) return std::string_view::npos;
            if (text[i] == '\\' && i + 1 < text.size() &&
                (text[i + 1] == '"' || text[i + 1] == '\\')) {
                tag.value += text[++i];
                continue;
            }
            if (text[i] == '"') break;
            tag.value += text[i];
        }
        i = skipBlanks(text, i + 1);
        if (i < text.size() && text[i] == ']') ++i;
        return i;
    }
    const std::size_t close = text.find(']', i);
    if (close == std::string_view::npos) return std::string_view::npos;
    std::size_t end = close;
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    tag.value = std::string(text.substr(i, end - i));
    return close + 1;
}

// A line that is only well-formed tag pairs: such a line inside an unclosed comment means that
// the comment was cut off and the next game begins.
bool isCleanTagLine(std::string_view body) {
    std::size_t at = 0;
    int tags = 0;
    while (at < body.size()) {
        at = skipBlanks(body, at);
        if (at >= body.size()) break;
        if (body[at] != '[') return false;
        ScannedTag tag;
        const std::size_t end = readTag(body, at, tag);
        if (end == std::string_view::npos || body[end - 1] != ']') return false;
        at = end;
        ++tags;
    }
    return tags > 0;
}

bool isLetterlessWxf(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size() && points.size() <= 4;) {
        int length = 0;
        points.push_back(codePointAt(text, i, length));
        i += length;
    }
    return isLetterlessWxfShape(points);
}

class Scanner {
  public:
    std::vector<ScannedGame> run(std::string_view text);

  private:
    void scanLine(std::string_view line, int number);
    void tagLine(std::string_view body, int number);
    void moveText(std::string_view text, int number);
    void word(std::string_view text, int number);
    void moveWord(std::string_view text, int number);
    void finishGame();

    ScannedGame game_;
    bool hasTags_ = false;
    bool hasMoveText_ = false;  // moves, numbers or a result: a tag section after it is a new game
    bool ended_ = false;        // after the result or a separator: skip to the next tag section
    bool inComment_ = false;
    int commentLine_ = 0;
    int depth_ = 0;  // of variations
    int variationLine_ = 0;
    bool pendingJunk_ = false;  // junk seen since the last move
    Word junk_;
    std::vector<ScannedGame> games_;
};

std::vector<ScannedGame> Scanner::run(std::string_view text) {
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());
    std::size_t at = 0;
    for (int number = 1;; ++number) {
        const std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            scanLine(text.substr(at), number);
            break;
        }
        scanLine(text.substr(at, end - at), number);
        at = end + 1;
        if (text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
    }
    finishGame();
    return std::move(games_);
}

void Scanner::scanLine(std::string_view line, int number) {
    const std::size_t start = skipBlanks(line, 0);
    const std::string_view body = line.substr(start);
    if (!body.empty() && body.front() == '[') {
        if (!inComment_ && depth_ == 0) return tagLine(body, number);
        if (hasMoveText_ && isCleanTagLine(body)) {
            finishGame();
            return tagLine(body, number);
        }
    }
    if (ended_) return;
    if (!inComment_ && depth_ == 0) {
        if (!body.empty() && body.front() == '%') return;  // a PGN escape line
        if (isSeparatorLine(body)) {
            if (!game_.moves.empty()) ended_ = true;
            return;
        }
    }
    moveText(body, number);
}

void Scanner::tagLine(std::string_view body, int number) {
    std::vector<ScannedTag> tags;
    std::size_t at = 0;
    bool damaged = false;
    while (at < body.size() && body[at] == '[') {
        ScannedTag tag;
        const std::size_t end = readTag(body, at, tag);
        if (end == std::string_view::npos) {
            damaged = true;
            break;
        }
        tag.line = number;
        tags.push_back(std::move(tag));
        at = skipBlanks(body, end);
    }
    // A game with no move text ends where the next one's Game or Event tag comes again; another
    // tag written twice is only a slip, and its later value stands.
    bool nextGame = false;
    for (const ScannedTag& tag : tags)
        for (const ScannedTag& had : game_.tags)
            if (had.name == tag.name && (tag.name == "Game" || tag.name == "Event"))
                nextGame = true;
    if (hasMoveText_ || ended_ || nextGame) finishGame();
    for (ScannedTag& tag : tags) game_.tags.push_back(std::move(tag));
    if (!tags.empty()) hasTags_ = true;
    // Move text may follow the tags on the same line: "[Result "1-0"] 1. h2e2 h9g7 1-0".
    if (!damaged && at < body.size()) moveText(body.substr(at), number);
}

void Scanner::moveText(std::string_view text, int number) {
    std::size_t wordStart = std::string_view::npos;
    auto flush = [&](std::size_t end) {
        if (wordStart == std::string_view::npos) return;
        const std::string_view piece = text.substr(wordStart, end - wordStart);
        wordStart = std::string_view::npos;
        if (depth_ == 0) word(piece, number);
    };
    for (std::size_t i = 0; i < text.size() && !ended_;) {
        int length = 0;
        const char32_t c = codePointAt(text, i, length);
        if (inComment_) {
            if (c == '}' || c == U'｝') inComment_ = false;
        } else if (c == '{' || c == U'｛') {
            flush(i);
            inComment_ = true;
            commentLine_ = number;
        } else if (c == ';') {
            flush(i);
            return;
        } else if (c == '(' || c == U'（') {
            flush(i);
            if (depth_++ == 0) variationLine_ = number;
        } else if (c == ')' || c == U'）') {
            flush(i);
            if (depth_ > 0) --depth_;
        } else if (isBlank(c)) {
            flush(i);
        } else if (wordStart == std::string_view::npos) {
            wordStart = i;
        }
        i += length;
    }
    if (!ended_) flush(text.size());
}

void Scanner::word(std::string_view text, int number) {
    if (ended_ || text.empty() || text.front() == '$') return;  // a numeric annotation
    // Annotation marks glued to a move: "炮二平五!?".
    while (!text.empty() && (text.back() == '!' || text.back() == '?')) text.remove_suffix(1);
    while (text.size() >= 3 &&
           (text.substr(text.size() - 3) == "！" || text.substr(text.size() - 3) == "？"))
        text.remove_suffix(3);
    if (text.empty()) return;
    if (const std::string result = normalizeResult(text); !result.empty()) {
        game_.result = result;
        hasMoveText_ = true;
        ended_ = true;
        return;
    }
    // A move number: "1.", "1...", "12．", "1、", a number alone, one written twice ("3.3."); a
    // move may be glued to it. Digits followed by anything else begin a WXF move ("7-+1").
    std::size_t at = 0;
    for (;;) {
        std::size_t next = at;
        while (next < text.size()) {
            int length = 0;
            if (!isDigit(codePointAt(text, next, length))) break;
            next += length;
        }
        if (next == at) break;
        const std::size_t digitsEnd = next;
        while (next < text.size()) {
            int length = 0;
            if (!isNumberMark(codePointAt(text, next, length))) break;
            next += length;
        }
        if (next == digitsEnd && next < text.size()) break;
        if (at == 0 && next < text.size() && isLetterlessWxf(text)) break;  // "33.4"
        hasMoveText_ = true;
        at = next;
    }
    text.remove_prefix(at);
    // The dots of "1. ... 马８进７" or "5 ... h9g7", written apart from the number.
    if (text.find_first_not_of(".") == std::string_view::npos || text == "…" || text == "……")
        return;
    moveWord(text, number);
}

void Scanner::moveWord(std::string_view text, int number) {
    std::u32string points;
    std::vector<std::size_t> offsets;
    bool latin = false;
    for (std::size_t i = 0; i < text.size();) {
        int length = 0;
        const char32_t c = codePointAt(text, i, length);
        offsets.push_back(i);
        points.push_back(c);
        latin =
            latin || isAsciiLetter(c) || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ');
        i += length;
    }
    offsets.push_back(text.size());

    std::vector<std::string_view> moves;
    bool junk = false;
    if (latin || isLetterlessWxfShape(points)) {
        if (!latin || isLatinMoveShape(points))
            moves.push_back(text);
        else
            junk = true;
    } else {
        // Chinese moves are four characters each, and may be glued, to each other and to move
        // numbers ("1.炮二平五马８进７2.马二进三"): split the run into fours.
        std::size_t at = 0;
        for (;;) {
            std::size_t next = at;
            while (next < points.size() && isDigit(points[next])) ++next;
            if (next > at && next < points.size() && isNumberMark(points[next])) {
                while (next < points.size() && isNumberMark(points[next])) ++next;
                at = next;
                continue;
            }
            if (!isChineseMoveShape(points, at)) break;
            moves.push_back(text.substr(offsets[at], offsets[at + 4] - offsets[at]));
            at += 4;
        }
        if (at < points.size()) {
            // A cut move ("马８") or one that is mistyped is still a move to report; other text
            // is decoration.
            const bool moveLike = !moves.empty() || isCutChineseMove(points, at);
            if (moveLike)
                moves.push_back(text.substr(offsets[at]));
            else
                junk = true;
        }
    }
    if (junk) {
        if (!game_.moves.empty() && !pendingJunk_) {
            pendingJunk_ = true;
            junk_ = {text, number};
        }
        return;
    }
    for (std::string_view move : moves) {
        if (pendingJunk_ && game_.junkBeforeMove < 0) {
            game_.junkBeforeMove = static_cast<int>(game_.moves.size());
            game_.junk = junk_;
        }
        pendingJunk_ = false;
        game_.moves.push_back({move, number});
    }
    hasMoveText_ = true;
}

void Scanner::finishGame() {
    if (pendingJunk_) game_.trailingJunk = junk_;
    if (inComment_)
        game_.unclosed = {commentLine_, "the comment that opens here with '{' is never closed"};
    else if (depth_ > 0)
        game_.unclosed = {variationLine_, "the variation that opens here with '(' is never closed"};
    if (hasTags_ || !game_.moves.empty() || !game_.result.empty())
        games_.push_back(std::move(game_));
    game_ = ScannedGame{};
    hasTags_ = hasMoveText_ = ended_ = inComment_ = pendingJunk_ = false;
    depth_ = 0;
}

}  // namespace

char32_t codePointAt(std::string_view text, std::size_t at, int& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return U'\uFFFD';
    }
    if (at + extra >= text.size()) return U'\uFFFD';
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(at + k);
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (next & 0x3F);
    }
    if ((extra == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
        (extra == 3 && (c < 0x10000 || c > 0x10FFFF)))
        return U'\uFFFD';
    length = extra + 1;
    return c;
}

std::string shortened(std::string_view text, std::size_t limit) {
    std::size_t at = 0, count = 0;
    while (at < text.size() && count < limit) {
        int length = 0;
        codePointAt(text, at, length);
        at += length;
        ++count;
    }
    std::string out(text.substr(0, at));
    if (at < text.size()) out += "…";
    return out;
}

std::string normalizeResult(std::string_view text) {
    if (text == "1-0" || text == "1:0") return "1-0";
    if (text == "0-1" || text == "0:1") return "0-1";
    if (text == "1/2-1/2" || text == "½-½" || text == "1/2" || text == "0.5-0.5") return "1/2-1/2";
    if (text == "*") return "*";
    // Chinese: 和 or 平局 is a draw; otherwise the first side named wins (胜) or loses (负).
    std::u32string points;
    for (std::size_t i = 0; i < text.size() && points.size() <= 6;) {
        int length = 0;
        points.push_back(codePointAt(text, i, length));
        i += length;
    }
    if (points.empty() || points.size() > 6) return "";
    static constexpr std::u32string_view allowed = U"红紅黑先后後方胜勝负負和棋局平";
    for (char32_t c : points)
        if (allowed.find(c) == std::u32string_view::npos) return "";
    const auto has = [&](std::u32string_view any) {
        return std::any_of(points.begin(), points.end(),
                           [&](char32_t c) { return any.find(c) != std::u32string_view::npos; });
    };
    if (has(U"和") || (has(U"平") && has(U"局"))) return "1/2-1/2";
    const bool wins = has(U"胜勝"), loses = has(U"负負");
    if (wins == loses) return "";
    int side = -1;
    for (char32_t c : points) {
        if (c == U'红' || c == U'紅') {
            side = 1;
            break;
        }
        if (c == U'黑') {
            side = 0;
            break;
        }
    }
    if (side < 0) return "";
    return (side == 1) == wins ? "1-0" : "0-1";
}

std::vector<ScannedGame> scanPgn(std::string_view utf8Text) {
    return Scanner().run(utf8Text);
}

}  // namespace xq::pgn
