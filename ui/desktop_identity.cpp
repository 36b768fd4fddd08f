#include "ui/desktop_identity.h"

#include <QApplication>
#include <QGuiApplication>

namespace xq {

namespace {

QIcon compiledInIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

QIcon applicationIcon() {
    return QIcon::fromTheme(QString::fromLatin1(kDesktopId), compiledInIcon());
}

void applyDesktopIdentity() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QApplication::setWindowIcon(applicationIcon());
}

}  // namespace xq
