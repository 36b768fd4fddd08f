// What the game controller asks of a computer player, whichever engine stands behind it: the
// built-in engine as designed, the built-in engine held strictly to the level's time, or an
// engine program spoken to over UCI. All of it runs on the window thread.
#pragma once

#include <QString>

#include <functional>
#include <string>

#include "rules/board.h"

namespace xq {

class Game;

// Where a think's results go, called on the window thread. A stopped think calls none of them.
struct ThinkOutput {
    std::function<void(const std::string& line)> showLine;  // one completed depth, "\r\n" ended
    std::function<void(Move move)> moveChosen;              // the computer's move, to perform
    // The player could not think (an engine program that crashed, hung or played a wrong move):
    // a sentence for the player. Nothing else of the think follows it.
    std::function<void(const QString& fault)> failed;
};

class ThinkingPlayer {
  public:
    virtual ~ThinkingPlayer() = default;
    // Starts a think for the side to move in `game`, read here once: the think goes on whatever
    // happens to the game afterwards, until its move is handed over or it is stopped. False when
    // it cannot start (a think still running).
    virtual bool startThink(const Game& game, ThinkOutput output) = 0;
    // Ends a running think at once; nothing of it reaches the output afterwards.
    virtual void stop() = 0;
    virtual bool isThinking() const = 0;
};

}  // namespace xq
