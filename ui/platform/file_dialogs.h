// The files a player saves a record to and opens one from, and the engine program to play: the
// answer of a file dialog. The game
// asks through this interface, so that tests can give the answer themselves.
#pragma once

#include <QString>

class QWidget;

namespace xq {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The file to save a record in, or empty when the player cancelled.
    virtual QString saveRecordPath(QWidget* parent) = 0;
    // The record file to open, or empty when the player cancelled.
    virtual QString openRecordPath(QWidget* parent) = 0;
    // An engine program to play, or empty when the player cancelled.
    virtual QString enginePath(QWidget* parent) = 0;
};

}  // namespace xq
