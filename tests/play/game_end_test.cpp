// The end of a game: mate, a side left without a move, bare material after a capture, and the
// rules on endless games with their reason.
#include <sstream>

#include "play_fixture.h"

namespace xq::testing {
namespace {

// Moves in coordinates from Red's side ("i0i9 f9f8"), as from- and to-squares.
std::vector<std::pair<int, int>> line(const std::string& moves) {
    std::vector<std::pair<int, int>> out;
    std::istringstream in(moves);
    for (std::string m; in >> m;) {
        const auto square = [](char file, char rank) {
            const char name[3] = {file, static_cast<char>('9' - (rank - '0')), 0};
            return at(name);
        };
        out.emplace_back(square(m[0], m[1]), square(m[2], m[3]));
    }
    return out;
}

// A lone Chariot against the Black King and its Horse: it checks up and down the palace, or
// only shuffles.
constexpr const char* ChariotAgainstKing = "5k3/9/2n6/9/9/9/9/9/9/3K4R w";

struct EndCase {
    const char* name;
    const char* position;                    // Red to move
    std::vector<std::pair<int, int>> moves;  // the last one ends the game
    const char* caption;
    const char* message;
    Sound clip;
};

const EndCase endCases[] = {
    {"redMatesWithTwoChariots",
     "3k5/R8/9/9/9/9/9/9/9/4K3R w",
     {{at("i9"), at("i0")}},
     "红胜",
     "红方胜利,请重新建立对局",
     Sound::Check},
    {"blackMatesAfterRedsKingStepsAside",
     "3k4r/9/9/9/9/9/9/9/r8/4K4 w",
     {{at("e9"), at("f9")}, {at("i0"), at("i9")}},
     "黑胜",
     "黑方胜利,请重新建立对局",
     Sound::Check},
    {"blackWithoutAMoveButNotInCheckLoses",
     "3k5/9/9/3P5/9/9/9/9/9/4K4 w",
     {{at("d3"), at("d2")}},
     "红胜",
     "红方胜利,请重新建立对局",
     Sound::Move},
    {"redWithoutAMoveButNotInCheckLoses",
     "4k4/9/9/9/9/9/9/2p6/3K5/9 w",
     {{at("d8"), at("d9")}, {at("c7"), at("d7")}},
     "黑胜",
     "黑方胜利,请重新建立对局",
     Sound::Move},
    {"kingTakingTheLastPawnLeavesADraw",
     "3k5/9/9/9/9/9/9/9/4p4/3AK4 w",
     {{at("e9"), at("e8")}},
     "和棋",
     "双方和棋,请重新建立对局",
     Sound::Capture},
    {"redCheckingPerpetuallyLoses", ChariotAgainstKing,
     line("i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9 i8i9"), "黑胜",
     "红方长将作负,黑方胜利,请重新建立对局", Sound::Check},
    {"aThirdRepetitionDraws", ChariotAgainstKing, line("i0i1 f9f8 i1i0 f8f9 i0i1 f9f8 i1i0 f8f9"),
     "和棋", "重复局面,判和,双方和棋,请重新建立对局", Sound::Move},
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class GameEndTest : public PlayTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTest, endsWithItsCaptionMessageAndClipAndEverythingStandsStill) {
    const EndCase& c = GetParam();
    setUpGame(c.position);
    for (auto [from, to] : c.moves) {
        ASSERT_EQ(game.gameOver(), 0);
        pressMove(from, to);
        ASSERT_EQ(view().pieceMoving(), 1) << "move " << from << "-" << to << " was not made";
        finishSlide();
    }
    EXPECT_EQ(game.gameOver(), 1);
    EXPECT_EQ(caption(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(thinkingLabelShown());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], QString::fromUtf8(c.message));
    EXPECT_EQ(sounds.played.back(), c.clip);
    EXPECT_FALSE(anyClockRunning());
    expectSpritesAgreeWithBoard(game, view(), board());

    // The board takes no more presses; the flip still works; a new game starts afresh.
    const Board final = game.board();
    for (int s = 52; s <= 204; s += 9) pressSquare(s);
    EXPECT_EQ(controller().selectedSquare(), 0);
    EXPECT_EQ(game.board(), final);
    pressFlip();
    EXPECT_EQ(view().viewFlipped(), 1);
    newGameWith({"不用电脑"});
    EXPECT_EQ(game.gameOver(), 0);
    EXPECT_FALSE(thinkingLabelShown());
    EXPECT_TRUE(timer("上方时钟")->isRunning());
}

INSTANTIATE_TEST_SUITE_P(Results, GameEndTest, ::testing::ValuesIn(endCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, takingBackThePerpetualCheckMakesTheGameLiveAgain) {
    setUpGame(ChariotAgainstKing);
    for (auto [from, to] : line("i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9 i8i9")) {
        pressMove(from, to);
        finishSlide();
    }
    ASSERT_EQ(game.gameOver(), 1);
    click("悔棋");
    EXPECT_EQ(game.gameOver(), 0);
    EXPECT_FALSE(thinkingLabelShown());
    EXPECT_TRUE(anyClockRunning());
    // Red now plays on without the fatal check; the checking move would end it again.
    auto [from, to] = line("i8e8")[0];
    pressMove(from, to);
    finishSlide();
    EXPECT_EQ(game.gameOver(), 0);
    expectSpritesAgreeWithBoard(game, view(), board());
}

TEST_F(PlayTest, aMoveWithoutACaptureNeverEndsTheGameOnMaterial) {
    setUpGame("3k5/9/9/9/9/9/9/9/9/3AK4 w");  // already bare, but nothing is taken
    pressMove(at("e9"), at("e8"));
    finishSlide();
    EXPECT_EQ(game.gameOver(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace xq::testing
