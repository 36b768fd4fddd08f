/*
 * Reads and writes each side's choice in the QSettings groups red and black, under the keys
 * player, program and ranks. Enums are stored as words, found by their index in the word tables.
 */
#include "ui/engine_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace xq {

namespace {

// Kept as words, so that a settings file reads plainly and a later kind cannot be mistaken.
constexpr const char* kindWords[] = {"builtin", "strict", "external"};
// The word order must follow each enum's order, because load and save both convert by position.
constexpr const char* dialectWords[] = {"auto", "ranks0", "ranks1"};

template <typename Enum, std::size_t N>
Enum fromWord(const QString& word, const char* const (&words)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (word == QLatin1String(words[i])) return static_cast<Enum>(i);
    // A missing or unknown word gives the first enumerator, BuiltIn or Auto.
    return static_cast<Enum>(0);
}

PlayerChoice loadChoice(QSettings& settings, const QString& group) {
    settings.beginGroup(group);
    PlayerChoice choice;
    choice.kind =
        fromWord<PlayerKind>(settings.value(QStringLiteral("player")).toString(), kindWords);
    choice.enginePath = settings.value(QStringLiteral("program")).toString();
    choice.dialect =
        fromWord<UciDialect>(settings.value(QStringLiteral("ranks")).toString(), dialectWords);
    settings.endGroup();
    // An External choice without a program cannot run, so it reads as the default choice.
    if (choice.kind == PlayerKind::External && choice.enginePath.isEmpty()) return {};
    return choice;
}

void saveChoice(QSettings& settings, const QString& group, const PlayerChoice& choice) {
    settings.beginGroup(group);
    // The kind's value indexes kindWords, so every kind needs its word there.
    settings.setValue(QStringLiteral("player"),
                      QLatin1String(kindWords[static_cast<int>(choice.kind)]));
    settings.setValue(QStringLiteral("program"), choice.enginePath);
    settings.setValue(QStringLiteral("ranks"),
                      QLatin1String(dialectWords[static_cast<int>(choice.dialect)]));
    settings.endGroup();
}

}  // namespace

EngineSettings loadEngineSettings() {
    QSettings settings;
    return {loadChoice(settings, QStringLiteral("red")),
            loadChoice(settings, QStringLiteral("black"))};
}

void saveEngineSettings(const EngineSettings& engines) {
    QSettings settings;
    saveChoice(settings, QStringLiteral("red"), engines.red);
    saveChoice(settings, QStringLiteral("black"), engines.black);
}

QString engineName(const PlayerChoice& choice) {
    if (choice.kind != PlayerKind::External) return {};
    // Only the file name: /usr/games/foo-uci gives foo-uci.
    return QFileInfo(choice.enginePath).fileName();
}

}  // namespace xq
