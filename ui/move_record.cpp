#include "ui/move_record.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "game/move_notation.h"

namespace xq {

MoveRecord::MoveRecord(QPlainTextEdit* recordBox) : recordBox_(recordBox) {}

void MoveRecord::gameStarted(const Game&) {
    recordBox_->setPlainText(QStringLiteral("==开始=="));
}

void MoveRecord::movePlayed(const Game& game, const PlayedMove& played) {
    const int number = game.moveCount();
    const std::string text = moveNotation(moveFrom(played.move), moveTo(played.move),
                                          game.positionAt(number - 1), number);
    // Each move is a line of its own, ended by a blank.
    recordBox_->moveCursor(QTextCursor::End);
    recordBox_->insertPlainText(QLatin1Char('\n') + QString::fromStdString(text) +
                                QLatin1Char(' '));
    scrollToEnd();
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
