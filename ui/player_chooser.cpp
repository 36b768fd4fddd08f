/*
 * Builds the group box and reads it back as a PlayerChoice: three exclusive radio buttons, a
 * program combo box whose item data is the program's full path, a rank-numbering combo, a test
 * button and a state label. Programs are looked up by their data path, so each path appears once
 * however often it is added. A test starts a UciEngine child and shows its name or fault in the
 * label. tester_ is a QPointer, so it turns null once that engine deletes itself, and a later test
 * or the destructor shuts down only one that still exists. Otherwise the label shows the last
 * fault that ComputerPlayers kept for the selected program.
 */
#include "ui/player_chooser.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "engine/uci_engine.h"
#include "ui/computer_players.h"
#include "ui/engine_fault_text.h"
#include "ui/platform/file_dialogs.h"

namespace xq {

namespace {

// In the order of UciDialect.
const char* const dialectTexts[] = {"自动识别", "行号从0起", "行号从1起"};

// Shows the file first and its folder after; for "/opt/e/pika" this gives "pika (/opt/e)".
QString programText(const QString& path) {
    const QFileInfo file(path);
    return QStringLiteral("%1 (%2)").arg(file.fileName(), file.absolutePath());
}

}  // namespace

PlayerChooser::PlayerChooser(const QString& title, const PlayerChoice& choice,
                             const QStringList& programs, FileDialogs& files,
                             const ComputerPlayers& players, QWidget* parent)
    : QGroupBox(title, parent), files_(files), players_(players) {
    builtIn_ = new QRadioButton(QStringLiteral("内置引擎"), this);
    builtIn_->setObjectName(QStringLiteral("内置引擎"));
    strict_ = new QRadioButton(QStringLiteral("内置引擎,严格遵守每步限时"), this);
    strict_->setObjectName(QStringLiteral("严格限时"));
    external_ = new QRadioButton(QStringLiteral("UCI引擎:"), this);
    external_->setObjectName(QStringLiteral("UCI引擎"));
    programs_ = new QComboBox(this);
    programs_->setObjectName(QStringLiteral("引擎程序"));
    programs_->setMinimumContentsLength(24);
    programs_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pick_ = new QPushButton(QStringLiteral("选择文件..."), this);
    pick_->setObjectName(QStringLiteral("选择文件"));
    dialect_ = new QComboBox(this);
    dialect_->setObjectName(QStringLiteral("行号"));
    for (const char* text : dialectTexts) dialect_->addItem(QString::fromUtf8(text));
    test_ = new QPushButton(QStringLiteral("测试引擎"), this);
    test_->setObjectName(QStringLiteral("测试引擎"));
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("引擎状态"));
    state_->setWordWrap(true);

    for (const QString& path : programs) addProgram(path);
    // The chosen path goes after the found programs, so a program no longer on disk still shows
    // and stays selectable.
    if (!choice.enginePath.isEmpty()) addProgram(choice.enginePath);
    // findData gives -1 for a path that is not listed, including an empty one, and std::max turns
    // that into the first item.
    programs_->setCurrentIndex(std::max(0, programs_->findData(choice.enginePath)));
    // The cast relies on dialectTexts matching UciDialect's order, index for index.
    dialect_->setCurrentIndex(static_cast<int>(choice.dialect));
    (choice.kind == PlayerKind::BuiltInStrict ? strict_
     : choice.kind == PlayerKind::External    ? external_
                                              : builtIn_)
        ->setChecked(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(builtIn_, 0, 0, 1, 3);
    layout->addWidget(strict_, 1, 0, 1, 3);
    layout->addWidget(external_, 2, 0);
    layout->addWidget(programs_, 2, 1);
    layout->addWidget(pick_, 2, 2);
    layout->addWidget(dialect_, 3, 1);
    layout->addWidget(test_, 3, 2);
    layout->addWidget(state_, 4, 0, 1, 3);
    layout->setColumnStretch(1, 1);

    // Only external_ is watched: the three buttons share a parent, so any change of choice toggles
    // it on or off.
    connect(external_, &QRadioButton::toggled, this, &PlayerChooser::updateEnabled);
    connect(pick_, &QPushButton::clicked, this, &PlayerChooser::pickProgram);
    connect(test_, &QPushButton::clicked, this, &PlayerChooser::testProgram);
    connect(programs_, &QComboBox::currentIndexChanged, this, &PlayerChooser::showProgramState);
    // The check and selection above ran before these connections, so the first enabled state and
    // label are set by hand.
    updateEnabled();
    showProgramState();
}

// Asks a test engine still running to shut down before the widget and its child tester are
// destroyed.
PlayerChooser::~PlayerChooser() {
    if (tester_) tester_->shutdown();
}

PlayerChoice PlayerChooser::choice() const {
    PlayerChoice choice;
    if (strict_->isChecked()) choice.kind = PlayerKind::BuiltInStrict;
    const QString path = programs_->currentData().toString();
    // External is reported only with a program to run; with an empty path the kind stays as
    // strict_ or PlayerChoice's default left it.
    if (external_->isChecked() && !path.isEmpty()) {
        choice.kind = PlayerKind::External;
        choice.enginePath = path;
        choice.dialect = static_cast<UciDialect>(dialect_->currentIndex());
    }
    return choice;
}

void PlayerChooser::addProgram(const QString& path) {
    if (programs_->findData(path) < 0) programs_->addItem(programText(path), path);
}

void PlayerChooser::pickProgram() {
    const QString path = files_.enginePath(window());
    // An empty path means the dialog was cancelled, and nothing changes.
    if (path.isEmpty()) return;
    addProgram(path);
    // Changing the selection also updates the state label through currentIndexChanged.
    programs_->setCurrentIndex(programs_->findData(path));
    external_->setChecked(true);
}

void PlayerChooser::testProgram() {
    const QString path = programs_->currentData().toString();
    if (path.isEmpty()) return;
    // One test at a time: the earlier engine is told to shut down before tester_ points at the new
    // one.
    if (tester_) tester_->shutdown();
    auto* tester = new UciEngine(this);
    tester_ = tester;
    tester->setDialect(static_cast<UciDialect>(dialect_->currentIndex()));
    state_->setText(QStringLiteral("正在启动 %1 ...").arg(QFileInfo(path).fileName()));
    connect(tester, &UciEngine::ready, this, [this, tester](const QString& name) {
        // The dialect is read back from the engine, so under 自动识别 the label names the numbering it
        // settled on; anything but RanksFromOne is shown as numbering from 0.
        const bool fromOne = tester->dialect() == UciDialect::RanksFromOne;
        state_->setText(QStringLiteral("引擎名称:%1 (%2)")
                            .arg(name.isEmpty() ? tester->displayName() : name,
                                 QString::fromUtf8(dialectTexts[fromOne ? 2 : 1])));
        // The name is all the test needs, so the engine is shut down at once; its stopped signal
        // then deletes it.
        tester->shutdown();
    });
    connect(tester, &UciEngine::faulted, this, [this, tester, path](EngineFault fault) {
        state_->setText(engineFaultText(fault, QFileInfo(path).fileName()));
    });
    // Gone once its process has ended, whether it quit or failed.
    connect(tester, &UciEngine::stopped, tester, &QObject::deleteLater);
    connect(tester, &UciEngine::faulted, tester, &QObject::deleteLater);
    tester->start(path);
}

void PlayerChooser::showProgramState() {
    const QString fault = players_.lastFault(programs_->currentData().toString());
    // No recorded fault clears the label.
    state_->setText(fault.isEmpty() ? QString() : QStringLiteral("上次出错:") + fault);
}

// pick_ stays enabled whatever is checked, because picking a file also checks external_.
void PlayerChooser::updateEnabled() {
    for (QWidget* part : {static_cast<QWidget*>(programs_), static_cast<QWidget*>(dialect_),
                          static_cast<QWidget*>(test_)})
        part->setEnabled(external_->isChecked());
}

}  // namespace xq
