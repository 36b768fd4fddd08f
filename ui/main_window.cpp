/*
 * Builds the main window from a static design table, then assembles the game's parts around the
 * shared game and computer player: board view, move record, clocks, computer players, game
 * controller and record actions. Buttons, shortcuts and board signals are forwarded to the
 * controller or the record actions. Clocks, record, view and record actions listen to the game
 * from the end of the constructor until the destructor. Controls must exist before anything looks
 * them up by name, and the clock timers before the clocks are given them.
 */
#include "ui/main_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "game/game.h"
#include "ui/board_view.h"
#include "ui/clocks.h"
#include "ui/computer_player.h"
#include "ui/computer_players.h"
#include "ui/engine_dialog.h"
#include "ui/engine_settings.h"
#include "ui/game_controller.h"
#include "ui/move_record.h"
#include "ui/platform/move_control.h"
#include "ui/platform/period_timer.h"
#include "ui/platform/pictures.h"
#include "ui/platform/skin.h"
#include "ui/platform/sprite_board.h"
#include "ui/record_actions.h"
#include "ui/sprite_templates.h"
#include "ui/window_design.h"

namespace xq {

// Every lookup by name below depends on buildControls having already made a widget with that
// object name.
MainWindow::MainWindow(Game& game, WindowServices services, ComputerPlayer& computer,
                       QWidget* parent)
    : QWidget(parent), game_(game), services_(services), computer_(computer) {
    setObjectName(QStringLiteral("xqWindow"));  // the skin's name for a plain top-level window
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QString::fromUtf8(MainWindowCaption));
    move(MainWindowLeft, MainWindowTop);
    setFixedSize(MainWindowWidth, MainWindowHeight);
    buildControls();
    // One timer per name is parented to the window; clockTimer later finds each one among the
    // direct children.
    for (const char* name : clockTimerNames) new PeriodTimer(QString::fromUtf8(name), this);
    // Needs board_, which buildControls has just set.
    registerSpriteTemplates();

    auto* filesAbove = control<QLabel>("上位标签");
    auto* filesBelow = control<QLabel>("下位标签");
    const SidePanels panels{control<QWidget>("标签1"),      control<QWidget>("上步时标签"),
                            control<QWidget>("上总时标签"), control<QWidget>("标签2"),
                            control<QWidget>("下步时标签"), control<QWidget>("下总时标签")};
    view_ =
        std::make_unique<BoardView>(*board_, services_.messages, panels, filesAbove, filesBelow);
    auto* thinkingLabel = control<QLabel>("电脑思考标签");
    record_ = std::make_unique<MoveRecord>(control<QPlainTextEdit>("打谱框"));
    clocks_ = std::make_unique<Clocks>(
        ClockParts{clockTimer("上方时钟"), control<QLabel>("上步时标签")},
        ClockParts{clockTimer("上方时钟1"), control<QLabel>("上总时标签")},
        ClockParts{clockTimer("下方时钟"), control<QLabel>("下步时标签")},
        ClockParts{clockTimer("下方时钟1"), control<QLabel>("下总时标签")});
    const SetUpButtons setUp{
        {control<QAbstractButton>("电脑先走"), control<QAbstractButton>("我先走"),
         control<QAbstractButton>("电脑对局")},
        {control<QAbstractButton>("不让子"), control<QAbstractButton>("让单马"),
         control<QAbstractButton>("让双马")},
        {control<QAbstractButton>("黄金"), control<QAbstractButton>("钻石"),
         control<QAbstractButton>("大师"), control<QAbstractButton>("王者")}};
    // Engine settings saved earlier are loaded before the controller receives the players.
    players_ = std::make_unique<ComputerPlayers>(computer_, services_.messages);
    players_->setSettings(loadEngineSettings());
    controller_ = std::make_unique<GameController>(
        game_, *view_, *clocks_, computer_, *players_, services_.sounds, services_.messages,
        GameControls{thinkingLabel, control<QAbstractButton>("电脑执红"),
                     control<QAbstractButton>("电脑执黑"), control<QAbstractButton>("悔棋"),
                     control<QPlainTextEdit>("思考展示框"), control<QLabel>("级别显示"),
                     control<QLabel>("标签4")},
        setUp);

    connect(control<QPushButton>("新建对局"), &QPushButton::clicked, this,
            [this] { controller_->newGame(); });
    connect(control<QPushButton>("翻转按钮"), &QPushButton::clicked, this,
            [this] { view_->flipBoard(); });
    connect(control<QPushButton>("悔棋"), &QPushButton::clicked, this,
            [this] { controller_->takeBack(); });
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] { controller_->takeBack(); });
    // A restart is only passed on as a signal, because the application replaces this whole window.
    connect(control<QPushButton>("重开"), &QPushButton::clicked, this,
            &MainWindow::restartRequested);
    connect(control<QPushButton>("引擎设置"), &QPushButton::clicked, this,
            &MainWindow::openEngineDialog);
    // Each level button passes its position in the set-up order, which applyLevel uses as its
    // index into levels.
    for (int i = 0; i < static_cast<int>(setUp.level.size()); ++i)
        connect(setUp.level[i], &QAbstractButton::clicked, this,
                [this, i] { controller_->applyLevel(i); });
    connect(board_, &SpriteBoard::pressed, this,
            [this](int x, int y) { controller_->onBoardPressed(x, y); });
    // When a sliding piece arrives, the controller finishes the move and passes the turn on.
    connect(board_, &SpriteBoard::autoMoveStopped, this,
            [this](int sprite) { controller_->onMoveFinished(sprite); });
    // Made after the controller, which it takes by reference.
    records_ = std::make_unique<RecordActions>(game_, *controller_, computer_, services_.messages,
                                               services_.files, this);
    connectRecordCommands();

    // Registered last, once every listener object exists, in the order listeners gives.
    for (GameListener* listener : listeners()) game_.addListener(listener);

    onCreated();
}

// Retires the controller first, so that a running think or a queued move cannot reach the game any
// more. It then unregisters the listeners, whose objects the unique_ptr members destroy after this
// body.
MainWindow::~MainWindow() {
    controller_->retire();
    for (GameListener* listener : listeners()) game_.removeListener(listener);
}

std::vector<GameListener*> MainWindow::listeners() const {
    // The record first, so that a move is written down before its piece starts to slide.
    return {clocks_.get(), record_.get(), view_.get(), records_.get()};
}

// Each command wires one button and one standard shortcut to RecordActions member functions. Copy
// and paste use separate handlers for the key.
void MainWindow::connectRecordCommands() {
    struct Command {
        const char* button;
        QKeySequence::StandardKey key;
        void (RecordActions::*onButton)();
        void (RecordActions::*onKey)();
    };
    // Ctrl+C and Ctrl+V leave a focused text box its own copy and paste.
    const Command commands[] = {
        {"保存棋谱", QKeySequence::Save, &RecordActions::save, &RecordActions::save},
        {"打开棋谱", QKeySequence::Open, &RecordActions::open, &RecordActions::open},
        {"复制棋谱", QKeySequence::Copy, &RecordActions::copy, &RecordActions::copyKey},
        {"粘贴棋谱", QKeySequence::Paste, &RecordActions::paste, &RecordActions::pasteKey},
    };
    for (const Command& command : commands) {
        connect(control<QPushButton>(command.button), &QPushButton::clicked, this,
                [this, onButton = command.onButton] { (records_.get()->*onButton)(); });
        auto* shortcut = new QShortcut(command.key, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, onKey = command.onKey] { (records_.get()->*onKey)(); });
    }
}

EngineDialog* MainWindow::engineDialog() const {
    return engineDialog_;
}

void MainWindow::openEngineDialog() {
    // Only one dialog at a time: one that is still held is raised and activated instead of a
    // second being made.
    if (engineDialog_) {
        engineDialog_->raise();
        engineDialog_->activateWindow();
        return;
    }
    engineDialog_ = new EngineDialog(players_->settings(), *players_, services_.files, this);
    engineDialog_->setAttribute(Qt::WA_DeleteOnClose);
    // Only acceptance applies the chosen settings to the players and saves them; a rejected dialog
    // changes nothing.
    connect(engineDialog_, &QDialog::accepted, this, [this] {
        const EngineSettings chosen = engineDialog_->chosenSettings();
        players_->setSettings(chosen);
        saveEngineSettings(chosen);
    });
    // open() shows the dialog window-modal and returns at once, so the settings are handled in the
    // accepted handler.
    engineDialog_->open();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The controller is retired as soon as the window closes, before any deferred deletion, so
    // that events still on their way are ignored.
    controller_->retire();
    QWidget::closeEvent(event);
}

void MainWindow::buildControls() {
    // One widget per design entry, in table order; a parent named in an entry must have been made
    // by an earlier entry.
    for (const ControlDesign& design : mainWindowDesign) {
        QWidget* parent = design.parent ? control<QWidget>(design.parent) : this;
        const QString text = QString::fromUtf8(design.text);
        QWidget* widget = nullptr;
        switch (design.kind) {
            case ControlKind::SpriteBoard:
                // The sprite board is also kept in board_ for direct use by the constructor.
                widget = board_ = new SpriteBoard(QSize(design.width, design.height), parent);
                break;
            case ControlKind::Label:
                widget = new QLabel(text, parent);
                break;
            case ControlKind::EditBox: {
                auto* box = new QPlainTextEdit(text, parent);
                box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                // Written by the game only; a person may still select and copy.
                box->setReadOnly(true);
                widget = box;
                break;
            }
            case ControlKind::GroupBox:
                widget = new QGroupBox(text, parent);
                break;
            case ControlKind::RadioButton:
                widget = new QRadioButton(text, parent);
                break;
            case ControlKind::Button:
                widget = new QPushButton(text, parent);
                break;
            case ControlKind::CheckBox:
                widget = new QCheckBox(text, parent);
                break;
        }
        widget->setObjectName(QString::fromUtf8(design.name));
        moveControl(widget, design.x, design.y, design.width, design.height);
        // Only button kinds take the Checked flag; Disabled and Hidden apply to every kind.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setChecked(design.flags & Checked);
        widget->setEnabled(!(design.flags & Disabled));
        widget->setVisible(!(design.flags & Hidden));
    }
}

void MainWindow::registerSpriteTemplates() {
    // The board picture comes first, then every named sprite template with its picture.
    board_->setBoardPicture(loadPicture(QStringLiteral(":/images/board.png")));
    for (const SpriteTemplate& t : spriteTemplates)
        board_->registerTemplate(QString::fromUtf8(t.name),
                                 loadPicture(QString::fromUtf8(t.picture)));
}

void MainWindow::onCreated() {
    // Applied once every control exists, so that the skin reaches all of them.
    applySkin(this);
    control<QPushButton>("新建对局")->setFocus();
}

PeriodTimer* MainWindow::clockTimer(const char* name) const {
    // Searches direct children only, which matches the timers parented to the window in the
    // constructor.
    return findChild<PeriodTimer*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

template <typename T>
T* MainWindow::control(const char* name) const {
    // Searches all descendants by object name, and returns null when no widget of type T has that
    // name.
    return findChild<T*>(QString::fromUtf8(name));
}

}  // namespace xq
