// What the record reader found wrong, said for a player: the line, the move with its number and
// text, and the reason in Chinese where it is one of the reader's usual ones (any other reason is
// shown as the reader gave it).
#pragma once

#include <QString>

#include "game/game_record.h"

namespace xq {

// "第6行,第3步“车一进三”:没有一步合法的着法是这样写的"
QString recordErrorText(const RecordError& error);

}  // namespace xq
