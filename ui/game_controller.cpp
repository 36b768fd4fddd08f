#include "ui/game_controller.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <string>

#include "game/game.h"
#include "rules/legality.h"
#include "rules/start_layouts.h"
#include "rules/tables.h"
#include "ui/board_geometry.h"
#include "ui/board_view.h"
#include "ui/clocks.h"
#include "ui/computer_player.h"
#include "ui/computer_players.h"
#include "ui/levels.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/sound_player.h"

namespace xq {

namespace {

// Who moves first, tested in the order of SetUpButtons::firstMover; the last row applies when
// none of those is checked ("不用电脑").
struct FirstMoverChoice {
    bool flipped;  // Black at the bottom
    bool computerRed;
    bool computerBlack;
};
constexpr FirstMoverChoice firstMoverChoices[4] = {
    {true, true, false},   // "电脑先走": the computer plays Red, the person Black at the bottom
    {false, false, true},  // "我先走"
    {false, true, true},   // "电脑对局"
    {false, false, false},  // "不用电脑"
};

// The layouts of "不让子", "让单马" and "让双马": the handicap always falls on Red.
constexpr const Board* handicapLayouts[3] = {&startFull, &startLessOneHorse, &startLessTwoHorses};

constexpr const char* ThinkingCaption = "电脑思考中,请耐心等待...";
constexpr const char* BuiltInThinkerCaption = "↓AI计算↓";

// The label caption and the message of each way a game ends: the reason of an endless game,
// when there is one, comes before the usual sentence.
struct EndTexts {
    const char* caption;
    QString message;
};
EndTexts endTexts(const GameResult& result) {
    const char* caption = "红胜";
    const char* sentence = "红方胜利,请重新建立对局";
    if (result.outcome == Outcome::Draw) {
        caption = "和棋";
        sentence = "双方和棋,请重新建立对局";
    } else if (result.outcome == Outcome::BlackWins) {
        caption = "黑胜";
        sentence = "黑方胜利,请重新建立对局";
    }
    const std::string_view reason = endReasonText(result);
    QString message = QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
    if (!message.isEmpty()) message += QLatin1Char(',');
    return {caption, message + QString::fromUtf8(sentence)};
}

template <std::size_t N>
int firstChecked(const std::array<QAbstractButton*, N>& buttons) {
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    return static_cast<int>(N);
}

}  // namespace

GameController::GameController(Game& game, BoardView& view, Clocks& clocks,
                               ComputerPlayer& computer, ComputerPlayers& players,
                               SoundPlayer& sounds, MessagePresenter& messages,
                               GameControls controls, SetUpButtons setUp)
    : game_(game),
      view_(view),
      clocks_(clocks),
      computer_(computer),
      players_(players),
      sounds_(sounds),
      messages_(messages),
      controls_(controls),
      setUp_(setUp) {}

void GameController::newGame() {
    if (retired_) return;
    // A set of buttons with none checked cannot come from clicks; the full layout serves then.
    const int handicap = firstChecked(setUp_.handicap);
    const Board& start = *handicapLayouts[handicap < 3 ? handicap : 0];
    takeLevelFromButtons();
    const FirstMoverChoice& choice = firstMoverChoices[firstChecked(setUp_.firstMover)];
    resetGame(choice.flipped, choice.computerRed, choice.computerBlack, start);
    showLevel();
}

void GameController::resetGame(bool flipped, bool computerRed, bool computerBlack,
                               const Board& start) {
    prepareGame(flipped, computerRed, computerBlack);
    // The clocks, the record and the board hear of the new game and set themselves up.
    game_.start(start, Red);
    startTurn();
}

bool GameController::continueRecordedGame(const Board& start, int side,
                                          const std::vector<Move>& moves) {
    if (retired_) return false;
    // Tried on a scratch game first: a bad record leaves the game, and a running think, alone.
    if (Game().start(start, side, moves) != -1) return false;
    takeLevelFromButtons();
    const FirstMoverChoice& choice = firstMoverChoices[firstChecked(setUp_.firstMover)];
    prepareGame(choice.flipped, choice.computerRed, choice.computerBlack);
    game_.start(start, side, moves);
    // A record may end where the game is already decided: mate, stalemate or bare material,
    // whatever its last move was.
    GameResult result = game_.judge();
    if (isMaterialDraw(game_.board())) result = {Outcome::Draw, EndReason::MaterialDraw};
    if (result.isOver()) {
        game_.end(result);
        showResult(result);
    }
    startTurn();
    showLevel();
    return true;
}

void GameController::prepareGame(bool flipped, bool computerRed, bool computerBlack) {
    // Step 1. No think may read the boards or perform a move from here on.
    players_.newGame();
    started_ = true;
    initEngineTables();
    selectedSquare_ = 0;
    controls_.thinkingLabel->setText(QString::fromUtf8(ThinkingCaption));
    controls_.thinkingLabel->hide();
    controls_.computerRed->setChecked(computerRed);
    controls_.computerBlack->setChecked(computerBlack);
    view_.setFlipped(flipped);
    // The label names an engine program only while one plays.
    controls_.thinkerLabel->setText(QString::fromUtf8(BuiltInThinkerCaption));
    controls_.thinkerLabel->setToolTip({});
}

void GameController::startTurn() {
    if (!view_.pieceMoving()) clocks_.handClocksTo(game_.sideToMove());
    if (game_.gameOver()) clocks_.stopAll();
    if (!game_.gameOver() && !view_.pieceMoving() && computerPlays(game_.sideToMove())) {
        controls_.thinkingLabel->show();
        startThink();
    }
    updateTakeBackButton();
}

bool GameController::computerPlays(int side) const {
    return (side ? controls_.computerRed : controls_.computerBlack)->isChecked();
}

void GameController::startThink() {
    // The panel shows the lines of one think only.
    controls_.thinkingPanel->clear();
    QPlainTextEdit* panel = controls_.thinkingPanel;
    ThinkOutput output;
    // An engine program says its name in its handshake, which may end after the think began.
    output.showLine = [this, panel, side = game_.sideToMove()](const std::string& line) {
        showThinker(side);
        QString text = QString::fromStdString(line);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
        panel->appendPlainText(text);
        panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
    };
    output.moveChosen = [this](Move move) { performMove(moveFrom(move), moveTo(move)); };
    // The side is in the built-in engine's hands now: it thinks afresh on the unchanged game.
    output.failed = [this](const QString&) {
        if (!retired_) startThink();
    };
    showThinker(game_.sideToMove());
    // Should no thread start, the computer does not move this turn.
    players_.startThink(game_, std::move(output));
    updateTakeBackButton();
}

void GameController::showThinker(int side) {
    QLabel* label = controls_.thinkerLabel;
    const QString engine = players_.engineName(side);
    label->setToolTip(engine);
    if (engine.isEmpty()) {
        label->setText(QString::fromUtf8(BuiltInThinkerCaption));
        return;
    }
    // The name's first word, as far as it fits: the version and the rest are in the tool tip.
    const QString word = engine.section(QLatin1Char(' '), 0, 0);
    label->setText(QFontMetrics(label->font()).elidedText(word, Qt::ElideRight, label->width()));
}

void GameController::onBoardPressed(int x, int y) {
    if (!started_ || retired_) return;
    const bool computerRed = controls_.computerRed->isChecked();
    const bool computerBlack = controls_.computerBlack->isChecked();
    if (computerRed && computerBlack) return;
    if (game_.gameOver() || view_.pieceMoving() || players_.isThinking()) return;
    const int d = squareAtPoint(x, y);
    if (d == 0) return;
    const int side = game_.sideToMove();
    if (computerPlays(side)) return;

    const int s = displaySquare(d, view_.viewFlipped()) & 255;
    const Piece piece = game_.board()[s];
    if (piece != 0 && sideOf(piece) == side) {
        selectedSquare_ = static_cast<Square>(s);
        view_.showMarkers(s, 0);
        return;
    }

    const int from = selectedSquare_;
    if (from == 0) return;
    const MoveRefusal refusal = game_.checkMove(makeMove(from, s));
    if (refusal == MoveRefusal::LeavesKingAttacked) {
        sounds_.playSound(Sound::Check);  // refused: the selection stays
        return;
    }
    if (refusal == MoveRefusal::None) performMove(from, s);
}

void GameController::performMove(int from, int to) {
    if (retired_) return;
    selectedSquare_ = 0;
    controls_.thinkingLabel->hide();
    // The record writes the move down and the board slides its piece.
    game_.play(makeMove(from & 255, to & 255));
}

void GameController::onMoveFinished(int sprite) {
    if (retired_) return;
    const bool capture = view_.finishMove(sprite);
    // The think whose move this was has ended with it; none can be running here.
    if (players_.isThinking()) players_.stop();

    if (isKingAttacked(game_.sideToMove(), game_.board()))
        sounds_.playSound(Sound::Check);
    else
        sounds_.playSound(capture ? Sound::Capture : Sound::Move);

    const GameResult result = game_.judge();
    if (result.isOver())
        endGame(result);
    else
        startTurn();
}

int GameController::movesToTakeBack() const {
    if (!started_ || retired_) return 0;
    if (players_.isThinking() && !players_.programThinking()) return 0;
    const bool computerRed = controls_.computerRed->isChecked();
    const bool computerBlack = controls_.computerBlack->isChecked();
    if (computerRed && computerBlack) return 0;
    // Against the computer the person gets the move back: the computer's answer goes as well,
    // unless the person's own move ended the game and left the computer to move.
    const bool againstComputer = computerRed || computerBlack;
    const int count = againstComputer && !computerPlays(game_.sideToMove()) ? 2 : 1;
    return game_.moveCount() >= count ? count : 0;
}

void GameController::takeBack() {
    if (view_.pieceMoving()) return;
    const int count = movesToTakeBack();
    if (count == 0) return;
    const bool wasOver = game_.gameOver();
    players_.stop();  // an engine program's think; no move of it may come in any more
    for (int i = 0; i < count; ++i) game_.takeBack();
    selectedSquare_ = 0;
    if (wasOver) {
        controls_.thinkingLabel->setText(QString::fromUtf8(ThinkingCaption));
        controls_.thinkingLabel->hide();
    }
    // As at any turn: the mover's step clock starts afresh and the computer thinks if it moves.
    startTurn();
}

void GameController::updateTakeBackButton() {
    controls_.takeBackButton->setEnabled(movesToTakeBack() > 0);
}

void GameController::applyLevel(int index) {
    for (int i = 0; i < static_cast<int>(levels.size()); ++i)
        setUp_.level[i]->setChecked(i == index);
    computer_.setLevel(levels[index]);
    showLevel();
}

void GameController::takeLevelFromButtons() {
    // The first checked of the first three; the strongest when none of them is.
    const int checked = firstChecked(std::array{setUp_.level[0], setUp_.level[1], setUp_.level[2]});
    computer_.setLevel(levels[checked]);
}

void GameController::showLevel() {
    controls_.levelLabel->setText(QString::fromUtf8(LevelCaption) + computer_.levelName());
}

void GameController::retire() {
    retired_ = true;
    players_.stop();
}

void GameController::endGame(const GameResult& result) {
    game_.end(result);
    showResult(result);
    startTurn();
    messages_.showMessage(endTexts(result).message);
}

void GameController::showResult(const GameResult& result) {
    controls_.thinkingLabel->setText(QString::fromUtf8(endTexts(result).caption));
    controls_.thinkingLabel->show();
}

}  // namespace xq
