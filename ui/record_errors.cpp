/*
 * Turns a RecordError into a sentence for the player. It starts with a line prefix when the line
 * is positive. A message of the shape "move N 'text': reason" becomes the move's number and text
 * followed by the reason. The reason is looked up in a table of exact reader phrases, and any
 * phrase not in it is passed through as given.
 */
#include "ui/record_errors.h"

#include <string_view>

namespace xq {

namespace {

struct Reason {
    std::string_view reader;
    const char* player;
};

// Matched against the whole reason, so a phrase that differs in any character passes through
// untranslated.
constexpr Reason usualReasons[] = {
    {"no legal move is named so", "没有一步合法的着法是这样写的"},
    {"names more than one legal move", "可以指不止一步合法的着法"},
    {"not a move in any notation", "不是任何记法的着法"},
    {"not a move", "不是着法"},
    {"the move named so is not legal here", "这步棋在这里不合规则"},
    {"no game in it: the text holds no FEN, PGN game or move", "其中没有FEN、棋谱或着法"},
};

QString reasonText(std::string_view reason) {
    for (const Reason& usual : usualReasons)
        if (reason == usual.reader) return QString::fromUtf8(usual.player);
    return QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
}

}  // namespace

QString recordErrorText(const RecordError& error) {
    QString text = error.line > 0 ? QStringLiteral("第%1行,").arg(error.line) : QString();
    const std::string_view message = error.message;
    // The reader names a move as "move 3 '车一进三': reason".
    constexpr std::string_view MovePrefix = "move ";
    const std::size_t number = MovePrefix.size();
    // The first " '" and the last "': " are used, so a move text that itself holds "': " stays
    // whole.
    const std::size_t quote = message.find(" '");
    const std::size_t close = message.rfind("': ");
    // quote > number requires at least one character for the number, and find_first_not_of
    // requires all of them to be digits; "move 3 '车一进三': not a move" gives 3, 车一进三 and 不是着法.
    if (message.starts_with(MovePrefix) && quote != std::string_view::npos && quote > number &&
        close != std::string_view::npos && close > quote &&
        message.substr(number, quote - number).find_first_not_of("0123456789") ==
            std::string_view::npos) {
        const std::string_view ply = message.substr(number, quote - number);
        const std::string_view moveText = message.substr(quote + 2, close - quote - 2);
        return text +
               QStringLiteral("第%1步“%2”:")
                   .arg(QString::fromUtf8(ply.data(), static_cast<qsizetype>(ply.size())),
                        QString::fromUtf8(moveText.data(),
                                          static_cast<qsizetype>(moveText.size()))) +
               reasonText(message.substr(close + 3));
    }
    return text + reasonText(message);
}

}  // namespace xq
