// Playing through the real window with the computer players of "引擎设置": fake UCI engines
// written as program files into a folder of the test, which also leads the PATH so that the
// dialog finds them, and short thinks.
#pragma once

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include "play_fixture.h"
#include "tests/engine/fake_engine.h"
#include "ui/computer_players.h"
#include "ui/engine_dialog.h"
#include "ui/engine_settings.h"
#include "ui/external_player.h"
#include "ui/player_chooser.h"

namespace xq::testing {

// Whether a process of that id still exists (an ended child is reaped by QProcess).
inline bool processExists(qint64 pid) {
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

class EnginePlayTest : public PlayTest {
  protected:
    EnginePlayTest() : path_(qgetenv("PATH")) {
        players().capThinks(150, 0);
        players().setHangGraceMs(400);
        qputenv("PATH", folder.path().toLocal8Bit() + ':' + path_);
    }
    // The window of the next test reads no choice of this one.
    ~EnginePlayTest() override {
        qputenv("PATH", path_);
        QSettings().clear();
    }

    ComputerPlayers& players() { return window.computerPlayers(); }
    // A program file of the fake engine in `mode`, in the test's folder.
    QString fake(const QString& mode, const QStringList& arguments = {}) {
        return xq::test::writeFakeEngine(folder, mode, arguments);
    }
    static PlayerChoice program(const QString& path, UciDialect dialect = UciDialect::Auto) {
        return {PlayerKind::External, path, dialect};
    }

    // "引擎设置" and the parts of its dialog.
    EngineDialog* openEngineDialog() {
        click("引擎设置");
        return window.engineDialog();
    }
    PlayerChooser* chooser(const char* side) {
        return window.engineDialog()->findChild<PlayerChooser*>(QString::fromUtf8(side));
    }
    template <typename T = QAbstractButton>
    T* inDialog(const char* name, const char* side = "红方电脑") {
        return chooser(side)->findChild<T*>(QString::fromUtf8(name));
    }
    void pressInDialog(const char* name) {
        QTest::mouseClick(window.engineDialog()->findChild<QPushButton*>(QString::fromUtf8(name)),
                          Qt::LeftButton);
    }
    // Picks `path` in the list of programs of the chooser of `side`.
    void selectProgram(const QString& path, const char* side = "红方电脑") {
        QTest::mouseClick(inDialog<QRadioButton>("UCI引擎", side), Qt::LeftButton);
        auto* list = inDialog<QComboBox>("引擎程序", side);
        const int index = list->findData(path);
        ASSERT_GE(index, 0) << path.toStdString() << " is not in the list";
        list->setCurrentIndex(index);
    }
    // "确定": the dialog goes and its choice holds.
    void acceptEngineDialog() {
        pressInDialog("确定");
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.engineDialog() == nullptr; }, 5000));
    }

    QTemporaryDir folder;

  private:
    QByteArray path_;
};

}  // namespace xq::testing
