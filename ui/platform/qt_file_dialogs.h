// Asks for record files and engine programs with Qt's file dialogs, starting where the player
// went last.
#pragma once

#include "ui/platform/file_dialogs.h"

namespace xq {

class QtFileDialogs : public FileDialogs {
  public:
    QString saveRecordPath(QWidget* parent) override;
    QString openRecordPath(QWidget* parent) override;
    QString enginePath(QWidget* parent) override;

  private:
    QString directory_;  // the folder of the last file chosen; the home folder at first
};

}  // namespace xq
