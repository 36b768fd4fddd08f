// The window carries the game's icon and names its desktop entry, whether the game runs from the
// build folder (no icon theme holds the icon) or installed (the theme's icon is taken).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/desktop_identity.h"

namespace xq::testing {
namespace {

// Points the icon lookup at `paths` for one test and puts it back afterwards.
class IconThemeScope {
  public:
    explicit IconThemeScope(const QStringList& paths)
        : paths_(QIcon::themeSearchPaths()), theme_(QIcon::themeName()) {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    ~IconThemeScope() {
        QIcon::setThemeSearchPaths(paths_);
        QIcon::setThemeName(theme_);
        QApplication::setWindowIcon(QIcon());
    }

  private:
    QStringList paths_;
    QString theme_;
};

TEST(DesktopIdentity, fromTheBuildFolderTheWindowShowsTheCompiledInIconAtEverySize) {
    QTemporaryDir noThemes;
    IconThemeScope scope({noThemes.path()});
    applyDesktopIdentity();
    QWidget window;
    window.show();
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    EXPECT_FALSE(window.windowIcon().pixmap(48).isNull());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(kDesktopId));
}

TEST(DesktopIdentity, installedTheIconComesFromTheIconThemeUnderTheDesktopId) {
    QTemporaryDir icons;
    const QDir root(icons.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("hicolor/48x48/apps")));
    QFile index(root.filePath(QStringLiteral("hicolor/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    index.close();
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(":/icon/48.png"),
        root.filePath(
            QStringLiteral("hicolor/48x48/apps/%1.png").arg(QString::fromLatin1(kDesktopId)))));
    IconThemeScope scope({icons.path()});
    EXPECT_EQ(applicationIcon().name(), QString::fromLatin1(kDesktopId));
    EXPECT_FALSE(applicationIcon().pixmap(48).isNull());
}

}  // namespace
}  // namespace xq::testing
