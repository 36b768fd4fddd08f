// "引擎设置": the dialog's choice reaches the players, is kept between runs, and the strict-time
// built-in engine ends its think at the deadline of its clock.
#include <QCheckBox>
#include <QLabel>

#include <atomic>
#include <memory>

#include "engine_play_fixture.h"

namespace xq::testing {
namespace {

using EngineChoiceTest = EnginePlayTest;

// With nothing saved, both the stored settings and the players hold a default EngineSettings.
// "电脑先走" then starts the application's own computer.
TEST_F(EngineChoiceTest, withNoSettingsKeptBothSidesPlayTheBuiltInEngineAsDesigned) {
    EXPECT_EQ(loadEngineSettings(), EngineSettings{});
    EXPECT_EQ(players().settings(), EngineSettings{});
    newGameWith({"电脑先走"});
    EXPECT_TRUE(computer.isThinking());  // the application's engine, as ever
    EXPECT_EQ(labelText("标签4"), QStringLiteral("↓AI计算↓"));
}

TEST_F(EngineChoiceTest, theStrictChoiceOfTheDialogPlaysAndEndsItsThinkAtTheClocksDeadline) {
    ASSERT_NE(openEngineDialog(), nullptr);
    QTest::mouseClick(inDialog("严格限时"), Qt::LeftButton);
    acceptEngineDialog();
    // Ticking "严格限时" in the single shared chooser gives both sides the same strict choice, with no
    // program path and Auto dialect.
    const PlayerChoice strict{PlayerKind::BuiltInStrict, {}, UciDialect::Auto};
    EXPECT_EQ(players().settings(), (EngineSettings{strict, strict}));
    EXPECT_EQ(loadEngineSettings(), (EngineSettings{strict, strict}));  // kept for the next run

    // The clock stands still: the think goes deeper and deeper until the test moves the clock
    // past the deadline.
    auto now = std::make_shared<std::atomic<std::int64_t>>(0);
    // The strict player only reads this shared atomic, so its clock stays at zero and no deadline
    // passes until the test stores a later time.
    players().strictPlayer().setClock([now] { return now->load(); });
    newGameWith({"电脑先走"});
    // The strict player thinks in place of the application's computer.
    EXPECT_FALSE(computer.isThinking());
    ASSERT_TRUE(players().strictPlayer().isThinking());
    // Two or more completed depths with no move show that the think keeps deepening while the
    // clock stands still.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelLines().size() >= 2; }, ComputerWaitMs));
    EXPECT_TRUE(players().strictPlayer().isThinking());
    EXPECT_EQ(game.moveCount(), 0);

    // A reading of 60000 puts the clock past the deadline, so the running think must end and play
    // its move.
    now->store(60000);
    waitForComputerMove();
    EXPECT_EQ(game.moveCount(), 1);
    // Only completed depths are shown, counting up from the level's start depth.
    const QStringList lines = panelLines();
    // With start depth 3, the lines read 3, 4, 5 and so on in the first two columns.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].left(2).trimmed().toInt(), 3 + i) << lines[i].toStdString();
}

// Black's chooser appears only once "分开选择" is ticked. Red then gets the strict engine and Black
// the fake program.
TEST_F(EngineChoiceTest, sidesChosenApartGiveEachSideItsOwnPlayerAndTheDialogShowsThemAgain) {
    const QString found = fake("normal");
    ASSERT_NE(openEngineDialog(), nullptr);
    EXPECT_FALSE(chooser("黑方电脑")->isVisible());  // one choice for both at first
    QTest::mouseClick(window.engineDialog()->findChild<QCheckBox*>("分开选择"), Qt::LeftButton);
    ASSERT_TRUE(chooser("黑方电脑")->isVisible());
    EXPECT_EQ(chooser("红方电脑")->title(), QStringLiteral("红方电脑"));
    QTest::mouseClick(inDialog("严格限时"), Qt::LeftButton);
    selectProgram(found, "黑方电脑");
    // Entry 2 of "行号" is the one the expected settings record as UciDialect::RanksFromOne.
    inDialog<QComboBox>("行号", "黑方电脑")->setCurrentIndex(2);
    acceptEngineDialog();
    const EngineSettings expected{{PlayerKind::BuiltInStrict, {}, UciDialect::Auto},
                                  program(found, UciDialect::RanksFromOne)};
    EXPECT_EQ(players().settings(), expected);
    EXPECT_EQ(loadEngineSettings(), expected);

    // Reopening shows the split choosers with both saved choices, and "取消" leaves the accepted
    // settings untouched.
    ASSERT_NE(openEngineDialog(), nullptr);
    EXPECT_TRUE(chooser("黑方电脑")->isVisible());
    EXPECT_EQ(chooser("黑方电脑")->choice(), expected.black);
    EXPECT_EQ(chooser("红方电脑")->choice(), expected.red);
    pressInDialog("取消");
    EXPECT_EQ(players().settings(), expected);
}

// The file dialog's answer becomes Red's program with Auto dialect. "测试引擎" then runs it, and the
// state label shows the name from its handshake within ten seconds.
TEST_F(EngineChoiceTest, aProgramPickedWithTheFileDialogIsChosenAndItsTestShowsItsName) {
    const QString picked = fake("ranks1");
    ASSERT_NE(openEngineDialog(), nullptr);
    files.answer = picked;
    QTest::mouseClick(inDialog("选择文件"), Qt::LeftButton);
    EXPECT_EQ(files.asked, 1);
    EXPECT_EQ(chooser("红方电脑")->choice(), program(picked));

    auto* state = inDialog<QLabel>("引擎状态");
    QTest::mouseClick(inDialog("测试引擎"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->text().startsWith("引擎名称"); }, 10000))
        << state->text().toStdString();
    EXPECT_EQ(state->text(), QStringLiteral("引擎名称:Fake ranks1 (行号从1起)"));
}

// Neither program gives a handshake, so each is named by its file name. A fake that dies at start
// is reported as crashed, and a path with no file as unable to start.
TEST_F(EngineChoiceTest, theTestOfAProgramThatWillNotStartSaysWhy) {
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {fake("crash-at-start"), "引擎 engine-crash-at-start 崩溃了"},
        {folder.filePath("no-such-engine"), "引擎 no-such-engine 无法启动"},
    };
    ASSERT_NE(openEngineDialog(), nullptr);
    auto* state = inDialog<QLabel>("引擎状态");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.says);
        files.answer = row.path;
        QTest::mouseClick(inDialog("选择文件"), Qt::LeftButton);
        QTest::mouseClick(inDialog("测试引擎"), Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return state->text() == QString::fromUtf8(row.says); }, 10000))
            << state->text().toStdString();
    }
}

}  // namespace
}  // namespace xq::testing
