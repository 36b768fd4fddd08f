// The choice of one computer player in the engine dialog: the built-in engine, the built-in
// engine held strictly to the level's time, or an engine program (found on disk or picked with
// a file dialog) with the way it numbers ranks, and a button that starts the program to show its
// name or why it would not start.
#pragma once

#include <QGroupBox>
#include <QPointer>

#include "ui/engine_settings.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace xq {

class ComputerPlayers;
class FileDialogs;
class UciEngine;

class PlayerChooser : public QGroupBox {
    Q_OBJECT

  public:
    // `programs`: the engine programs found on disk; the chosen one is added when missing.
    // `players` tells the last fault of each program.
    PlayerChooser(const QString& title, const PlayerChoice& choice, const QStringList& programs,
                  FileDialogs& files, const ComputerPlayers& players, QWidget* parent);
    ~PlayerChooser() override;

    PlayerChoice choice() const;

  private:
    void addProgram(const QString& path);
    void pickProgram();
    void testProgram();
    void showProgramState();
    void updateEnabled();

    FileDialogs& files_;
    const ComputerPlayers& players_;
    QRadioButton* builtIn_ = nullptr;
    QRadioButton* strict_ = nullptr;
    QRadioButton* external_ = nullptr;
    QComboBox* programs_ = nullptr;
    QPushButton* pick_ = nullptr;
    QComboBox* dialect_ = nullptr;
    QPushButton* test_ = nullptr;
    QLabel* state_ = nullptr;
    QPointer<UciEngine> tester_;  // the program started by "测试引擎", while it runs
};

}  // namespace xq
