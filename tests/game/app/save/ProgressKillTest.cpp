// The player's progress is on disk the moment it changes: the game killed (SIGKILL) during and
// right after a win, the daily gift, a purchase and a change of setting comes back with gold,
// wins, owned themes, settings and the record of games agreeing with each other and with what
// the screen showed, less at most the action in flight. FREECELL_PROGRESS_KILLS sets how many
// kills (a few here; scripts/kill-progress.sh runs many), FREECELL_KILL_SEED replays a series.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/app/GameDataFile.h"
#include "game/app/MyDef.h"
#include "game/app/ProgressJournal.h"
#include "game/app/Statistics.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/app/save/GameProgram.h"

namespace {

namespace fs = std::filesystem;
using engine::platform_test::TemporaryFolder;
using json = nlohmann::json;

GameDataFile::Form BuildForm() { return MyDef::saveDataToJson() ? GameDataFile::Form::Json : GameDataFile::Form::Binary; }
fs::path SettingsFile(const fs::path& dir) {
    return dir / (BuildForm() == GameDataFile::Form::Json ? "Settings.json" : "Settings.dat");
}

int EnvOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// What the player has, as a launch finds it.
struct Progress {
    int gold = 0;
    int wins = 0;
    int recordedWins = 0;  // the record of games
    std::vector<std::string> owned;  // backgrounds, then card designs
    std::vector<std::string> selected;  // the background and the card design
    bool autoHint = true;
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    out << "gold " << p.gold << ", wins " << p.wins << ", recorded wins " << p.recordedWins << ", "
        << p.owned.size() << " themes owned, " << (p.selected.empty() ? "" : p.selected[0] + " and " + p.selected[1])
        << " chosen, automatic hints " << (p.autoHint ? "on" : "off");
    return out;
}

Progress Observe(GameProgram& game, const fs::path& dir) {
    const json state = game.State();
    Progress p;
    p.gold = state["gold"];
    p.wins = state["totalWins"];
    p.recordedWins = state["statistics"]["overall"]["won"];
    const GameDataFile::Loaded loaded = GameDataFile::Load(SettingsFile(dir), BuildForm(), true);
    if (loaded.record) {
        p.owned = loaded.record->unlockedThemes_Backgrounds;
        p.owned.insert(p.owned.end(), loaded.record->unlockedThemes_Cards.begin(), loaded.record->unlockedThemes_Cards.end());
        p.selected = {loaded.record->selectedTheme_Background, loaded.record->selectedTheme_Cards};
        p.autoHint = loaded.record->autoHintEnabled;
    }
    return p;
}

// Gold to buy with; the gift date of the first day, read in the device culture's format.
void SeedSavedData(const fs::path& dir) {
    GameData record = GameData::WithoutThemes();
    record.goldAmount = 3000;
    record.tutorialShown = true;
    record.lastDailyGiftDateString = "02/01/2027 10:00:00";
    record.selectedTheme_Background = "Green";
    record.selectedTheme_Cards = "Classic";
    record.unlockedThemes_Backgrounds = {"Green", "Slate"};
    record.unlockedThemes_Cards = {"Classic", "Modern"};
    record.hashOfContents = GameDataFile::Hash(record);
    ASSERT_TRUE(GameDataFile::WriteFile(SettingsFile(dir), record, BuildForm()));
}

// The wall clock on a day of February, a gift a day (so no more than 27 of them). The gift of
// day N comes at 10:N:00, more than a day after the one before was taken; a launch at 10:00:00
// of the same day is before the last gift, when none is due.
std::string Day(int day, int minute = 0) {
    char text[48];
    std::snprintf(text, sizeof text, "clock 2027-02-%02dT10:%02d:00", 1 + day % 27, minute % 60);
    return text;
}

int Price(const std::string& label) {
    std::string digits;
    for (char c : label) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        else if (c != ',') return 0;  // "10 wins", a theme's name
    }
    return digits.empty() ? 0 : std::stoi(digits);
}

// One action of the player, the game killed during it or right after it.
struct Round {
    std::mt19937& random;
    GameProgram& game;
    const fs::path dir;
    Progress before;  // what the screen showed as the action began
    bool during;  // else right after the screen showed the outcome
    std::optional<Progress> shown;
    std::string tapped;  // the last button, for the report
    // Whether `after` is the action's outcome (what `before` becomes by it).
    std::function<bool(const Progress&)> outcome;

    // The last command of the action: sent and the game killed at some moment of it, or
    // answered and the outcome read from the screen before the kill.
    void Finish(const std::string& command, const std::string& settle, const std::function<void(Progress&)>& read) {
        tapped = command;
        if (during) {
            game.Send(command);
            game.Send("frames " + std::to_string(random() % 40));
            usleep(static_cast<useconds_t>(random() % 30000));
        } else {
            game.Do(command);
            game.Do(settle);
            Progress p = before;
            read(p);
            shown = p;
            game.Do("frames " + std::to_string(random() % 10));
        }
        game.Kill();
    }
};

void Win(Round& r) {
    json state = r.game.ToTheTable();
    const std::vector<std::string> solution = GameProgram::Solution(state["deal"].get<std::string>());
    const std::size_t from = state["moves"].get<std::size_t>();  // a game the last kill left
    ASSERT_LT(from, solution.size());
    ASSERT_TRUE(r.game.PlaySolution(from, solution.size() - 1 - from, "frames 20"));
    state = r.game.State();
    const std::optional<std::string> last = GameProgram::Drag(state, solution.back());
    ASSERT_TRUE(last);
    r.outcome = [b = r.before](const Progress& a) {
        return a.gold >= b.gold && a.wins == b.wins + 1 && a.recordedWins == b.recordedWins + 1 && a.owned == b.owned &&
               a.autoHint == b.autoHint;
    };
    r.Finish(*last, "wait 1", [&](Progress& p) {
        const json won = r.game.State();
        EXPECT_EQ(won["won"], true);
        p.gold = won["gold"];
        p.wins = won["totalWins"];
        p.recordedWins = won["statistics"]["overall"]["won"];
    });
}

void Gift(Round& r, int day) {
    r.game.ToTheTable();
    r.game.Do(Day(day, day));
    r.game.Do("wait 1");
    ASSERT_EQ(GameProgram::OpenPopup(r.game.State()), "DailyGift");
    r.game.Do("wait 1.5");  // the reward has counted up
    r.outcome = [b = r.before](const Progress& a) {
        Progress paid = a;
        paid.gold = b.gold;
        return paid == b && a.gold >= b.gold + 50 && a.gold < b.gold + 150;
    };
    r.Finish("tapbutton Collect", "wait 1", [&](Progress& p) { p.gold = r.game.State()["gold"]; });
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The shop's themes as the screen lists them: the node of each (named after the theme, as the
// saved data names it) and its price tag's number, if it has one.
struct ShopItem {
    std::string path, name;
    int price = 0;
};

std::vector<ShopItem> ShopItems(const json& state) {
    std::vector<ShopItem> items;
    for (const auto& [path, interactable] : state["buttons"].items()) {
        const auto body = path.find("/Body/");
        if (body == std::string::npos || interactable != true) continue;
        const std::string rest = path.substr(body + 6);  // "Backgrounds/Blue"
        const auto slash = rest.find('/');
        if (slash == std::string::npos || rest.find('/', slash + 1) != std::string::npos) continue;
        const std::string tag = path + "/Price/Text";
        const int price = state["labels"].contains(tag) ? Price(state["labels"][tag].get<std::string>()) : 0;
        items.push_back({path, rest.substr(slash + 1), price});
    }
    return items;
}

// The cheapest theme the gold buys; once none is left, an owned theme chosen. A price tag
// counts gold or wins (a trophy beside it): a theme the wins do not unlock yet answers with an
// alert, which changes nothing, and the next is tried.
void Shop(Round& r) {
    r.game.Do("tapbutton Themes");
    r.game.Do("wait 1");
    // The themes the wins have earned join the owned ones as the shop opens.
    r.before = Observe(r.game, r.dir);
    std::vector<ShopItem> items = ShopItems(r.game.State());
    ASSERT_FALSE(items.empty()) << "the shop lists no theme";
    std::sort(items.begin(), items.end(), [](const ShopItem& a, const ShopItem& b) { return a.price < b.price; });
    for (const ShopItem& item : items) {
        if (item.price <= 0 || item.price > r.before.gold || Has(r.before.owned, item.name)) continue;
        r.game.Do("tapnode " + item.path);
        r.game.Do("wait 1");
        if (GameProgram::OpenPopup(r.game.State()) != "ThemeBuyConfirmation") {
            r.game.Do("key back");
            r.game.Do("wait 1");
            continue;
        }
        // A theme bought is chosen too.
        r.outcome = [b = r.before, price = item.price](const Progress& a) {
            const bool oneMore =
                a.owned.size() == b.owned.size() + 1 &&
                std::all_of(b.owned.begin(), b.owned.end(), [&](const std::string& theme) { return Has(a.owned, theme); });
            return a.gold == b.gold - price && oneMore && a.wins == b.wins && a.recordedWins == b.recordedWins &&
                   a.autoHint == b.autoHint;
        };
        r.Finish("tapbutton Yes", "wait 1", [&](Progress& p) {
            p.gold = r.game.State()["gold"];
            p.selected = {};
        });
        return;
    }
    const auto owned = std::find_if(items.begin(), items.end(), [&](const ShopItem& item) {
        return Has(r.before.owned, item.name) && !Has(r.before.selected, item.name);
    });
    ASSERT_NE(owned, items.end()) << "a theme to choose: " << r.before;
    r.outcome = [b = r.before, name = owned->name](const Progress& a) {
        Progress chose = a;
        chose.selected = b.selected;
        return chose == b && Has(a.selected, name);
    };
    r.Finish("tapnode " + owned->path, "frames 2", [&](Progress& p) {
        p.selected = {};  // the screen shows the choice by a mark, not by name
    });
}

void Setting(Round& r) {
    r.game.Do("tapbutton Settings");
    r.game.Do("wait 1");
    r.outcome = [b = r.before](const Progress& a) {
        Progress switched = b;
        switched.autoHint = !b.autoHint;
        return a == switched;
    };
    r.Finish("tapbutton Automatic hints", "frames 2", [](Progress& p) { p.autoHint = !p.autoHint; });
}

TEST(ProgressKill, AfterAKillAtAnyMomentGoldWinsThemesAndStatisticsAgree) {
    // One series of kills in CI, the same every run; scripts/kill-progress.sh draws many more.
    const unsigned series = static_cast<unsigned>(EnvOr("FREECELL_KILL_SEED", 1));
    SCOPED_TRACE("FREECELL_KILL_SEED=" + std::to_string(series));
    std::mt19937 random(series);
    const int kills = EnvOr("FREECELL_PROGRESS_KILLS", 8);
    TemporaryFolder folder;
    SeedSavedData(folder.Path());
    int day = 0;  // of the wall clock: a gift a day
    auto launch = [&] {
        auto game = std::make_unique<GameProgram>(folder.Path(), random());
        game->Do(Day(day));
        return game;
    };
    std::unique_ptr<GameProgram> game = launch();
    Progress before = Observe(*game, folder.Path());
    for (int kill = 0; kill < kills && !testing::Test::HasFatalFailure(); ++kill) {
        const int kind = kill % 4;
        const char* kinds[] = {"win", "gift", "purchase or choice of a theme", "setting"};
        Round round{random, *game, folder.Path(), before, random() % 2 == 0, std::nullopt, "", nullptr};
        SCOPED_TRACE(std::string("kill ") + std::to_string(kill) + ": " + (round.during ? "during " : "right after ") +
                     kinds[kind] + ", from " + ::testing::PrintToString(before));
        switch (kind) {
            case 0: Win(round); break;
            case 1: Gift(round, ++day); break;
            case 2: Shop(round); break;
            default: Setting(round); break;
        }
        if (testing::Test::HasFatalFailure()) break;
        game = launch();
        const Progress after = Observe(*game, folder.Path());
        EXPECT_EQ(after.wins, after.recordedWins) << "the saved data and the record of games agree";
        if (round.shown) {
            Progress shown = *round.shown;
            // The screen shows a bought theme and a choice, not their names: the outcome checks them.
            shown.owned = after.owned;
            if (shown.selected.empty()) shown.selected = after.selected;
            EXPECT_EQ(after, shown) << "what the screen showed before the kill";
            EXPECT_TRUE(round.outcome(after)) << round.tapped << ": " << after;
        } else
            EXPECT_TRUE(after == round.before || round.outcome(after))
                << "before '" << round.tapped << "' or after it, nothing between: " << after;
        // A gift killed before it was taken stays due: the clock goes back to its day.
        if (kind == 1 && after.gold == before.gold) --day;
        before = after;
    }
}

// A stop after the journal of a win was written and before both files were: the next launch
// has the win in the saved data and in the record of games, and finishes the write.
TEST(ProgressKill, AWinStoppedBetweenItsTwoFilesIsFinishedAtTheNextLaunch) {
    TemporaryFolder folder;
    SeedSavedData(folder.Path());  // the saved data before the win, and no record of games
    GameData won = *GameDataFile::Load(SettingsFile(folder.Path()), BuildForm(), true).record;
    won.goldAmount += 77;
    won.totalWins = 1;
    won.hashOfContents = GameDataFile::Hash(won);
    Statistics record;
    record.Record({"00001", "easy", true, 770, 95.5f, 90, "2027-01-03 20:00"});
    ASSERT_TRUE((ProgressJournal{won, record}.Write(folder.Path())));
    {
        GameProgram game(folder.Path(), 1);
        const json state = game.State();
        EXPECT_EQ(state["gold"], won.goldAmount);
        EXPECT_EQ(state["totalWins"], 1);
        EXPECT_EQ(state["statistics"]["overall"]["won"], 1);
        game.Kill();
    }
    EXPECT_FALSE(fs::exists(ProgressJournal::Path(folder.Path()))) << "the write is finished";
    EXPECT_EQ(GameDataFile::Load(SettingsFile(folder.Path()), BuildForm(), true).record->goldAmount, won.goldAmount);
    EXPECT_EQ(Statistics::Load(folder.Path()).Overall().won, 1);
}

// A first launch killed after the tutorial, and a language chosen and then a kill: neither is
// asked again.
TEST(ProgressKill, TheTutorialSeenAndTheLanguageChosenSurviveAKill) {
    TemporaryFolder folder;
    {
        GameProgram game(folder.Path(), 1);
        game.Do("tapbutton Play");
        game.Do("wait 1");
        ASSERT_EQ(GameProgram::OpenPopup(game.State()), "Tutorial");
        game.Do("key back");
        game.Do("frames 2");
        game.Kill();
    }
    {
        GameProgram game(folder.Path(), 2);
        game.Do("tapbutton Play");
        game.Do("wait 1");
        EXPECT_NE(GameProgram::OpenPopup(game.State()), "Tutorial") << "the tutorial was seen";
    }
    std::string chosen;
    {
        GameProgram game(folder.Path(), 3);
        game.Do("tapbutton Settings");
        game.Do("wait 1");
        game.Do("tapbutton English");
        game.Do("wait 1");
        game.Do("tapbutton German");
        game.Do("frames 2");
        chosen = game.State()["language"];
        ASSERT_NE(chosen, "en");
        game.Kill();
    }
    GameProgram game(folder.Path(), 4);
    EXPECT_EQ(game.State()["language"], chosen);
}

}  // namespace
