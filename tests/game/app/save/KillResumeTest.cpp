// The game killed (SIGKILL) at random moments of play through the headless driver, then
// started again on the same data folder: the same game comes back, and undo takes it back to
// its deal. FREECELL_KILL_ROUNDS sets how many kills (a few here; scripts/kill-resume.sh
// runs many), FREECELL_KILL_SEED replays one series.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
const std::string kUndo = "RootCanvas/GameplayArea/BottomPanel/Undo";

// The game as a child process speaking the driver's protocol over pipes.
class DriverProcess {
public:
    DriverProcess(const std::filesystem::path& dataDir, unsigned seed) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1], quiet}) close(fd);
            const std::string dir = dataDir.string(), seedText = std::to_string(seed);
            execl(FREECELL_GAME, FREECELL_GAME, "--headless", "--data-dir", dir.c_str(), "--seed", seedText.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        _toGame = in[1];
        _fromGame = fdopen(out[0], "r");
    }
    // The end of its input quits the game, which saves as it goes.
    ~DriverProcess() {
        if (_pid > 0) {
            close(_toGame);
            waitpid(_pid, nullptr, 0);
        }
        if (_fromGame) std::fclose(_fromGame);
    }
    void Send(const std::string& command) {
        const std::string line = command + "\n";
        (void)!write(_toGame, line.data(), line.size());
    }
    json Ask(const std::string& command) {
        Send(command);
        char buffer[1 << 16];
        while (_fromGame && std::fgets(buffer, sizeof buffer, _fromGame)) {
            json answer = json::parse(buffer, nullptr, false);
            if (answer.is_object()) return answer;
        }
        ADD_FAILURE() << "no answer to " << command;
        return json::object();
    }
    void Kill() {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        close(_toGame);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    int _toGame = -1;
    FILE* _fromGame = nullptr;
};

int EnvOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

json Table(const json& state) {
    return {{"columns", state["columns"]}, {"freecells", state["freecells"]}, {"foundations", state["foundations"]}};
}

constexpr double kTick = 0.34;
constexpr double kClockKept = 1.0;  // the clock alone is written once a second

TEST(KillResume, AGameKilledAtAnyMomentComesBackWhole) {
    signal(SIGPIPE, SIG_IGN);
    const unsigned series = static_cast<unsigned>(EnvOr("FREECELL_KILL_SEED", static_cast<int>(std::random_device{}() >> 1)));
    SCOPED_TRACE("FREECELL_KILL_SEED=" + std::to_string(series));
    std::mt19937 random(series);
    const int rounds = EnvOr("FREECELL_KILL_ROUNDS", 3);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("freecell-kill-" + std::to_string(getpid()) + "-" + std::to_string(round));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        json dealt, before;
        bool inFlight = false;
        {
            DriverProcess game(dir, random());
            // The app opens on the main menu; the first launch shows the tutorial on the table.
            game.Ask("tapbutton Play");
            game.Ask("wait 1");
            game.Ask("key back");
            game.Ask("wait 2.5");
            dealt = before = game.Ask("state");
            const int moves = std::uniform_int_distribution<int>(1, 12)(random);
            for (int i = 0; i < moves && !before["hint"].is_null(); ++i) {
                const std::string card = before["hint"]["card"], target = before["hint"]["target"];
                if (i + 1 == moves && random() % 2) {
                    // Killed while a tapped card may still be in the air.
                    game.Send("tapcard " + card);
                    game.Send("frames " + std::to_string(random() % 20));
                    usleep(static_cast<useconds_t>(random() % 20000));
                    inFlight = true;
                    break;
                }
                game.Ask("dragcard " + card + " " + target);
                if (random() % 3 == 0) game.Ask("wait " + std::to_string(random() % 3) + ".5");
                before = game.Ask("state");
            }
            game.Kill();
        }
        {  // the next launch
            DriverProcess game(dir, random());
            game.Ask("tapbutton Play");  // the game in progress comes back on the table
            game.Ask("wait 1");
            // The tutorial was seen (saved at once); any other popup is closed.
            if (!game.Ask("state")["popups"].empty()) game.Ask("key back");
            json after = game.Ask("state");
            // The clock is read the moment play resumes, when the deal has landed.
            // The table loads behind the screen change's cover: the menu answers first.
            auto playing = [](const json& state) {
                const json moves = state.value("moves", json());
                return moves.is_number() && moves.get<int>() >= 0;
            };
            for (int frame = 0; frame < 600 && !playing(after); frame += 5) {
                game.Ask("frames 5");
                after = game.Ask("state");
            }
            ASSERT_EQ(after["scene"], "Game");
            if (inFlight && Table(after) != Table(before)) {
                EXPECT_EQ(after["moves"], before["moves"].get<int>() + 1) << "the move in flight landed and was kept";
            } else {
                EXPECT_EQ(Table(after), Table(before));
                // The clock runs on after the resume and may pass a time that costs a point (one
                // every ten seconds); a point the clock took before the kill is never given back.
                const int lost = before["score"].get<int>() - after["score"].get<int>();
                EXPECT_TRUE(lost == 0 || (lost == 1 && after["time"] > before["time"]))
                    << "score " << before["score"] << " at " << before["time"] << " s, then " << after["score"]
                    << " at " << after["time"] << " s";
                EXPECT_EQ(after["moves"], before["moves"]);
            }
            const double time = after["time"], was = before["time"];
            EXPECT_GE(time, was - kClockKept - kTick);
            // Frames sent after a tap may have run the clock a little before the kill.
            EXPECT_LE(time, was + (inFlight ? 20 / 60.0 : 0.0) + kTick) << "the clock goes on from where it was kept";

            for (int undo = 0; undo < 40 && game.Ask("state")["buttons"].value(kUndo, false); ++undo) {
                game.Ask("tapnode " + kUndo);
                game.Ask("wait 0.4");
            }
            const json back = game.Ask("state");
            EXPECT_EQ(Table(back), Table(dealt)) << "undo goes back to the deal";
            EXPECT_FALSE(back["hint"].is_null()) << "a playable game";
        }
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }
}

}  // namespace
