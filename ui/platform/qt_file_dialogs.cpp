/*
 * Asks the player for a record file to save or open, and for an engine program to play. Both
 * record dialogs share one starting folder, which moves to wherever the last record was chosen;
 * the engine dialog always starts in the same fixed folder and leaves the shared one alone.
 */
#include "ui/platform/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace xq {

namespace {

const QString RecordFilter = QStringLiteral("棋谱 (*.pgn *.PGN);;所有文件 (*)");

// `directory` changes only when a file was chosen, so a cancel keeps the old folder; while it is
// empty the dialog starts in the home folder.
QString askFor(QWidget* parent, const QString& caption, QFileDialog::AcceptMode mode,
               QString& directory) {
    QFileDialog dialog(parent, caption, directory.isEmpty() ? QDir::homePath() : directory,
                       RecordFilter);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an extension gets ".pgn" added.
        dialog.setDefaultSuffix(QStringLiteral("pgn"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    directory = QFileInfo(path).absolutePath();
    return path;
}

}  // namespace

QString QtFileDialogs::saveRecordPath(QWidget* parent) {
    return askFor(parent, QStringLiteral("保存棋谱"), QFileDialog::AcceptSave, directory_);
}

QString QtFileDialogs::openRecordPath(QWidget* parent) {
    return askFor(parent, QStringLiteral("打开棋谱"), QFileDialog::AcceptOpen, directory_);
}

QString QtFileDialogs::enginePath(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("选择引擎程序"), QStringLiteral("/usr/games"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Lists only executable files, plus folders to walk through, and hides "." and "..".
    dialog.setFilter(QDir::Files | QDir::Executable | QDir::AllDirs | QDir::NoDotAndDotDot);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace xq
