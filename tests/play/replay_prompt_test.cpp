// "重开" and the replay prompt: play again in a fresh main window, or leave the program.
#include <QTimer>

#include "app_fixture.h"
#include "rules/start_layouts.h"

namespace xq::testing {
namespace {

using ReplayPromptTest = AppTest;

// After "重开" the main window is gone and the prompt stands alone as a fixed-size window at (50,
// 50). Its label spans the top 56 pixels, and the two buttons split the bottom 48 into halves of
// 112.
TEST_F(ReplayPromptTest, restartPutsThePromptInPlaceOfTheMainWindow) {
    pressRestart();
    EXPECT_EQ(app.mainWindow(), nullptr);
    ReplayPrompt* prompt = app.replayPrompt();
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->pos(), QPoint(50, 50));
    EXPECT_EQ(prompt->size(), QSize(224, 104));
    // Equal minimum and maximum sizes keep the prompt from being resized.
    EXPECT_EQ(prompt->minimumSize(), prompt->maximumSize());
    EXPECT_TRUE(prompt->windowTitle().isEmpty());
    EXPECT_TRUE(prompt->windowFlags() & Qt::WindowCloseButtonHint);

    auto* contact = prompt->findChild<QLabel*>(QStringLiteral("标签1"));
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->geometry(), QRect(0, 0, 224, 56));
    EXPECT_FALSE(contact->text().isEmpty());
    EXPECT_EQ(promptButton("按钮1")->geometry(), QRect(0, 56, 112, 48));
    EXPECT_EQ(promptButton("按钮1")->text(), QStringLiteral("确认再来一局"));
    EXPECT_EQ(promptButton("按钮2")->geometry(), QRect(112, 56, 112, 48));
    EXPECT_EQ(promptButton("按钮2")->text(), QStringLiteral("不想玩儿了"));
    // Showing the prompt must not end the program by itself.
    EXPECT_EQ(quits, 0);
}

TEST_F(ReplayPromptTest, restartDuringAThinkEndsItAndItsMoveIsNeverMade) {
    app.computer().capThinks(0, 0);
    QTest::mouseClick(inWindow<QAbstractButton>("电脑先走"), Qt::LeftButton);
    clickInWindow("新建对局");
    // A think must be running before the restart, or the test would prove nothing about ending
    // one.
    ASSERT_NE(app.computer().thinkThread(), 0);

    // The think is ended at once: right after the press there is no thread and no thinking flag.
    pressRestart();
    EXPECT_EQ(app.computer().thinkThread(), 0);
    EXPECT_FALSE(app.computer().isThinking());
    // Posted events are flushed so that any move the ended think had queued would land now; the
    // board must still be the opening one with no moves.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(game().board(), startFull);
    EXPECT_EQ(game().moveCount(), 0);
}

TEST_F(ReplayPromptTest, restartDuringASlideDropsTheGameWithoutASoundAndKeepsItsState) {
    clickInWindow("不用电脑");
    clickInWindow("新建对局");
    app.mainWindow()->controller().performMove(at("h7"), at("e7"));
    pressRestart();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The interrupted slide plays no sound, even though its move is already recorded in the game.
    EXPECT_TRUE(sounds.played.empty());
    // The dropped game stays in the game object until the next new game.
    EXPECT_EQ(game().moveCount(), 1);
    EXPECT_EQ(game().board()[at("e7")], RedCannon);
}

TEST_F(ReplayPromptTest, playingAgainGivesAFreshWindowWhoseBoardWaitsForANewGame) {
    clickInWindow("不用电脑");
    clickInWindow("钻石");
    clickInWindow("新建对局");
    app.mainWindow()->controller().performMove(at("h7"), at("e7"));
    pressRestart();
    pressPlayAgain();

    MainWindow* window = app.mainWindow();
    EXPECT_TRUE(window->isVisible());
    // The new window starts from defaults: no level, an empty record, "我先走" and "黄金" checked,
    // whatever the dropped game had chosen.
    EXPECT_EQ(inWindow<QLabel>("级别显示")->text(), QStringLiteral("当前级别:"));
    EXPECT_EQ(inWindow<QPlainTextEdit>("打谱框")->toPlainText(), QStringLiteral("==开始=="));
    EXPECT_TRUE(inWindow<QAbstractButton>("我先走")->isChecked());
    EXPECT_TRUE(inWindow<QAbstractButton>("黄金")->isChecked());
    EXPECT_EQ(window->spriteBoard().spriteCount(), 0);

    // The dropped game is still there, but the empty board takes no presses.
    const Board dropped = game().board();
    // Every seventh square from 52 to 204 is pressed, each 28 pixels in from its top-left corner.
    for (int s = 52; s <= 204; s += 7)
        QTest::mouseClick(
            window->spriteBoard().viewport(), Qt::LeftButton, {},
            window->spriteBoard().mapFromScene(squareLeft(s) + 28, squareTop(s) + 28));
    EXPECT_EQ(app.mainWindow()->controller().selectedSquare(), 0);
    EXPECT_EQ(game().board(), dropped);

    // "新建对局" in it starts a game as ever, and the computer answers.
    clickInWindow("新建对局");
    EXPECT_EQ(game().board(), startFull);
    EXPECT_EQ(inWindow<QLabel>("级别显示")->text(), QStringLiteral("当前级别:黄金"));
    app.mainWindow()->controller().performMove(at("h7"), at("e7"));
    window->spriteBoard().finishRunningMoves();
    // The person moved first, so the computer's answer brings the count to two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().moveCount() == 2; }, ComputerWaitMs));
    EXPECT_EQ(quits, 0);
}

TEST_F(ReplayPromptTest, refusingToPlayAgainQuits) {
    pressRestart();
    QTest::mouseClick(promptButton("按钮2"), Qt::LeftButton);
    EXPECT_EQ(quits, 1);
}

// The real ends of the program: the event loop of the application returns 0.
class ProgramEndTest : public ::testing::Test {
  protected:
    // Runs the application's event loop with `act` run once the prompt is up; a loop that never
    // ends is cut off with 99.
    int runUntilTheProgramEnds(GameApplication& app, std::function<void(ReplayPrompt*)> act) {
        // The main window must exist before exec so that the first timer tick finds its "重开"
        // button.
        app.loadMainWindow();
        QTimer steps;
        bool restarted = false;
        // One 10 ms timer works in two stages: the first tick presses "重开", and later ticks wait
        // for the prompt, then stop the timer and run act only once.
        QObject::connect(&steps, &QTimer::timeout, [&] {
            if (!restarted) {
                restarted = true;
                app.mainWindow()->findChild<QAbstractButton*>(QStringLiteral("重开"))->click();
            } else if (ReplayPrompt* prompt = app.replayPrompt()) {
                steps.stop();
                act(prompt);
            }
        });
        steps.start(10);
        QTimer never;
        never.setSingleShot(true);
        // exec then returns 99, which fails the comparison with 0 instead of hanging the test.
        QObject::connect(&never, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        never.start(20000);
        return QApplication::exec();
    }

    RecordingSoundPlayer sounds;
    RecordingMessagePresenter messages;
    AnsweringFileDialogs files;
};

TEST_F(ProgramEndTest, notWantingToPlayEndsTheProgramWithExitCodeZero) {
    GameApplication app(WindowServices{sounds, messages, files});
    EXPECT_EQ(runUntilTheProgramEnds(
                  app,
                  [](ReplayPrompt* prompt) {
                      prompt->findChild<QAbstractButton*>(QStringLiteral("按钮2"))->click();
                  }),
              0);
}

TEST_F(ProgramEndTest, closingThePromptEndsTheProgram) {
    GameApplication app(WindowServices{sounds, messages, files});
    EXPECT_EQ(runUntilTheProgramEnds(app, [](ReplayPrompt* prompt) { prompt->close(); }), 0);
    // Both windows go away through deferred deletion, so DeferredDelete events must be flushed
    // before the application reports null for each.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.replayPrompt(), nullptr);
    EXPECT_EQ(app.mainWindow(), nullptr);
}

}  // namespace
}  // namespace xq::testing
