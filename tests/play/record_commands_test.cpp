// "保存棋谱", "打开棋谱", "复制棋谱" and "粘贴棋谱" and their keys, in the real window with real
// files and the real clipboard; only the file dialog's answer comes from the test.
#include <QClipboard>
#include <QFile>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>

#include <atomic>
#include <memory>

#include "game/game_record.h"
#include "play_fixture.h"
#include "rules/start_layouts.h"
#include "ui/game_picker.h"

namespace xq::testing {
namespace {

// Red mates with 车一进八: the Chariot from i1 to i9, with the other one holding rank 8.
constexpr const char* MateInOne = "4k4/R8/9/9/9/9/9/9/8R/3K5 w";
// The FEN tag holds MateInOne and the only move is the mate, so reading this record ends on a
// decided game without that move ever being pressed on the board.
const QByteArray recordEndingInMate = QByteArrayLiteral(
    "[Game \"Chinese Chess\"]\n"
    "[Event \"杀局练习\"]\n"
    "[Red \"红方\"]\n"
    "[Black \"黑方\"]\n"
    "[Result \"1-0\"]\n"
    "[FEN \"4k4/R8/9/9/9/9/9/9/8R/3K5 w - - 0 1\"]\n"
    "[Format \"Chinese\"]\n"
    "\n"
    "1. 车一进八 1-0\n");

// 车一进三 would land on Red's own Pawn.
const QByteArray recordWithIllegalMove = QByteArrayLiteral(
    "[Game \"Chinese Chess\"]\n"
    "[Red \"丙\"]\n"
    "[Black \"丁\"]\n"
    "\n"
    "1. 炮二平五 马８进７\n"
    "2. 车一进三 *\n");

// The second game is recordWithIllegalMove, so its tags can still be read but its moves cannot.
// The third part begins with a newline so that a blank line separates it from the "*" ending the
// second. The picker test expects the rows in this order: a win for Red, an unreadable game, and
// an unfinished one.
QByteArray threeGames() {
    return QByteArrayLiteral(
               "[Game \"Chinese Chess\"]\n"
               "[Event \"第一轮\"]\n"
               "[Red \"甲\"]\n"
               "[Black \"乙\"]\n"
               "[Result \"1-0\"]\n"
               "\n"
               "1. 炮二平五 马８进７ 1-0\n\n") +
           recordWithIllegalMove +
           QByteArrayLiteral(
               "\n[Game \"Chinese Chess\"]\n"
               "[Event \"第三轮\"]\n"
               "[Red \"戊\"]\n"
               "[Black \"己\"]\n"
               "[Result \"*\"]\n"
               "\n"
               "1. 兵七进一 *\n");
}

// Adds to PlayTest everything needed to reach the record commands. It has a temporary directory
// for real files, sets the file dialog's answer before each click, and provides access to the
// clipboard, the record box and the game picker. Snapshot lets a test show that a command left the
// game untouched.
class RecordCommandsTest : public PlayTest {
  protected:
    // Every file a test names lives in the per-test temporary directory, so no test sees another's
    // files.
    QString path(const char* name) { return directory.filePath(QString::fromUtf8(name)); }
    // A function that returns a value cannot use ASSERT, so a failed open is only an EXPECT. The
    // test then goes on, and the open fails on its own terms.
    QString writeFile(const char* name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The QFile is closed when it goes out of scope here, so the bytes are on disk before
        // pressOpen reads the returned name.
        return file.fileName();
    }
    QByteArray readFile(const QString& name) {
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The dialog's answer must be in place before the click, because the click asks for it at
    // once. An empty answer acts as a cancelled dialog.
    void pressSave(const QString& answer) {
        files.answer = answer;
        click("保存棋谱");
    }
    void pressOpen(const QString& answer) {
        files.answer = answer;
        click("打开棋谱");
    }
    // Uses the real system clipboard, so the command reads exactly what a player's paste would
    // read.
    void pressPaste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        click("粘贴棋谱");
    }
    QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
    // Ctrl and `key` on the window, as a player types them.
    void pressControlAnd(Qt::Key key) {
        // The shortcut only reaches an active window, so the key is sent only after activation has
        // been confirmed.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key, Qt::ControlModifier);
    }

    QPlainTextEdit* recordBox() { return control<QPlainTextEdit>("打谱框"); }
    QString record() { return recordBox()->toPlainText(); }
    bool takeBackEnabled() { return control("悔棋")->isEnabled(); }

    // Two people, and a few moves with a capture: 炮二平五 炮８平５ 炮五进四 士４进５.
    void playAnOpeningBetweenTwoPeople() {
        // With no computer in the game, nothing plays between the four presses.
        newGameWith({"不用电脑"});
        for (auto [from, to] : {std::pair{at("h7"), at("e7")},
                                {at("h2"), at("e2")},
                                {at("e7"), at("e3")},
                                {at("d0"), at("e1")}}) {
            // Each slide is finished before the next press, so every move starts from a settled
            // board.
            pressMove(from, to);
            finishSlide();
        }
        // Later checks count on exactly four moves, for example a fifth move after a failed open.
        ASSERT_EQ(game.moveCount(), 4);
    }

    // What a player sees of a game, and what its record holds.
    struct Snapshot {
        Board start;
        int startSide;
        std::vector<Move> moves;
        QString record;
        GameResult result;
        bool operator==(const Snapshot&) const = default;
    };
    // Each PlayedMove is reduced to its Move, so only the moves themselves are compared.
    Snapshot snapshot() {
        std::vector<Move> played;
        for (const PlayedMove& m : game.moves()) played.push_back(m.move);
        return {game.startPosition(), game.startSide(), played, record(), game.result()};
    }

    // Returns nullptr when no picker is a child of the window.
    GamePicker* picker() { return window.findChild<GamePicker*>(); }
    // A press and release on the row; twice, as a person's double click arrives.
    void clickPickerRow(int row, bool twice = false) {
        QTableWidget& table = picker()->table();
        // visualRect is in viewport coordinates, so the centre of the row's first cell can be
        // clicked on the viewport directly.
        const QPoint point = table.visualRect(table.model()->index(row, 0)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, point);
        if (!twice) return;
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, point);
    }
    void clickPickerButton(const char* name) {
        QTest::mouseClick(picker()->findChild<QAbstractButton*>(QString::fromUtf8(name)),
                          Qt::LeftButton);
    }
    // The QPointer turns null only when the picker object is destroyed, so hiding it is not
    // enough. If no picker exists at the start, the wait passes at once.
    void waitForPickerToGo() {
        QPointer<GamePicker> shown = picker();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, 5000));
    }

    QTemporaryDir directory;
};

TEST_F(RecordCommandsTest, aSavedGameOpensAsTheSameGame) {
    click("让单马");  // a start other than the full layout is written as a FEN
    playAnOpeningBetweenTwoPeople();
    const Snapshot saved = snapshot();
    // The save writes to a real file, and that file is read back below in two ways: as text and as
    // parsed games.
    pressSave(path("opening.pgn"));
    ASSERT_TRUE(messages.shown.empty());

    const QString text = QString::fromUtf8(readFile(path("opening.pgn")));
    EXPECT_TRUE(text.contains(QStringLiteral("炮二平五"))) << text.toStdString();
    const std::vector<RecordReading> games = readPgn(readFile(path("opening.pgn")).toStdString());
    ASSERT_EQ(games.size(), 1u);
    // With two people and no names given, the save writes these default names, and an unfinished
    // game is written with "*".
    EXPECT_EQ(games[0].record.tag("Red"), "红旗玩家");
    EXPECT_EQ(games[0].record.tag("Black"), "黑旗玩家");
    EXPECT_EQ(games[0].record.result, "*");

    // The full layout and a fresh game come first, so the handicap start can only come back from
    // the file's FEN.
    click("不让子");
    pressNewGame();
    pressOpen(path("opening.pgn"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(snapshot(), saved);
    expectSpritesAgreeWithBoard(game, view(), board());
}

TEST_F(RecordCommandsTest, ctrlSAndCtrlOKeepAGameWithBlackToMoveAndTheComputersName) {
    newGameWith({"我先走"});
    // Black is to move and "我先走" makes the computer Black, so it moves at once. The saved game
    // therefore starts with Black.
    pressPaste(QStringLiteral("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b"));
    waitForComputerMove();
    finishSlide();
    const Snapshot saved = snapshot();
    ASSERT_EQ(saved.startSide, Black);
    files.answer = path("black-first.pgn");
    pressControlAnd(Qt::Key_S);
    const std::vector<RecordReading> games =
        readPgn(readFile(path("black-first.pgn")).toStdString());
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].record.tag("Red"), "红旗玩家");
    // The computer's name carries its level, here the default 黄金.
    EXPECT_EQ(games[0].record.tag("Black"), "电脑(黄金)");

    click("不用电脑");
    pressNewGame();
    // files.answer still holds the path set before Ctrl+S, so Ctrl+O opens the file just saved.
    pressControlAnd(Qt::Key_O);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(snapshot(), saved);
}

TEST_F(RecordCommandsTest, aGameReadKeepsItsNamesAndItsResultUntilItGoesOn) {
    click("不用电脑");
    pressOpen(writeFile("resigned.pgn", QByteArrayLiteral("[Event \"第一轮\"]\n[Red \"甲\"]\n"
                                                          "[Black \"乙\"]\n[Result \"1-0\"]\n\n"
                                                          "1. 炮二平五 马８进７ 1-0\n")));
    ASSERT_EQ(game.moveCount(), 2);
    EXPECT_FALSE(game.gameOver());  // Black resigned: nothing on the board decides it
    // Returns an empty GameRecord unless the file reads as exactly one game, so the checks that
    // follow fail instead of indexing past the end.
    auto savedAgain = [&] {
        pressSave(path("again.pgn"));
        const std::vector<RecordReading> games = readPgn(readFile(path("again.pgn")).toStdString());
        return games.size() == 1 ? games[0].record : GameRecord{};
    };
    GameRecord record = savedAgain();
    EXPECT_EQ(record.tag("Red"), "甲");
    EXPECT_EQ(record.tag("Black"), "乙");
    EXPECT_EQ(record.tag("Event"), "第一轮");
    // The read result, Red winning, survives a save with no further move.
    EXPECT_EQ(record.result, "1-0");

    pressMove(at("h9"), at("g7"));  // 马二进三: the game goes on, and its end is open again
    finishSlide();
    record = savedAgain();
    EXPECT_EQ(record.tag("Red"), "甲");
    // The names are kept, but the result is written again as unfinished.
    EXPECT_EQ(record.result, "*");
}

TEST_F(RecordCommandsTest, aFileThatCannotBeWrittenIsSaidAndTheGameGoesOn) {
    playAnOpeningBetweenTwoPeople();
    const Snapshot before = snapshot();
    // The folder does not exist inside the temporary directory, so the file cannot be created.
    pressSave(path("no such folder/game.pgn"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("没有保存")))
        << messages.shown[0].toStdString();
    // The failed save leaves every part of the snapshot as it was.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RecordCommandsTest, beforeAnyGameNothingIsSavedOrCopied) {
    clipboard().setText(QStringLiteral("kept"));
    click("保存棋谱");
    click("复制棋谱");
    // Neither command asks for a file or touches the clipboard. Each gives one message, and only
    // the first message's text is checked.
    EXPECT_EQ(files.asked, 0);
    EXPECT_EQ(clipboard().text(), QStringLiteral("kept"));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], QStringLiteral("棋盘上还没有对局,请先新建对局"));
}

TEST_F(RecordCommandsTest, aCancelledDialogChangesNothing) {
    playAnOpeningBetweenTwoPeople();
    const Snapshot before = snapshot();
    pressSave(QString());
    pressOpen(QString());
    // Both dialogs were asked, but the empty answer makes each command stop without a message.
    EXPECT_EQ(files.asked, 2);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RecordCommandsTest, aPastedFenStartsThereWithFreshClocksAndTheComputerToMoveThinks) {
    pressNewGame();  // "我先走": the computer plays Black
    // Three ticks on each of Red's two clocks bring redTotalSeconds to 3. The paste must bring it
    // back to 0.
    for (int i = 0; i < 3; ++i) timer("上方时钟")->deliverTick(), timer("上方时钟1")->deliverTick();
    ASSERT_EQ(clocks().redTotalSeconds(), 3);
    computer.capThinks(0, 0);  // the think surely still runs when it is looked at
    const char* afterCentralCannon =
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b - - 0 1";
    pressPaste(QString::fromUtf8(afterCentralCannon));

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(game.board(), fen(afterCentralCannon).board);
    EXPECT_EQ(game.sideToMove(), Black);
    EXPECT_EQ(game.moveCount(), 0);
    // The record box holds only its opening line, because the FEN starts a game with no moves.
    EXPECT_EQ(record(), QStringLiteral("==开始=="));
    expectSpritesAgreeWithBoard(game, view(), board());
    EXPECT_EQ(clocks().redStepSeconds() + clocks().redTotalSeconds(), 0);
    EXPECT_TRUE(timer("下方时钟")->isRunning());  // Black's clocks run, Red's stand
    EXPECT_FALSE(timer("上方时钟1")->isRunning());
    EXPECT_TRUE(computer.isThinking());
    EXPECT_TRUE(thinkingLabelShown());
    EXPECT_EQ(caption(), QStringLiteral("电脑思考中,请耐心等待..."));
}

// The game's history reaches the computer's think: with the Black King checked up and down twice
// in the record, the computer playing Red does not give the check that would lose the game. A
// think of depth 2 alone would give it, knowing nothing of the history.
TEST_F(RecordCommandsTest, theComputerDoesNotCheckPerpetuallyInAPastedGame) {
    // Each reading returns 60000 more than the last, starting at 0, because fetch_add hands back
    // the old value. The counter is atomic and shared so that the think's own thread can read it
    // safely and the clock outlives the test body.
    auto minutes = std::make_shared<std::atomic<std::int64_t>>(0);
    computer.setClock([minutes] { return minutes->fetch_add(60000); });
    computer.capThinks(0, 2);  // the first depth only, and that is 2
    click("电脑先走");         // the computer plays Red
    // The Red Chariot checks from i9 and i8 in turn while the Black King steps between f9 and f8,
    // twice over. After eight plies it is Red's move again.
    pressPaste(
        QStringLiteral("[FEN \"5k3/9/2n6/9/9/9/9/9/9/3K4R w - - 0 1\"]\n"
                       "1. i0i9 f9f8 2. i9i8 f8f9 3. i8i9 f9f8 4. i9i8 f8f9 *"));
    ASSERT_TRUE(messages.shown.empty());
    ASSERT_EQ(game.moveCount(), 8);
    // The computer plays Red, so it starts thinking as soon as the pasted game is set up.
    ASSERT_TRUE(computer.isThinking());
    waitForComputerMove();
    finishSlide();
    const Move losingCheck = makeMove(at("i1"), at("i0"));  // i8i9 from Red's side
    EXPECT_NE(game.moves().back().move, losingCheck);
    // The end of the game, if any, must not have been reached by perpetual check.
    EXPECT_FALSE(game.result().reason == EndReason::PerpetualCheck);
}

TEST_F(RecordCommandsTest, aPastedMoveListIsPlayedFromTheStartAndCanBeTakenBackToIt) {
    click("不用电脑");  // the set-up controls only: no game in this window yet
    clipboard().setText(QStringLiteral("1. 炮二平五 马８进７ 2. 马二进三"));
    // A list of moves with no FEN is played from the full start.
    pressControlAnd(Qt::Key_V);

    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].toStdString();
    EXPECT_EQ(game.moveCount(), 3);
    // Red's moves are numbered and Black's are indented by two spaces. Every move ends with a
    // space.
    EXPECT_EQ(record(), QStringLiteral("==开始==\n1.炮二平五 \n  马８进７ \n2.马二进三 "));
    // The level label shows the default level even though no level button was clicked.
    EXPECT_EQ(labelText("级别显示"), QStringLiteral("当前级别:黄金"));
    expectSpritesAgreeWithBoard(game, view(), board());

    pressMove(at("b0"), at("c2"));  // the game goes on: 马２进３
    finishSlide();
    ASSERT_EQ(game.moveCount(), 4);
    // With two people, each take-back removes one ply, so four clicks return to the start and
    // disable the button.
    for (int i = 0; i < 4; ++i) click("悔棋");
    EXPECT_EQ(game.moveCount(), 0);
    EXPECT_EQ(game.board(), startFull);
    EXPECT_EQ(record(), QStringLiteral("==开始=="));
    EXPECT_FALSE(takeBackEnabled());
}

TEST_F(RecordCommandsTest, aRunningThinkStopsAndItsMoveNeverReachesTheBoard) {
    computer.capThinks(0, 0);
    newGameWith({"电脑先走"});
    ASSERT_TRUE(computer.isThinking());
    pressPaste(QStringLiteral("炮二平五"));  // Black to move: the person's turn
    // The paste ends the think at once.
    EXPECT_FALSE(computer.isThinking());
    // Whatever the dropped think had queued is delivered now. The move count stays at the pasted
    // single move, and no piece slides.
    QCoreApplication::processEvents();
    EXPECT_EQ(game.moveCount(), 1);
    EXPECT_FALSE(view().pieceMoving());
    // The computer still plays Red, so the view stays flipped as "电脑先走" left it.
    EXPECT_TRUE(view().viewFlipped());
    EXPECT_TRUE(isChecked("电脑执红"));
    EXPECT_FALSE(isChecked("电脑执黑"));
}

// A position that is already decided when pasted, paired with the result caption it must show.
struct DecidedPosition {
    const char* name;
    const char* fen;
    const char* caption;
};
class DecidedPositionTest : public RecordCommandsTest,
                            public ::testing::WithParamInterface<DecidedPosition> {};

TEST_P(DecidedPositionTest, showsItsResultWithoutAMessageAndTakesNoPresses) {
    newGameWith({"不用电脑"});
    pressPaste(QString::fromUtf8(GetParam().fen));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(game.gameOver());
    // The thinking label is reused to show the result.
    EXPECT_TRUE(thinkingLabelShown());
    EXPECT_EQ(caption(), QString::fromUtf8(GetParam().caption));
    EXPECT_FALSE(anyClockRunning());
    pressSquare(at("d9"));  // a King of the side to move, in each of them
    pressSquare(at("e0"));
    // A selected square of 0 means neither press selected a piece.
    EXPECT_EQ(controller().selectedSquare(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pasted, DecidedPositionTest,
    ::testing::Values(DecidedPosition{"blackMated", "4k3R/R8/9/9/9/9/9/9/9/3K5 b", "红胜"},
                      // Red's King has no square, though it stands in no check.
                      DecidedPosition{"redStalemated", "4k4/4r4/9/9/9/9/9/9/r8/3K5 w", "黑胜"},
                      DecidedPosition{"onlyKingsAndAdvisors", "4k4/9/9/9/9/9/9/9/4A4/3K5 w",
                                      "和棋"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordCommandsTest, aRecordEndingInMateShowsTheWinnerAndTakingBackMakesItLive) {
    click("不用电脑");
    pressOpen(writeFile("mate.pgn", recordEndingInMate));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(game.moveCount(), 1);
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(caption(), QStringLiteral("红胜"));
    EXPECT_TRUE(thinkingLabelShown());
    pressSquare(at("e0"));  // Black's King: refused
    EXPECT_EQ(controller().selectedSquare(), 0);

    // Take-back stays enabled on a decided game, and it is the way back into play.
    ASSERT_TRUE(takeBackEnabled());
    click("悔棋");
    EXPECT_FALSE(game.gameOver());
    EXPECT_FALSE(thinkingLabelShown());
    // Taking back the mate returns to the FEN start with Red to move.
    EXPECT_EQ(game.board(), fen(MateInOne).board);
    EXPECT_EQ(game.sideToMove(), Red);

    pressMove(at("i8"), at("i0"));  // the mate again, played this time
    finishSlide();
    EXPECT_EQ(caption(), QStringLiteral("红胜"));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The mate read from the file gave no message; the same mate played on the board gives the
    // result message.
    EXPECT_EQ(messages.shown[0], QStringLiteral("红方胜利,请重新建立对局"));
}

struct BadInput {
    const char* name;
    bool pasted;        // from the clipboard; else from a file
    QByteArray bytes;   // the file's or the clipboard's content; a file that does not exist: null
    const char* named;  // what the message must name, if anything
};
class BadInputTest : public RecordCommandsTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, isSaidInTheMessageBoxAndLeavesTheGameAsItWas) {
    const BadInput& input = GetParam();
    playAnOpeningBetweenTwoPeople();
    const Snapshot before = snapshot();
    if (input.pasted)
        pressPaste(QString::fromUtf8(input.bytes));
    else
        pressOpen(input.bytes.isNull() ? path("missing.pgn") : writeFile("bad.pgn", input.bytes));

    // Exactly one message is shown, whatever the fault.
    ASSERT_EQ(messages.shown.size(), 1u);
    if (input.named) {
        EXPECT_TRUE(messages.shown[0].contains(QString::fromUtf8(input.named)))
            << messages.shown[0].toStdString();
    }
    EXPECT_EQ(snapshot(), before);
    expectSpritesAgreeWithBoard(game, view(), board());
    // a9 is Red's corner Chariot and Red is to move after the four opening moves, so a fifth move
    // must be accepted.
    pressMove(at("a9"), at("a8"));  // and play goes on
    finishSlide();
    EXPECT_EQ(game.moveCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Records, BadInputTest,
    ::testing::Values(
        BadInput{"missingFile", false, QByteArray(), "missing.pgn"},
        BadInput{"emptyFile", false, QByteArray(""), "bad.pgn"},
        BadInput{"binaryJunk", false, QByteArray("\x00\xff\xfe\x81\x30\x00\xc0\x80\xff", 9),
                 "bad.pgn"},
        BadInput{"illegalMove", false, recordWithIllegalMove, "车一进三"},
        BadInput{"emptyClipboard", true, QByteArray(""), "剪贴板"},
        BadInput{"fenWithoutBlackKing", true, QByteArray("9/9/9/9/9/9/9/9/9/4K4 w"), nullptr},
        BadInput{"pastedIllegalMove", true, QByteArray("炮二平五 马８进７ 车一进三"), "车一进三"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordCommandsTest, aFileOfSeveralGamesListsThemAndOpensThePickedOne) {
    playAnOpeningBetweenTwoPeople();
    const Snapshot before = snapshot();
    const QString file = writeFile("three.pgn", threeGames());
    pressOpen(file);
    // With several games in the file, a picker is shown instead of a game being opened.
    ASSERT_NE(picker(), nullptr);
    ASSERT_TRUE(picker()->isVisible());
    QTableWidget& table = picker()->table();
    ASSERT_EQ(table.rowCount(), 3);
    // The picker's columns in order: Red's name, Black's name, the event, and the result.
    const char* firstRow[] = {"甲", "乙", "第一轮", "红胜"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(table.item(0, column)->text(), QString::fromUtf8(firstRow[column]));
    EXPECT_EQ(table.item(1, 0)->text(), QStringLiteral("丙"));
    // The unreadable game still lists its names, and its result column says it cannot be read.
    EXPECT_EQ(table.item(1, 3)->text(), QStringLiteral("无法读取"));
    EXPECT_EQ(table.item(2, 3)->text(), QStringLiteral("未完"));

    clickPickerButton("取消");
    waitForPickerToGo();
    EXPECT_EQ(snapshot(), before);

    pressOpen(file);
    // A single click only selects the row; the game is opened by the button.
    clickPickerRow(2);
    clickPickerButton("打开");
    waitForPickerToGo();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(record(), QStringLiteral("==开始==\n1.兵七进一 "));
    const Snapshot third = snapshot();

    // The game that could not be read says why when picked, and nothing changes.
    pressOpen(file);
    // A double click opens the row without the button. The unreadable game then gives a message
    // that names the bad move.
    clickPickerRow(1, true);
    waitForPickerToGo();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("车一进三")))
        << messages.shown[0].toStdString();
    EXPECT_EQ(snapshot(), third);
}

TEST_F(RecordCommandsTest, ctrlCCopiesASelectionInTheRecordBoxElseTheGame) {
    playAnOpeningBetweenTwoPeople();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Block 0 is "==开始==" and block 1 is Red's first move, so block 2 is Black's first move.
    QTextCursor line(recordBox()->document()->findBlockByNumber(2));  // Black's first move
    // The selection runs to the end of the block, so it does not include the newline.
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    recordBox()->setTextCursor(line);
    recordBox()->setFocus();

    QTest::keyClick(recordBox(), Qt::Key_C, Qt::ControlModifier);
    // The selection is copied as it stands, leading spaces and trailing space included.
    EXPECT_EQ(clipboard().text(), QStringLiteral("  炮８平５ "));

    // Moving the cursor drops the selection, so the same keys now copy the whole game as a record.
    recordBox()->moveCursor(QTextCursor::End);  // no selection: the keys copy the game
    QTest::keyClick(recordBox(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = clipboard().text();
    const std::vector<RecordReading> games = readPgn(copied.toStdString());
    ASSERT_EQ(games.size(), 1u) << copied.toStdString();
    EXPECT_EQ(games[0].record.moves.size(), 4u);

    // The clipboard is cleared so that matching text afterwards proves the button wrote it again.
    clipboard().clear();
    click("复制棋谱");
    EXPECT_EQ(clipboard().text(), copied);
}

}  // namespace
}  // namespace xq::testing
