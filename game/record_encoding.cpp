// The encoding of a record file, which the file does not name: a strict UTF-8 check first (a
// byte order mark allowed, UTF-16 with its mark too), then GB18030 (which covers GBK and GB2312)
// and Big5 through glibc's iconv. When both of these convert, the one that yields more of the
// characters records are written in wins: Big5 bytes often read as GB18030 too, as nonsense.
// UTF-8 with a few stray bytes competes too, those bytes replaced.
#include <iconv.h>

#include <cerrno>
#include <string>

#include "game/game_record.h"
#include "game/pgn_scan.h"

namespace xq {

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

// The 1-based line of the byte at `offset`.
int lineAt(std::string_view bytes, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i)
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    return line;
}

// The length of the valid UTF-8 at the start of `bytes`: all of it for a valid text. A sequence
// cut off by the end of the bytes counts as valid (a truncated file) and is left out.
std::size_t validUtf8Length(std::string_view bytes, bool& cutAtEnd) {
    cutAtEnd = false;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int length = 0;
        const char32_t c = pgn::codePointAt(bytes, at, length);
        if (c == U'\uFFFD' && length == 1) {
            // Bad, or a sequence that the end cut short.
            const int expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
            if (expected > 0 && at + expected > bytes.size()) {
                bool continuation = true;
                for (std::size_t k = at + 1; k < bytes.size(); ++k)
                    continuation =
                        continuation && (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80;
                if (continuation) {
                    cutAtEnd = true;
                    return at;
                }
            }
            return at;
        }
        at += length;
    }
    return at;
}

// `bytes` from `encoding` to UTF-8. False at the first sequence that is not of that encoding,
// with its offset; a sequence cut off by the end is left out.
bool convert(std::string_view bytes, const char* encoding, std::string& out, std::size_t& bad) {
    iconv_t cd = iconv_open("UTF-8", encoding);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        bad = 0;
        return false;
    }
    out.assign(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            const std::size_t used = static_cast<std::size_t>(to - out.data());
            out.resize(out.size() * 2);
            to = out.data() + used;
            toLeft = out.size() - used;
            continue;
        }
        if (errno == EINVAL) break;  // cut off at the end
        ok = false;
        bad = static_cast<std::size_t>(in - bytes.data());
        break;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    iconv_close(cd);
    return ok;
}

// `bytes` as UTF-8, each byte that begins no valid sequence replaced by U+FFFD and counted.
std::string lossyUtf8(std::string_view bytes, std::size_t& strayBytes) {
    std::string out;
    out.reserve(bytes.size());
    strayBytes = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        int length = 0;
        const char32_t c = pgn::codePointAt(bytes, at, length);
        if (c == U'\uFFFD' && length == 1) {
            out += "\xEF\xBF\xBD";
            ++strayBytes;
        } else {
            out.append(bytes.substr(at, static_cast<std::size_t>(length)));
        }
        at += static_cast<std::size_t>(length);
    }
    return out;
}

// How many characters of the record notation and its result words the text holds.
int recordCharacters(std::string_view utf8) {
    static constexpr std::u32string_view notation =
        U"帅帥将將车車俥马馬傌炮砲包相象仕士兵卒进進退平前中后後"
        U"一二三四五六七八九１２３４５６７８９红紅黑胜勝负負和";
    int count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        int length = 0;
        const char32_t c = pgn::codePointAt(utf8, i, length);
        if (c >= 0x80 && notation.find(c) != std::u32string_view::npos) ++count;
        i += length;
    }
    return count;
}

// Text holds no NUL and few control characters; binary data holds many.
bool looksLikeText(std::string_view utf8, std::size_t& firstControl) {
    std::size_t controls = 0;
    firstControl = std::string_view::npos;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') ||
            c == 0x7F) {
            if (firstControl == std::string_view::npos) firstControl = i;
            if (c == 0) return false;
            ++controls;
        }
    }
    return controls <= 2 + utf8.size() / 200;
}

bool accept(std::string&& text, std::string& utf8, std::string& error) {
    std::size_t at = 0;
    if (!looksLikeText(text, at)) {
        error = "line " + std::to_string(lineAt(text, at)) +
                ": binary data, not the text of a game record";
        return false;
    }
    if (text.substr(0, utf8Mark.size()) == utf8Mark) text.erase(0, utf8Mark.size());
    utf8 = std::move(text);
    return true;
}

}  // namespace

bool decodeRecordBytes(std::string_view bytes, std::string& utf8, std::string& error) {
    utf8.clear();
    error.clear();
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        std::string text;
        std::size_t bad = 0;
        if (!convert(bytes, "UTF-16", text, bad)) {
            error = "line " + std::to_string(lineAt(bytes, bad)) + ": not valid UTF-16 text";
            return false;
        }
        return accept(std::move(text), utf8, error);
    }
    bool cut = false;
    const std::size_t valid = validUtf8Length(bytes, cut);
    if (valid == bytes.size() || cut)
        return accept(std::string(bytes.substr(0, valid)), utf8, error);
    if (bytes.substr(0, utf8Mark.size()) == utf8Mark) {
        error = "line " + std::to_string(lineAt(bytes, valid)) +
                ": the file is marked as UTF-8 but is not valid UTF-8";
        return false;
    }

    std::string best;
    int bestScore = -1;
    for (const char* encoding : {"GB18030", "BIG5", "BIG5-HKSCS"}) {
        std::string text;
        std::size_t bad = 0;
        if (!convert(bytes, encoding, text, bad)) continue;
        const int score = recordCharacters(text);
        if (score > bestScore) {
            bestScore = score;
            best = std::move(text);
        }
    }
    // UTF-8 with a few stray bytes (a name typed in another encoding): those become U+FFFD.
    std::size_t strayBytes = 0;
    std::string lossy = lossyUtf8(bytes, strayBytes);
    if (strayBytes <= 16 + bytes.size() / 1000 && recordCharacters(lossy) > bestScore) {
        bestScore = recordCharacters(lossy);
        best = std::move(lossy);
    }
    if (bestScore < 0) {
        error = "line " + std::to_string(lineAt(bytes, valid)) +
                ": the text is neither UTF-8, GB18030 (GBK) nor Big5";
        return false;
    }
    return accept(std::move(best), utf8, error);
}

}  // namespace xq
