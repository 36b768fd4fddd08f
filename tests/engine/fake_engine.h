// Engine files for tests: a tiny script that runs the fake UCI engine (fake_uci_engine.cpp) in
// one of its modes, so that a test hands the client a program path as a person would.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace xq::test {

// Writes an executable engine file named after `mode` into `folder` and returns its path. The
// fake's path comes from the build (XQ_FAKE_UCI_ENGINE).
inline QString writeFakeEngine(const QTemporaryDir& folder, const QString& mode,
                               const QStringList& arguments = {}) {
    const QString path = folder.filePath(QStringLiteral("engine-%1").arg(mode));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    QString command = QStringLiteral("exec '%1' %2").arg(XQ_FAKE_UCI_ENGINE, mode);
    for (const QString& argument : arguments) command += " '" + argument + "'";
    file.write(("#!/bin/sh\n" + command + " \"$@\"\n").toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

}  // namespace xq::test
