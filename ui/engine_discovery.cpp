/*
 * Gathers candidate engine programs. It scans the folders of a PATH value plus /usr/games for
 * executable files whose lower-cased names contain one of a few words. The game's own program is
 * skipped, and each canonical path is kept once. An executable companion beside the game leads the
 * list.
 */
#include "ui/engine_discovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace xq {

namespace {

bool soundsLikeAnEngine(const QString& fileName) {
    // Lower-cased, so for example Stockfish matches stockfish.
    const QString name = fileName.toLower();
    for (const char* word : {"stockfish", "xiangqi", "uci", "engine"})
        if (name.contains(QLatin1String(word))) return true;
    return false;
}

}  // namespace

QStringList engineFolders(const QString& path) {
    // Empty entries are skipped, since a QDir of an empty string is the current folder.
    QStringList folders = path.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/games");
    return folders;
}

QString companionEngine() {
    // Without an application object there is no application folder to look in.
    if (!QCoreApplication::instance()) return {};
    const QFileInfo engine(QDir(QCoreApplication::applicationDirPath()),
                           QStringLiteral("xiangqi-engine"));
    return engine.isFile() && engine.isExecutable() ? engine.absoluteFilePath() : QString();
}

QStringList findEngines(const QStringList& folders, const QString& first) {
    const QString ownProgram =
        QCoreApplication::instance()
            ? QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()
            : QString();
    // The game installed elsewhere is no engine either.
    const QString ownName = QFileInfo(ownProgram).fileName();
    QStringList engines;
    QSet<QString> seen;  // canonical paths: a folder listed twice or a link gives no second entry
    if (!first.isEmpty()) {
        engines << first;
        // Marked seen, so the same program found in a searched folder is not listed twice.
        seen.insert(QFileInfo(first).canonicalFilePath());
    }
    for (const QString& folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
        for (const QFileInfo& file : files) {
            if (!soundsLikeAnEngine(file.fileName()) || file.fileName() == ownName) continue;
            const QString canonical = file.canonicalFilePath();
            if (canonical == ownProgram || seen.contains(canonical)) continue;
            seen.insert(canonical);
            // The absolute path is listed, not the canonical one, so a link keeps its own name.
            engines << file.absoluteFilePath();
        }
    }
    return engines;
}

}  // namespace xq
