// "引擎设置": which computer player plays. One choice serves both sides; a tick gives Red and
// Black each their own, for "电脑对局" of one engine against another.
#pragma once

#include <QDialog>

#include "ui/engine_settings.h"

class QCheckBox;

namespace xq {

class ComputerPlayers;
class FileDialogs;
class PlayerChooser;

class EngineDialog : public QDialog {
    Q_OBJECT

  public:
    // Lists the engine programs found on the PATH, in /usr/games and beside the game.
    EngineDialog(const EngineSettings& settings, const ComputerPlayers& players, FileDialogs& files,
                 QWidget* parent);

    EngineSettings chosenSettings() const;

  private:
    void showSides();

    PlayerChooser* first_ = nullptr;   // both sides, or Red's
    PlayerChooser* second_ = nullptr;  // Black's, when the sides choose apart
    QCheckBox* apart_ = nullptr;
};

}  // namespace xq
