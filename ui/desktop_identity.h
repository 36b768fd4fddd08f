// The game's name towards the desktop: one reverse-DNS id names its desktop entry, its icon in
// the icon theme and its AppStream data, so that a taskbar can match the window to its entry.
#pragma once

#include <QIcon>

namespace xq {

inline constexpr char kDesktopId[] = "io.github.xiangqi_desktop.Xiangqi";

// The icon the icon theme holds under the id once the game is installed; from the build folder,
// the copy compiled into the program.
QIcon applicationIcon();

// Gives every window the icon, tells the window system which desktop entry is ours, and names
// the program for its settings.
void applyDesktopIdentity();

}  // namespace xq
