// xq-tool match: two UCI engines play a match on one event loop; a line per game as it ends,
// then the first engine's wins, draws and losses with the Elo difference, and the games as PGN.
#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/game_record.h"
#include "tools/match/elo.h"
#include "tools/match/match_runner.h"
#include "tools/tool_support.h"

namespace xq::tool {

namespace {

constexpr const char* Usage =
    "usage: xq-tool match ENGINE1 ENGINE2 [--games N] [--movetime MS | --tc SECONDS+INC] "
    "[--openings FILE] [--pgn OUT] [--concurrency K]";

// Reads the whole text as seconds from 0 to a million, rounded to milliseconds: "0.1" gives 100
// ms. "5s" fails because in.eof() is still false after the number, and an empty text fails the
// read.
bool parseSeconds(const std::string& text, int& ms) {
    std::istringstream in(text);
    double seconds = 0;
    if (!(in >> seconds) || !in.eof() || seconds < 0 || seconds > 1e6) return false;
    ms = static_cast<int>(std::lround(seconds * 1000));
    return true;
}

// "SECONDS+INC" or "SECONDS": both sides' clocks.
bool parseTimeControl(const std::string& text, ThinkLimits& limits) {
    const std::size_t plus = text.find('+');
    int base = 0, increment = 0;
    // The base must be nonzero but the increment may be 0. With no '+', substr(0, npos) is the
    // whole text. "10+0.1" gives a base of 10000 ms and an increment of 100 ms for each side.
    if (!parseSeconds(text.substr(0, plus), base) || base == 0) return false;
    if (plus != std::string::npos && !parseSeconds(text.substr(plus + 1), increment)) return false;
    limits = ThinkLimits{0, base, base, increment, increment, 0};
    return true;
}

// The engine's name in a game: names that are the same get the engine's number.
std::string playerName(const MatchGame& game, int side) {
    const QString& name = side == Red ? game.redName : game.blackName;
    std::string text = name.toStdString();
    // Equal names, such as a program playing itself, get the engine's number: "foo (1)" and "foo
    // (2)".
    if (game.redName == game.blackName) {
        const int engine = side == Red ? game.redEngine : 1 - game.redEngine;
        text += " (" + std::to_string(engine + 1) + ")";
    }
    return text;
}

GameRecord recordOf(const MatchGame& game, const std::string& date) {
    GameRecord record;
    record.setTag("Event", "Engine match");
    record.setTag("Date", date);
    record.setTag("Round", std::to_string(game.number));
    record.setTag("Red", playerName(game, Red));
    record.setTag("Black", playerName(game, Black));
    record.start = game.start;
    record.moves = game.moves;
    record.result = std::string(outcomeToken(game.result.outcome));
    record.finalComment = game.reason;
    return record;
}

bool writeGames(const std::string& path, const std::vector<MatchGame>& games) {
    const std::string date = QDate::currentDate().toString("yyyy.MM.dd").toStdString();
    // The file is rewritten whole with every game finished so far, so it stays in number order
    // while concurrent games end out of order.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const MatchGame& game : games)
        out << writePgn(recordOf(game, date), Notation::Iccs) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int commandMatch(const Args& args) {
    MatchSettings settings;
    // This movetime applies when neither --movetime nor --tc is given.
    settings.limits.movetimeMs = 1000;
    std::string openingsPath, pgnPath;
    std::vector<std::string> engines;
    bool timed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Arguments not starting with "--" are engine programs. Every option takes the next
        // argument as its value.
        if (arg.rfind("--", 0) != 0) {
            engines.push_back(arg);
            continue;
        }
        if (!hasValue) return fail(arg + " needs a value\n" + Usage);
        const std::string& value = args[++i];
        if (arg == "--games") {
            if (!parseInt(value, settings.games) || settings.games < 1)
                return fail("--games must be a whole number from 1, not '" + value + "'");
        } else if (arg == "--movetime" && !timed) {
            timed = true;
            if (!parseInt(value, settings.limits.movetimeMs) || settings.limits.movetimeMs < 1)
                return fail("--movetime must be milliseconds from 1, not '" + value + "'");
        } else if (arg == "--tc" && !timed) {
            timed = true;
            if (!parseTimeControl(value, settings.limits))
                return fail("--tc must be SECONDS+INC such as 10+0.1, not '" + value + "'");
        } else if (arg == "--openings") {
            openingsPath = value;
        } else if (arg == "--pgn") {
            pgnPath = value;
        } else if (arg == "--concurrency") {
            if (!parseInt(value, settings.concurrency) || settings.concurrency < 1)
                return fail("--concurrency must be a whole number from 1, not '" + value + "'");
        } else {
            return fail("unknown or repeated option '" + arg + "'\n" + Usage);
        }
    }
    // Exactly two engine programs are needed.
    if (engines.size() != 2) return fail(Usage);
    settings.engines[0] = QString::fromStdString(engines[0]);
    settings.engines[1] = QString::fromStdString(engines[1]);

    if (!openingsPath.empty()) {
        std::ifstream in(openingsPath, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string text, error;
        // in is checked after the read, so a missing file fails here. decodeRecordBytes can also
        // refuse the bytes and fill error.
        if (!in || !decodeRecordBytes(bytes.str(), text, error))
            return fail("cannot read openings from '" + openingsPath + "' " + error);
        OpeningsReading reading = readOpenings(text);
        if (!reading.error.empty()) return fail(openingsPath + ": " + reading.error);
        settings.openings = std::move(reading.openings);
    }
    // Opening for append creates the file if needed without emptying it. This only tests early
    // that the path can be written; the games are written after each one ends.
    if (!pgnPath.empty() && !std::ofstream(pgnPath, std::ios::app))
        return fail("cannot write '" + pgnPath + "'");

    // QCoreApplication needs argc and argv that outlive it. A fixed program name is passed, since
    // the tool's own arguments are already parsed.
    int argc = 1;
    char name[] = "xq-tool";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    MatchRunner runner(settings);
    MatchScore score;
    std::string firstName = engines[0], secondName = engines[1];
    QObject::connect(&runner, &MatchRunner::gameFinished, [&](const MatchGame& game) {
        std::printf("game %d %s vs %s: %s %s\n", game.number, playerName(game, Red).c_str(),
                    playerName(game, Black).c_str(),
                    std::string(outcomeToken(game.result.outcome)).c_str(), game.reason.c_str());
        std::fflush(stdout);
        const double points = game.firstEngineScore();
        // A point of 1 counts as a win and 0 as a loss; 0.5 counts as a draw.
        ++(points == 1.0 ? score.wins : points == 0.0 ? score.losses : score.draws);
        // After each game the summary names come from the handshakes or file names in the record,
        // not the paths typed.
        firstName = playerName(game, game.redEngine == 0 ? Red : Black);
        secondName = playerName(game, game.redEngine == 0 ? Black : Red);
        // Rewriting after every game keeps the finished games on disk if the run stops early.
        if (!pgnPath.empty() && !writeGames(pgnPath, runner.games()))
            std::fprintf(stderr, "xq-tool: cannot write '%s'\n", pgnPath.c_str());
    });
    // Queued, so quit runs from the event loop after finishWhenAllDone has returned.
    QObject::connect(&runner, &MatchRunner::finished, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    runner.start();
    application.exec();

    // If no game finished, the names are still the paths as given.
    std::printf("%s vs %s: %d games\n", firstName.c_str(), secondName.c_str(), score.games());
    std::printf("%s: wins %d draws %d losses %d, score %.1f%%\n", firstName.c_str(), score.wins,
                score.draws, score.losses, 100.0 * estimateElo(score).score);
    std::printf("%s\n", describeElo(score).c_str());
    return 0;
}

}  // namespace xq::tool
