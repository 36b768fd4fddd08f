// The UI tests run inside one QApplication, created when the tests start (not when they are only
// listed, so that listing needs no display).
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
  public:
    QtApplicationEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    void SetUp() override {
        // The player's own settings are never read or written by a test: every scope's settings
        // live in a folder of this run.
        qputenv("XDG_CONFIG_HOME", settingsFolder_.path().toLocal8Bit());
        app_ = std::make_unique<QApplication>(argc_, argv_);
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, settingsFolder_.path());
    }
    void TearDown() override { app_.reset(); }

  private:
    int& argc_;
    char** argv_;
    QTemporaryDir settingsFolder_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
