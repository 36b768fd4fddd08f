// The engine programs "引擎设置" offers without a file dialog.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include "ui/engine_discovery.h"

namespace xq::testing {
namespace {

void writeFile(const QString& path, bool executable) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
}

TEST(EngineDiscovery, findsExecutablesNamedLikeEnginesOnceEachAndNothingElse) {
    QTemporaryDir first, second;
    const struct {
        const char* name;
        bool executable;
        bool found;
    } files[] = {
        {"fairy-stockfish", true, true},  // "stockfish", any case below
        {"XiangQi-Engine", true, true},
        {"myuci", true, true},
        {"chess-engine-notes.txt", false, false},  // not executable
        {"gnuchess", true, false},                 // no engine word in its name
    };
    for (const auto& file : files)
        writeFile(first.filePath(QString::fromUtf8(file.name)), file.executable);
    // The same program again through a link in the second folder, a folder of engines and a
    // program of the game's own name.
    ASSERT_TRUE(QFile::link(first.filePath("myuci"), second.filePath("uci-link")));
    ASSERT_TRUE(QDir(second.path()).mkdir("engines"));
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    writeFile(second.filePath(ownName), true);

    QStringList expected;
    for (const auto& file : files)
        if (file.found) expected << first.filePath(QString::fromUtf8(file.name));
    QStringList found = findEngines({first.path(), second.path(), first.path()});
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);

    // The game's own engine leads the list, and is not listed again when a folder holds it.
    const QStringList withCompanion =
        findEngines({first.path()}, first.filePath(QStringLiteral("XiangQi-Engine")));
    ASSERT_FALSE(withCompanion.isEmpty());
    EXPECT_EQ(withCompanion.front(), first.filePath(QStringLiteral("XiangQi-Engine")));
    EXPECT_EQ(withCompanion.count(first.filePath(QStringLiteral("XiangQi-Engine"))), 1);
}

TEST(EngineDiscovery, offersOnlyTheGamesOwnEngineFromTheGamesFolder) {
    // The build folder holds tests and tools whose names hold "engine" or "xiangqi": none is
    // offered, only xiangqi-engine, which the build puts there.
    const QString companion = companionEngine();
    EXPECT_EQ(companion, QDir(QCoreApplication::applicationDirPath()).filePath("xiangqi-engine"));
    const QStringList found = findEngines(engineFolders({}), companion);
    for (const QString& path : found) {
        if (QFileInfo(path).absolutePath() == QCoreApplication::applicationDirPath()) {
            EXPECT_EQ(path, companion);
        }
    }
}

TEST(EngineDiscovery, searchesThePathThenUsrGames) {
    EXPECT_EQ(engineFolders(QStringLiteral("/a/bin:/b/bin")),
              (QStringList{"/a/bin", "/b/bin", "/usr/games"}));
}

}  // namespace
}  // namespace xq::testing
