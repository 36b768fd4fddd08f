#include "ui/move_record.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "game/move_notation.h"

namespace xq {

MoveRecord::MoveRecord(QPlainTextEdit* recordBox) : recordBox_(recordBox) {}

void MoveRecord::gameStarted(const Game& game) {
    // A game read from a record starts with its moves already played.
    QString text = QStringLiteral("==开始==");
    for (int number = 1; number <= game.moveCount(); ++number) text += lineFor(game, number);
    recordBox_->setPlainText(text);
    scrollToEnd();
}

void MoveRecord::movePlayed(const Game& game, const PlayedMove&) {
    recordBox_->moveCursor(QTextCursor::End);
    recordBox_->insertPlainText(lineFor(game, game.moveCount()));
    scrollToEnd();
}

QString MoveRecord::lineFor(const Game& game, int number) {
    const Move move = game.moves()[number - 1].move;
    const std::string text =
        moveNotation(moveFrom(move), moveTo(move), game.positionAt(number - 1), number);
    // Each move is a line of its own, ended by a blank.
    return QLatin1Char('\n') + QString::fromStdString(text) + QLatin1Char(' ');
}

void MoveRecord::moveTakenBack(const Game&, const PlayedMove&) {
    QTextDocument* document = recordBox_->document();
    if (document->blockCount() < 2) return;  // only the heading is left
    // The last line goes with the line break before it.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    scrollToEnd();
}

void MoveRecord::scrollToEnd() {
    recordBox_->verticalScrollBar()->setValue(recordBox_->verticalScrollBar()->maximum());
}

}  // namespace xq
