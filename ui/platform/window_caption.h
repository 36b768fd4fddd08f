// An empty caption for a top-level window that keeps its title bar and close box.
#pragma once

class QWidget;

namespace xq {

// Gives `window` an empty title and keeps it empty on the screen. Qt never leaves a title empty:
// it hands the window system the application's name instead ("xiangqi"), which the title bar
// would show. On X11 the name Qt wrote is replaced by a blank whenever Qt writes it (the native
// window is made, or the title set). Elsewhere only the title itself is emptied.
void keepCaptionEmpty(QWidget* window);

}  // namespace xq
