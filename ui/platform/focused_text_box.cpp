/*
 * Looks at the widget with the keyboard focus and, when it is a plain, rich or single-line text
 * box, copies its selection or pastes into it; the result tells the caller whether the box took
 * the key, so that it can fall back to its own action.
 */
#include "ui/platform/focused_text_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace xq {

bool copyFocusedSelection() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* box = qobject_cast<QPlainTextEdit*>(focus); box && box->textCursor().hasSelection()) {
        box->copy();
        return true;
    }
    if (auto* box = qobject_cast<QTextEdit*>(focus); box && box->textCursor().hasSelection()) {
        box->copy();
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && line->hasSelectedText()) {
        line->copy();
        return true;
    }
    return false;
}

bool pasteIntoFocusedTextBox() {
    QWidget* focus = QApplication::focusWidget();
    // Only pasting needs an editable box; copying works from a read-only box too.
    if (auto* box = qobject_cast<QPlainTextEdit*>(focus); box && !box->isReadOnly()) {
        box->paste();
        return true;
    }
    if (auto* box = qobject_cast<QTextEdit*>(focus); box && !box->isReadOnly()) {
        box->paste();
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly()) {
        line->paste();
        return true;
    }
    return false;
}

}  // namespace xq
