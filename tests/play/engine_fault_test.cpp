// An engine program that fails hands its side to the built-in engine: the message box names the
// engine, the game stays as it was, the built-in engine moves, and the dialog shows the fault.
// And a program's think is stopped at once by a new game, "悔棋" and closing the window.
#include <QLabel>
#include <QRegularExpression>

#include "engine_play_fixture.h"

namespace xq::testing {
namespace {

class EngineFaultTest : public EnginePlayTest {
  protected:
    // Waits for the computer's move and lets it arrive.
    void playComputerMove() {
        waitForComputerMove();
        finishSlide();
    }
};

struct FaultCase {
    const char* mode;  // of the fake engine; "missing" for no program at all
    QStringList arguments;
    int goodThinks;    // the program's moves before it fails
    const char* name;  // its name from the handshake; its file's name without one
    const char* says;  // after "引擎 <name> "
};

const FaultCase faultCases[] = {
    {"missing", {}, 0, "engine-missing", "无法启动"},
    {"crash-at-start", {}, 0, "engine-crash-at-start", "崩溃了"},
    {"crash-mid-game", {"2"}, 2, "Fake crash-mid-game", "崩溃了"},
    {"hang", {}, 0, "Fake hang", "没有按时走棋"},
    {"garbage", {}, 0, "Fake garbage", "给出了无法识别的着法"},
    {"illegal", {}, 0, "Fake illegal", "走了不合规则的着法"},
};

TEST_F(EngineFaultTest, aFailingProgramIsNamedTheGameStaysAndTheBuiltInEngineTakesOver) {
    for (const FaultCase& row : faultCases) {
        SCOPED_TRACE(row.mode);
        const QString path = std::string_view(row.mode) == "missing"
                                 ? folder.filePath(QStringLiteral("engine-missing"))
                                 : fake(QString::fromUtf8(row.mode), row.arguments);
        const QString said = QStringLiteral("引擎 %1 %2")
                                 .arg(QString::fromUtf8(row.name), QString::fromUtf8(row.says));
        // The program plays Red, the built-in engine Black.
        players().setSettings({program(path), {}});
        messages.shown.clear();
        newGameWith({"电脑对局"});
        for (int move = 0; move < 2 * row.goodThinks; ++move) playComputerMove();
        ASSERT_EQ(game.moveCount(), 2 * row.goodThinks);

        // The fault: the message names the engine, and nothing of the game has changed.
        const QString record = control<QPlainTextEdit>("打谱框")->toPlainText();
        const Board board = game.board();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, ComputerWaitMs));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].toStdString(),
                  (said + QStringLiteral(",由内置引擎接着下完这一局")).toStdString());
        EXPECT_EQ(game.moveCount(), 2 * row.goodThinks);
        EXPECT_TRUE(game.board() == board);
        EXPECT_EQ(control<QPlainTextEdit>("打谱框")->toPlainText(), record);
        EXPECT_FALSE(view().pieceMoving());
        EXPECT_TRUE(timer("上方时钟")->isRunning());  // Red's step clock goes on

        // The built-in engine plays Red from here to the end of this game.
        EXPECT_EQ(players().playingKind(Red), PlayerKind::BuiltIn);
        EXPECT_EQ(labelText("标签4"), QStringLiteral("↓AI计算↓"));
        playComputerMove();
        playComputerMove();
        EXPECT_EQ(game.moveCount(), 2 * row.goodThinks + 2);
        EXPECT_EQ(messages.shown.size(), 1u);

        // The dialog tells the fault of the chosen program; a new game tries it again.
        ASSERT_NE(openEngineDialog(), nullptr);
        EXPECT_EQ(inDialog<QLabel>("引擎状态")->text().toStdString(),
                  (QStringLiteral("上次出错:") + said).toStdString());
        pressInDialog("取消");
        click("不用电脑");
        pressNewGame();
        EXPECT_EQ(players().playingKind(Red), PlayerKind::External);
    }
}

TEST_F(EngineFaultTest, aProgramThatPlaysNamesItselfOverThePanelAndFillsItInItsFormat) {
    players().setSettings({program(fake("normal")), {}});
    newGameWith({"电脑先走"});
    ASSERT_NE(players().externalPlayer(Red), nullptr);
    playComputerMove();
    EXPECT_EQ(game.moveCount(), 1);
    // The name's first word over the panel, the whole name in its tool tip.
    EXPECT_EQ(labelText("标签4"), QStringLiteral("Fake"));
    EXPECT_EQ(control("标签4")->toolTip(), QStringLiteral("Fake normal"));
    const QStringList lines = panelLines();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[ \\d]\\d  *-?\\d+  *\\d+$"))
                        .match(line)
                        .hasMatch())
            << line.toStdString();
}

// The ways a think of the program is cut short, and the moves the game then holds.
enum class Cut { NewGame, TakeBack, CloseWindow };
struct StopCase {
    const char* name;
    Cut cut;
    int movesAfter;
};

// Closing the window comes last: the window plays no more after it.
const StopCase stopCases[] = {
    {"new game without the computer", Cut::NewGame, 0},
    {"悔棋", Cut::TakeBack, 0},
    {"closing the window", Cut::CloseWindow, 1},
};

TEST_F(EngineFaultTest, aThinkingProgramIsStoppedAtOnceAndLeavesNoMoveNorProcess) {
    for (const StopCase& row : stopCases) {
        SCOPED_TRACE(row.name);
        // The program plays Black and thinks a long time over the person's first move.
        players().capThinks(1500, 0);
        players().setSettings({{}, program(fake("normal"))});
        newGameWith({"我先走"});
        pressMove(at("h7"), at("e7"));
        finishSlide();
        ExternalPlayer* engine = players().externalPlayer(Black);
        ASSERT_NE(engine, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine->processId() != 0; }, 5000));
        const qint64 pid = engine->processId();
        ASSERT_TRUE(players().isThinking());
        EXPECT_TRUE(control("悔棋")->isEnabled());

        switch (row.cut) {
            case Cut::NewGame:
                newGameWith({"不用电脑"});
                break;
            case Cut::TakeBack:
                click("悔棋");
                break;
            case Cut::CloseWindow:
                window.close();
                break;
        }
        EXPECT_FALSE(players().isThinking());
        EXPECT_EQ(game.moveCount(), row.movesAfter);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !processExists(pid); }, 5000));
        // Well past the think's time: its move never comes.
        QTest::qWait(2000);
        EXPECT_EQ(game.moveCount(), row.movesAfter);
        EXPECT_FALSE(view().pieceMoving());
    }
}

}  // namespace
}  // namespace xq::testing
