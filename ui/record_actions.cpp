/*
 * Carries out the record commands between the Game, the GameController and the message box.
 * Writing goes through currentRecord, which rebuilds a GameRecord from the game's start position
 * and moves and adds tags. Reading goes through load, which hands the start position and moves to
 * the controller and keeps the record's tags and result only when that succeeds. As a GameListener
 * it forgets those tags when a game starts, and forgets the result when a move is played or taken
 * back, so a read record's result describes the game only while it stands as read.
 */
#include "ui/record_actions.h"

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include "ui/computer_player.h"
#include "ui/game_controller.h"
#include "ui/game_picker.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/focused_text_box.h"
#include "ui/platform/message_presenter.h"
#include "ui/record_errors.h"

namespace xq {

namespace {

// Far beyond any collection of games; a bigger file is not a record.
constexpr qint64 LargestRecordFile = 64 * 1024 * 1024;

// Tags that the writer makes from the game itself.
bool writtenFromTheGame(const std::string& name) {
    // load skips these tags when keeping a read record's tags, and currentRecord sets Result
    // itself, last.
    return name == "FEN" || name == "Format" || name == "Result";
}

}  // namespace

RecordActions::RecordActions(Game& game, GameController& controller, const ComputerPlayer& computer,
                             MessagePresenter& messages, FileDialogs& files, QWidget* window)
    : game_(game),
      controller_(controller),
      computer_(computer),
      messages_(messages),
      files_(files),
      window_(window) {}

bool RecordActions::gameOnBoard() {
    if (controller_.showsGame()) return true;
    messages_.showMessage(QStringLiteral("棋盘上还没有对局,请先新建对局"));
    return false;
}

void RecordActions::save() {
    if (!gameOnBoard()) return;
    const QString path = files_.saveRecordPath(window_);
    if (path.isEmpty()) return;
    const std::string text = writePgn(currentRecord(), Notation::Chinese);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was.
    QSaveFile file(path);
    // A short write counts as a failure, just like a failed open or commit.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (!written)
        messages_.showMessage(QStringLiteral("棋谱没有保存,无法写入文件 %1:%2")
                                  .arg(QFileInfo(path).fileName(), file.errorString()));
}

void RecordActions::open() {
    const QString path = files_.openRecordPath(window_);
    if (path.isEmpty()) return;
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messages_.showMessage(
            QStringLiteral("无法打开棋谱文件 %1:%2").arg(fileName, file.errorString()));
        return;
    }
    // The size is checked before readAll, so a huge file is never read into memory.
    if (file.size() > LargestRecordFile) {
        messages_.showMessage(QStringLiteral("文件 %1 太大,不是棋谱").arg(fileName));
        return;
    }
    const QByteArray bytes = file.readAll();
    std::string text, decodingError;
    if (!decodeRecordBytes(std::string_view(bytes.constData(), bytes.size()), text,
                           decodingError)) {
        messages_.showMessage(QStringLiteral("无法读取棋谱文件 %1:%2")
                                  .arg(fileName, QString::fromStdString(decodingError)));
        return;
    }
    std::vector<RecordReading> games = readPgn(text);
    if (games.empty()) {
        messages_.showMessage(QStringLiteral("棋谱文件 %1 中没有找到对局").arg(fileName));
        return;
    }
    // A single game is opened directly, and any error in reading it is still reported.
    if (games.size() == 1) return openGameOfFile(games.front(), fileName);

    // Several games: the player picks one, and a cancel changes nothing.
    auto* picker = new GamePicker(std::move(games), fileName, window_);
    // open() shows the picker without blocking, so this method returns at once; the accepted
    // lambda loads the chosen game later, and the dialog deletes itself when closed.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(picker, &QDialog::accepted, picker,
                     [this, picker, fileName] { openGameOfFile(picker->chosenGame(), fileName); });
    picker->open();
}

void RecordActions::openGameOfFile(const RecordReading& reading, const QString& fileName) {
    // A game the reader could not read is reported with its line and move, and the board is not
    // touched.
    if (!reading.ok) {
        messages_.showMessage(
            QStringLiteral("无法读取棋谱文件 %1:%2").arg(fileName, recordErrorText(reading.error)));
        return;
    }
    load(reading.record);
}

void RecordActions::copy() {
    if (!gameOnBoard()) return;
    const std::string text = writePgn(currentRecord(), Notation::Chinese);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), text.size()));
}

void RecordActions::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        messages_.showMessage(QStringLiteral("剪贴板中没有棋谱"));
        return;
    }
    // toStdString gives UTF-8, the same encoding that copy reads back with fromUtf8.
    const RecordReading reading = readRecordText(text.toStdString());
    if (!reading.ok) {
        messages_.showMessage(
            QStringLiteral("无法读取粘贴的棋谱:%1").arg(recordErrorText(reading.error)));
        return;
    }
    load(reading.record);
}

void RecordActions::copyKey() {
    // When copyFocusedSelection returns false, the key copies the whole record instead.
    if (!copyFocusedSelection()) copy();
}

void RecordActions::pasteKey() {
    if (!pasteIntoFocusedTextBox()) paste();
}

bool RecordActions::load(const GameRecord& record) {
    if (!controller_.continueRecordedGame(record.start.board, record.start.sideToMove,
                                          record.moves)) {
        messages_.showMessage(QStringLiteral("棋谱中有不合规则的着法,无法继续这局棋"));
        return false;
    }
    // Tags and result are stored after the controller call, so any gameStarted or movePlayed
    // notice that the call raises clears the previous record's values and not these.
    for (const RecordTag& tag : record.tags)
        if (!writtenFromTheGame(tag.name)) readTags_.push_back(tag);
    readResult_ = record.result;
    return true;
}

void RecordActions::gameStarted(const Game&) {
    readTags_.clear();
    readResult_.clear();
}

QString RecordActions::playerName(int side) const {
    // Computer players are named only while a game is on the board, for example "电脑(黄金)";
    // otherwise each side gets its plain player label.
    if (controller_.showsGame() && controller_.computerPlays(side))
        return QStringLiteral("电脑(%1)").arg(computer_.levelName());
    return side == Red ? QStringLiteral("红旗玩家") : QStringLiteral("黑旗玩家");
}

std::string RecordActions::resultTag() const {
    // A finished game, or one with no read result, takes its token from the game's own outcome; an
    // unfinished game just read keeps the result its record gave.
    if (game_.gameOver() || readResult_.empty())
        return std::string(outcomeToken(game_.result().outcome));
    return readResult_;
}

GameRecord RecordActions::currentRecord() const {
    GameRecord record;
    record.start = Position{game_.startPosition(), game_.startSide()};
    for (const PlayedMove& played : game_.moves()) record.moves.push_back(played.move);
    record.result = resultTag();
    // Who plays here and when; a record the game was read from keeps its own names and event.
    const bool computerRed = controller_.computerPlays(Red);
    const bool computerBlack = controller_.computerPlays(Black);
    record.setTag("Game", "Chinese Chess");
    // Both sides computer gives 电脑对局, one side gives 人机对局, and neither gives 双人对局.
    record.setTag("Event", computerRed && computerBlack   ? "电脑对局"
                           : computerRed || computerBlack ? "人机对局"
                                                          : "双人对局");
    record.setTag("Date",
                  QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString());
    record.setTag("Red", playerName(Red).toStdString());
    record.setTag("Black", playerName(Black).toStdString());
    // Read tags are set after the generated ones, so a read record's Event, Date, Red and Black
    // replace them.
    for (const RecordTag& tag : readTags_) record.setTag(tag.name, tag.value);
    record.setTag("Result", record.result);
    return record;
}

}  // namespace xq
