// Ctrl+C and Ctrl+V as every program has them: where a text box has the keyboard focus, the keys
// work on its text before they do anything else.
#pragma once

namespace xq {

// Copies the selection of the focused text box to the clipboard. False when no text box with
// selected text has the focus.
bool copyFocusedSelection();

// Pastes the clipboard's text into the focused text box. False when no editable text box has
// the focus.
bool pasteIntoFocusedTextBox();

}  // namespace xq
