#include "game/move_text.h"

#include "game/notation_parts.h"

namespace xq {

namespace {

// No move in any notation is longer; the leading blanks are not kept.
constexpr int MaxCharacters = 32;

// The UTF-8 character starting at text[i] and its length in bytes; length 0 when malformed.
int decodeCharacter(std::string_view text, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        c = lead & 0x1F;
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        c = lead & 0x0F;
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        c = lead & 0x07;
        length = 4;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past U+10FFFF are no characters.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

// Full-width ASCII (U+FF01..U+FF5E) and the ideographic blank as ASCII, the minus sign and the
// en dash as '-'; every other character as it is.
char32_t narrow(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
    if (c == 0x3000 || c == 0x00A0) return U' ';
    if (c == 0x2212 || c == 0x2013) return U'-';
    return c;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

}  // namespace

std::string moveText(Notation notation, Move move, const Board& board) {
    switch (notation) {
        case Notation::Iccs:
            return notation::writeIccs(move);
        case Notation::Wxf:
            return notation::writeWxf(move, board);
        case Notation::Chinese:
            break;
    }
    return notation::writeChinese(move, board);
}

MoveReading readMove(std::string_view text, const Board& board, int side) {
    char32_t characters[MaxCharacters];
    int size = 0;
    bool ascii = true;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = decodeCharacter(text, i, c);
        if (length == 0) return {0, std::string(notation::NotAMove)};
        i += length;
        c = narrow(c);
        if (size == 0 && isBlank(c)) continue;
        if (size == MaxCharacters) return {0, std::string(notation::NotAMove)};
        characters[size++] = c;
        ascii = ascii && c < 0x80;
    }
    while (size > 0 && isBlank(characters[size - 1])) --size;

    std::optional<MoveReading> reading;
    if (ascii) {
        char narrowText[MaxCharacters];
        for (int i = 0; i < size; ++i) narrowText[i] = static_cast<char>(characters[i]);
        const std::string_view asciiText(narrowText, size);
        reading = notation::readIccs(asciiText, board, side);
        if (!reading) reading = notation::readWxf(asciiText, board, side);
    } else {
        reading = notation::readChinese(std::u32string_view(characters, size), board, side);
    }
    if (!reading) return {0, std::string(notation::NotAMove)};
    return *reading;
}

}  // namespace xq
