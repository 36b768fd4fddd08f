// Endless games in the game object: real move sequences from small positions end by perpetual
// check, repetition or the move limit exactly when the rules say, and a take-back revives them.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/move_text.h"
#include "rules/legality.h"
#include "tests/support/positions.h"

namespace xq::testing {
namespace {

// Plays the ICCS moves of `line` (blank-separated) and returns the result after the last one;
// every earlier move must leave the game going.
GameResult playLine(Game& game, const std::string& line) {
    std::istringstream in(line);
    std::string text;
    GameResult result;
    while (in >> text) {
        EXPECT_FALSE(result.isOver()) << "ended before " << text;
        const MoveReading reading = readMove(text, game.board(), game.sideToMove());
        EXPECT_TRUE(reading.ok()) << text << ": " << reading.error;
        EXPECT_EQ(game.play(reading.move), MoveRefusal::None) << text;
        result = game.judge();
    }
    return result;
}

Game gameFrom(const std::string& text) {
    const Position p = fen(text);
    Game game;
    game.start(p.board, p.sideToMove);
    return game;
}

// A lone Chariot checks the Black King up and down its palace, or chases it and rests.
const char* RedChariotFen = "5k3/9/2n6/9/9/9/9/9/9/3K4R w";
const char* BlackChariotFen = "3k4r/9/9/9/9/9/9/9/9/4K4 b";

TEST(EndlessGames, eachCaseEndsAtTheThirdOccurrenceWithItsVerdict) {
    struct Case {
        const char* name;
        const char* fen;
        const char* moves;
        GameResult result;
    };
    const Case cases[] = {
        {"Red checks perpetually",
         RedChariotFen,
         "i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9 i8i9",
         {Outcome::BlackWins, EndReason::PerpetualCheck}},
        {"Black checks perpetually",
         BlackChariotFen,
         "i9i0 e0e1 i0i1 e1e0 i1i0 e0e1 i0i1 e1e0 i1i0",
         {Outcome::RedWins, EndReason::PerpetualCheck}},
        {"checks mixed with a chase of the Horse",
         RedChariotFen,
         "i0i9 f9f8 i9i7 f8f9 i7i9 f9f8 i9i7 f8f9 i7i9",
         {Outcome::Draw, EndReason::Repetition}},
        {"both sides only shuffle",
         RedChariotFen,
         "i0i1 f9f8 i1i0 f8f9 i0i1 f9f8 i1i0 f8f9",
         {Outcome::Draw, EndReason::Repetition}},
    };
    for (const Case& c : cases) {
        Game game = gameFrom(c.fen);
        EXPECT_EQ(playLine(game, c.moves), c.result) << c.name;
    }
}

TEST(EndlessGames, aPositionStandingTwiceLetsPlayGoOn) {
    Game game = gameFrom(RedChariotFen);
    EXPECT_FALSE(playLine(game, "i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9").isOver());
}

TEST(EndlessGames, aCaptureBreaksTheRepetition) {
    // The Chariot's cycle stands twice, then it takes the Horse: the positions after the capture
    // count from nothing, and only their own third time ends the game.
    Game game = gameFrom("5k3/n8/9/9/9/9/9/9/9/3K4R w");
    EXPECT_FALSE(playLine(game, "i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9 i8a8 f9e9 a8a7 e9f9 a7a8")
                     .isOver());
    EXPECT_EQ(playLine(game, "f9e9 a8a7 e9f9 a7a8"),
              (GameResult{Outcome::Draw, EndReason::Repetition}));
}

TEST(EndlessGames, aTakeBackAcrossTheRepetitionMakesTheGameLiveAgain) {
    Game game = gameFrom(RedChariotFen);
    const GameResult result = playLine(game, "i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9 i8i9");
    game.end(result);
    ASSERT_TRUE(game.gameOver());
    ASSERT_TRUE(game.takeBack());
    EXPECT_FALSE(game.gameOver());
    EXPECT_FALSE(game.judge().isOver());
    // Another move keeps the game going; the checking move again ends it.
    EXPECT_EQ(playLine(game, "i8i9"), result);
}

// Seeded random quiet moves that never reach a position twice, from a position with enough
// pieces to wander: the limit falls on the 120th such ply exactly.
TEST(EndlessGames, sixtyMovesEachWithoutACaptureDraw) {
    Game game = gameFrom("2bakab2/9/1c5c1/9/9/9/9/1C5C1/9/2BAKAB2 w");
    std::mt19937 random(2024);
    std::set<PositionKey> seen{game.history().back().key};
    for (int ply = 1; ply <= 120; ++ply) {
        MoveList list;
        game.legalMoves(list);
        Move chosen = 0;
        for (int tries = 0; tries < 200 && chosen == 0; ++tries) {
            const Move m = list[static_cast<int>(random() % list.size())];
            if (game.board()[moveTo(m)] != 0) continue;
            const PositionKey key = keyAfterMove(game.history().back().key, game.board(), m);
            if (seen.count(key)) continue;
            Board after = afterMove(game.board(), m);
            if (hasNoLegalMove(1 - game.sideToMove(), after)) continue;
            chosen = m;
            seen.insert(key);
        }
        ASSERT_NE(chosen, 0) << "no fresh quiet move at ply " << ply;
        ASSERT_EQ(game.play(chosen), MoveRefusal::None);
        const GameResult expected =
            ply == 120 ? GameResult{Outcome::Draw, EndReason::MoveLimit} : GameResult{};
        ASSERT_EQ(game.judge(), expected) << "ply " << ply;
    }
}

}  // namespace
}  // namespace xq::testing
