// The course of a game on the window thread: a new game from the set-up controls, the turn
// switch that lets the computer think, a person's presses on the board, the end of every move
// once its sprite has arrived, and taking moves back. The game itself and its history belong
// to the game object; this plays moves on it and decides when.
#pragma once

#include <array>
#include <vector>

#include "rules/board.h"

class QAbstractButton;
class QLabel;
class QPlainTextEdit;

namespace xq {

class BoardView;
class Clocks;
class ComputerPlayer;
class ComputerPlayers;
class Game;
struct GameResult;
class SoundPlayer;
class MessagePresenter;

// The controls the game reads and writes besides the board, the record and the clocks.
struct GameControls {
    QLabel* thinkingLabel;            // "电脑思考标签"
    QAbstractButton* computerRed;     // "电脑执红"
    QAbstractButton* computerBlack;   // "电脑执黑"
    QAbstractButton* takeBackButton;  // "悔棋"
    QPlainTextEdit* thinkingPanel;    // "思考展示框"
    QLabel* levelLabel;               // "级别显示"
    QLabel* thinkerLabel;             // "标签4", over the panel: who thinks
};

// The radio buttons a new game is read from, each group in the order it is tested.
struct SetUpButtons {
    std::array<QAbstractButton*, 3> firstMover;  // "电脑先走" "我先走" "电脑对局"; else "不用电脑"
    std::array<QAbstractButton*, 3> handicap;  // "不让子" "让单马" "让双马"
    std::array<QAbstractButton*, 4> level;     // "黄金" "钻石" "大师" "王者", as in levels
};

class GameController {
  public:
    // `computer` holds the level; `players` decides who thinks for each side.
    GameController(Game& game, BoardView& view, Clocks& clocks, ComputerPlayer& computer,
                   ComputerPlayers& players, SoundPlayer& sounds, MessagePresenter& messages,
                   GameControls controls, SetUpButtons setUp);

    // The handler of "新建对局".
    void newGame();
    // Drops the game in progress without a trace and starts a new one with Red to move.
    void resetGame(bool flipped, bool computerRed, bool computerBlack, const Board& start);
    // Goes on with a game read from a record: `moves` already played from `start`, under the
    // set-up controls as "新建对局" reads them. A last position that is already decided shows
    // its result, without a message, and play is over. False, with nothing changed, when a move
    // is not legal in turn.
    bool continueRecordedGame(const Board& start, int side, const std::vector<Move>& moves);
    // Hands the clocks to the side to move and lets the computer think when it plays that side;
    // once the game is over it only stops the clocks.
    void startTurn();
    // A press of either mouse button at (x, y) in board pixels: selects a piece of the side to
    // move, or moves the selected one there if the rules allow it.
    void onBoardPressed(int x, int y);
    // Plays a legal move of the side to move, the person's or the computer's: the record and
    // the board hear of it and its piece starts to slide.
    void performMove(int from, int to);
    // The handler of autoMoveStopped: the captured sprite goes, a clip plays, the game-end tests
    // run and the turn passes on.
    void onMoveFinished(int sprite);
    // The click of the level button `index` in levels.
    void applyLevel(int index);

    // "悔棋" and Ctrl+Z: takes back the last move between two people; against the computer, its
    // last move and the person's before it, or only the person's move that ended the game.
    // Refused while the built-in engine thinks (an engine program's think is stopped) or a piece
    // slides, and when the computer plays itself.
    void takeBack();
    // How many moves "悔棋" would take back now; 0 when it can do nothing.
    int movesToTakeBack() const;

    Square selectedSquare() const { return selectedSquare_; }
    // False in a window loaded afresh until a game is started in it.
    bool showsGame() const { return started_ && !retired_; }
    // True when the computer plays `side` (Red 1, Black 0) in the game on the board.
    bool computerPlays(int side) const;

    // The window is going: the think ends at once and nothing of this game is handled here any
    // more, whatever events are still on their way.
    void retire();

  private:
    // Everything a new game sets up before the game object starts it.
    void prepareGame(bool flipped, bool computerRed, bool computerBlack);
    void takeLevelFromButtons();
    void showLevel();
    void startThink();
    void showThinker(int side);
    void endGame(const GameResult& result);
    void showResult(const GameResult& result);
    void updateTakeBackButton();

    Game& game_;
    BoardView& view_;
    Clocks& clocks_;
    ComputerPlayer& computer_;
    ComputerPlayers& players_;
    SoundPlayer& sounds_;
    MessagePresenter& messages_;
    GameControls controls_;
    SetUpButtons setUp_;
    // A window loaded afresh shows no game even though the game object keeps the dropped one;
    // its board takes no presses until "新建对局" is pressed in it.
    bool started_ = false;
    bool retired_ = false;
    Square selectedSquare_ = 0;  // the piece a person has picked; 0 for none
};

}  // namespace xq
