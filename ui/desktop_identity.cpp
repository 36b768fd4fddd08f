/*
 * Names the application and its desktop entry, and sets the window icon: the theme's icon under
 * the desktop id, else PNGs compiled into the program.
 */
#include "ui/desktop_identity.h"

#include <QApplication>
#include <QGuiApplication>

namespace xq {

namespace {

QIcon compiledInIcon() {
    QIcon icon;
    // One file for each size, so QIcon can choose the closest size.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

QIcon applicationIcon() {
    return QIcon::fromTheme(QString::fromLatin1(kDesktopId), compiledInIcon());
}

void applyDesktopIdentity() {
    // The names QSettings files the engine choice under: ~/.config/xiangqi/xiangqi.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("xiangqi"));
    QCoreApplication::setApplicationName(QStringLiteral("xiangqi"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QApplication::setWindowIcon(applicationIcon());
}

}  // namespace xq
