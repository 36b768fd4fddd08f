// The game object: moves played and taken back restore every position exactly, illegal moves
// are refused with their reason, the end tests, and what listeners hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "rules/legality.h"
#include "rules/start_layouts.h"
#include "tests/support/positions.h"

namespace xq::testing {
namespace {

// Writes down what it hears, one word per event.
class EventLog : public GameListener {
  public:
    // Each callback records one word, and the play and take-back callbacks also copy the board at
    // that moment, so the listener test can check that the board had already changed when the
    // listener was told.
    void gameStarted(const Game&) override { events.push_back("started"); }
    void movePlayed(const Game& game, const PlayedMove& played) override {
        events.push_back("played " + std::to_string(played.move));
        boardsSeen.push_back(game.board());
    }
    void moveTakenBack(const Game& game, const PlayedMove& undone) override {
        events.push_back("taken back " + std::to_string(undone.move));
        boardsSeen.push_back(game.board());
    }
    void gameEnded(const Game&) override { events.push_back("ended"); }
    // Every event heard, in order; only moves played and moves taken back also add to boardsSeen,
    // so its length counts just those two kinds.
    std::vector<std::string> events;
    std::vector<Board> boardsSeen;
};

// Plays seeded random games of up to `plies` moves from each layout, preferring captures so that
// many pieces come off, then takes every move back; at each step the position must be the one
// that stood there on the way out, captured pieces included.
TEST(GameHistory, playingAndTakingBackRestoreEveryPositionOfWholeGames) {
    // Each layout is played four rounds from one seeded generator, so the rounds differ from each
    // other but repeat from run to run.
    const Board* layouts[] = {&startFull, &startLessOneHorse, &startLessTwoHorses};
    std::mt19937 random(1234);
    int capturesSeen = 0;
    for (const Board* layout : layouts) {
        for (int round = 0; round < 4; ++round) {
            Game game;
            game.start(*layout);
            // expected[k] is the board after k plies, and index 0 is the layout itself; the
            // take-back loop below indexes it by moveCount.
            std::vector<Board> expected{game.board()};
            for (int ply = 0; ply < 160; ++ply) {
                MoveList list;
                game.legalMoves(list);
                // A side with no legal move ends the game early, so expected can hold fewer than
                // 161 boards.
                if (list.size() == 0) break;
                std::vector<Move> captures;
                for (Move m : list)
                    if (game.board()[moveTo(m)] != 0) captures.push_back(m);
                // When captures exist, one is chosen on about half the plies, so more pieces come
                // off than a uniform choice would take.
                const bool takeCapture = !captures.empty() && random() % 2 == 0;
                const Move m = takeCapture ? captures[random() % captures.size()]
                                           : list[static_cast<int>(random() % list.size())];
                // The expected board is built by hand, by moving the piece and emptying its
                // square, so play() is checked against a result it did not compute itself.
                Board after = game.board();
                const Piece moved = after[moveFrom(m)], captured = after[moveTo(m)];
                after[moveTo(m)] = moved;
                after[moveFrom(m)] = 0;

                ASSERT_EQ(game.play(m), MoveRefusal::None);
                ASSERT_EQ(game.board(), after);
                ASSERT_EQ(game.moves().back().moved, moved);
                ASSERT_EQ(game.moves().back().captured, captured);
                // The layout starts with Red to move, so after ply+1 moves it is Red's turn when
                // that count is even; after ply 0, one move has been played and Black is to move.
                ASSERT_EQ(game.sideToMove(), (ply + 1) % 2 == 0 ? Red : Black);
                capturesSeen += captured != 0;
                expected.push_back(after);
            }
            // positionAt(k) must give the board after k moves for every k, with the layout itself
            // at 0.
            for (std::size_t ply = 0; ply < expected.size(); ++ply)
                ASSERT_EQ(game.positionAt(ply), expected[ply]);
            while (game.moveCount() > 0) {
                ASSERT_TRUE(game.takeBack());
                // After a take-back moveCount is one less, so expected[moveCount] is the board
                // that stood before the undone move; for example, undoing the third move must
                // leave expected[2].
                ASSERT_EQ(game.board(), expected[game.moveCount()]);
                ASSERT_EQ(game.sideToMove(), game.moveCount() % 2 == 0 ? Red : Black);
            }
            // Once every move is undone, a further take-back returns false and the board is the
            // layout again.
            EXPECT_FALSE(game.takeBack());
            EXPECT_EQ(game.board(), *layout);
        }
    }
    EXPECT_GT(capturesSeen, 100);  // the games really took pieces
}

struct RefusalCase {
    const char* name;
    const char* position;
    Move move;
    MoveRefusal refusal;
};

// Squares are row*16+column, with playing columns 4..12 and rows 3..12; for example 0xC3 has
// column 3, which lies off the board, and 0xC8 shares column 8 with the Black King of "4k4" in row
// 3, with nothing between them.
const RefusalCase refusalCases[] = {
    {"emptyFromSquare", "startpos", makeMove(0x88, 0x78), MoveRefusal::NotOwnPiece},
    {"enemyPiece", "startpos", makeMove(0x34, 0x44), MoveRefusal::NotOwnPiece},
    {"offTheBoard", "startpos", makeMove(0xC8, 0xC3), MoveRefusal::NotOnBoard},
    {"notAMoveWord", "startpos", 0x10000 + makeMove(0xAB, 0xA8), MoveRefusal::NotOnBoard},
    {"chariotThroughItsOwnHorse", "startpos", makeMove(0xC4, 0xC6), MoveRefusal::AgainstPieceRule},
    {"kingOutOfThePalace", "4k4/9/9/9/9/9/9/9/9/3K5 w", makeMove(0xC7, 0xC6),
     MoveRefusal::AgainstPieceRule},
    {"kingsFaceEachOther", "4k4/9/9/9/9/9/9/9/9/3K5 w", makeMove(0xC7, 0xC8),
     MoveRefusal::LeavesKingAttacked},
    {"pinnedCannonLeavesItsFile", "4k4/4r4/9/9/9/9/9/9/4C4/4K4 w", makeMove(0xB8, 0xB7),
     MoveRefusal::LeavesKingAttacked},
    {"legalCannonMove", "startpos", makeMove(0xAB, 0xA8), MoveRefusal::None},
};

TEST(GameMoves, illegalMovesAreRefusedWithTheirReasonAndChangeNothing) {
    for (const RefusalCase& c : refusalCases) {
        Game game;
        const Position pos = fen(c.position);
        game.start(pos.board, pos.sideToMove);
        const Board before = game.board();
        EXPECT_EQ(game.checkMove(c.move), c.refusal) << c.name;
        EXPECT_EQ(game.isLegal(c.move), c.refusal == MoveRefusal::None) << c.name;
        EXPECT_EQ(game.play(c.move), c.refusal) << c.name;
        // Only refused moves are checked for leaving the board and the move count untouched; the
        // legal case has really been played.
        if (c.refusal != MoveRefusal::None) {
            EXPECT_EQ(game.board(), before) << c.name;
            EXPECT_EQ(game.moveCount(), 0) << c.name;
        }
        // Every refusal, None included, must have a non-empty description.
        EXPECT_STRNE(describe(c.refusal), "") << c.name;
    }
}

TEST(GameMoves, legalMovesAreExactlyTheMovesTheGameAccepts) {
    Game game;
    MoveList list;
    // A Game that was never started already offers the 44 legal moves of the start position.
    game.legalMoves(list);
    EXPECT_EQ(list.size(), 44);
    for (int from = 0; from < 256; ++from)
        for (int to : {from - 16, from + 16, from - 1, from + 1, from - 32, from + 32}) {
            if (to < 0 || to > 255) continue;
            const Move m = makeMove(from, to);
            const bool listed = std::find(list.begin(), list.end(), m) != list.end();
            EXPECT_EQ(game.isLegal(m), listed) << from << "-" << to;
        }
}

TEST(GameStart, dropsCodesThatAreNoPieceAndTakesEitherSideToMove) {
    Board layout = startFull;
    layout[0x78] = 15;          // no such piece
    layout[0x05] = RedChariot;  // off the board
    Game game;
    // The side passed to start() decides who moves first, and the board must equal the plain start
    // layout, showing that both planted codes were dropped.
    game.start(layout, Black);
    EXPECT_EQ(game.board(), startFull);
    EXPECT_EQ(game.sideToMove(), Black);
    EXPECT_EQ(game.startSide(), Black);
    // 0x3B holds Black's Horse in the start layout, so this move is accepted only because Black is
    // to move.
    EXPECT_EQ(game.play(makeMove(0x3B, 0x5A)), MoveRefusal::None);  // Black's Horse first
    EXPECT_EQ(game.sideToMove(), Red);
}

struct JudgeCase {
    const char* name;
    const char* position;
    Move lastMove;
    GameResult result;
};

// Each case gives the position before the last move and the verdict that judge() must return after
// it; in the stalemate case Black has no legal move without being in check and still loses for the
// same reason as a mate.
const JudgeCase judgeCases[] = {
    {"mateByTwoChariots",
     "3k5/R8/9/9/9/9/9/9/9/4K3R w",
     makeMove(0xCC, 0x3C),
     {Outcome::RedWins, EndReason::NoLegalMove}},
    {"blackStalematedLoses",
     "3k5/9/9/3P5/9/9/9/9/9/4K4 w",
     makeMove(0x67, 0x57),
     {Outcome::RedWins, EndReason::NoLegalMove}},
    {"captureLeavingBareMaterialDraws",
     "3k5/9/9/9/9/9/9/9/4p4/3AK4 w",
     makeMove(0xC8, 0xB8),
     {Outcome::Draw, EndReason::MaterialDraw}},
    {"quietMoveGoesOn", "startpos", makeMove(0xAB, 0xA8), {}},
};

// All of these positions have Red to move, so start() is called without a side.
TEST(GameEnd, judgesTheLastMoveAndEndingIsUndoneByATakeBack) {
    for (const JudgeCase& c : judgeCases) {
        Game game;
        game.start(fen(c.position).board);
        ASSERT_EQ(game.play(c.lastMove), MoveRefusal::None) << c.name;
        const GameResult result = game.judge();
        EXPECT_EQ(result, c.result) << c.name;
        // Only the cases that ended go on to test end() and the take-back.
        if (!result.isOver()) continue;
        game.end(result);
        EXPECT_TRUE(game.gameOver()) << c.name;
        // Once the game is over, play() must return GameOver whatever move it is given.
        EXPECT_EQ(game.play(makeMove(0x38, 0x39)), MoveRefusal::GameOver) << c.name;
        MoveList list;
        game.legalMoves(list);
        // An ended game lists no legal moves.
        EXPECT_EQ(list.size(), 0) << c.name;
        // Taking back the deciding move reopens the game and restores the position the case
        // started from.
        ASSERT_TRUE(game.takeBack()) << c.name;
        EXPECT_FALSE(game.gameOver()) << c.name;
        EXPECT_EQ(game.board(), fen(c.position).board) << c.name;
    }
}

TEST(GameListeners, hearEveryChangeInOrderWithTheBoardAlreadyChanged) {
    Game game;
    EventLog log;
    game.addListener(&log);
    // If the same listener were registered twice, every event would appear twice in the log and
    // the comparison below would fail.
    game.addListener(&log);  // once is enough
    game.start(fen("3k5/R8/9/9/9/9/9/9/9/4K3R w").board);
    const Move mate = makeMove(0xCC, 0x3C);
    // The first play moves the Chariot off 0xCC, so the repeated move below has an empty
    // from-square.
    game.play(mate);
    game.play(mate);  // refused: no event
    game.end(game.judge());
    game.end(game.judge());  // already over: no event
    game.takeBack();
    // The listener is removed before the second start(), so "started" appears only once in the
    // log.
    game.removeListener(&log);
    game.start(startFull);

    const std::vector<std::string> expected{"started", "played " + std::to_string(mate), "ended",
                                            "taken back " + std::to_string(mate)};
    EXPECT_EQ(log.events, expected);
    ASSERT_EQ(log.boardsSeen.size(), 2u);
    // The first board was copied inside movePlayed and already shows the Chariot on 0x3C; the
    // second, from moveTakenBack, shows it back on 0xCC.
    EXPECT_EQ(log.boardsSeen[0][0x3C], RedChariot);
    EXPECT_EQ(log.boardsSeen[1][0xCC], RedChariot);
}

}  // namespace
}  // namespace xq::testing
