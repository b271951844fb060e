// The game's saved data through GDManager on a running engine: what a launch loads, what a
// pause writes, and that no file the player had is ever lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/app/GameDataFile.h"
#include "game/app/MyDef.h"
#include "tests/game/app/save/SampleGameData.h"
#include "tests/support/GameTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Form = GameDataFile::Form;
using Outcome = GameDataFile::Loaded::Outcome;

Form BuildForm() { return MyDef::saveDataToJson() ? Form::Json : Form::Binary; }

std::optional<std::vector<std::uint8_t>> Contents(const fs::path& file) { return engine::Files::ReadAll(file); }

class GDManagerSave : public GameTestFixture {
protected:
    GDManager& Data() const { return *GDManager::Instance(); }
    fs::path SaveFile() const { return Data().SaveDataFileName(); }
    // What a launch would accept from the file.
    GameDataFile::Loaded Loaded() const { return GameDataFile::Load(SaveFile(), BuildForm(), true); }
};

TEST_F(GDManagerSave, AFirstLaunchStartsFromTheDefaultsAndWritesNothing) {
    Tick(10);
    const GDManager& data = Data();
    EXPECT_EQ(data.goldAmount, 0);
    EXPECT_EQ(data.totalWins, 0);
    EXPECT_EQ(data.bestScore, 0);
    EXPECT_EQ(data.SfxVolume(), 1.0f);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_EQ(data.musicVolume, 0.35f);
    EXPECT_TRUE(data.autoHintEnabled && data.autoCompleteEnabled && data.tapToMoveEnabled);
    EXPECT_EQ(data.currentLanguage, SystemLanguage::English);
    EXPECT_FALSE(data.tutorialShown);
    EXPECT_EQ(data.lastDailyGiftDateString, std::nullopt);
    EXPECT_EQ(data.appBuildVersion, "-");
    EXPECT_EQ(data.selectedTheme_Background, "Green");
    EXPECT_EQ(data.selectedTheme_Cards, "Classic");
    EXPECT_EQ(data.unlockedThemes_Backgrounds, (std::vector<std::string>{"Green", "Slate"}));
    EXPECT_EQ(data.unlockedThemes_Cards, (std::vector<std::string>{"Classic", "Modern"}));
    EXPECT_TRUE(fs::is_empty(dataDir));
}

TEST_F(GDManagerSave, EveryPauseWritesTheSameFileForTheSameValuesAndResumingWritesNothing) {
    Data().goldAmount = 70;
    Data().OnApplicationPause(true);
    const auto first = Contents(SaveFile());
    ASSERT_TRUE(first);
    fs::remove(SaveFile());
    Data().OnApplicationPause(false);
    EXPECT_FALSE(fs::exists(SaveFile()));
    Advance(2.0f);
    Data().OnApplicationPause(true);
    EXPECT_EQ(Contents(SaveFile()), first);
    ASSERT_EQ(Loaded().outcome, Outcome::Accepted);
    EXPECT_EQ(Loaded().record->goldAmount, 70);
}

// The mirrored fields, set from a record.
void SetMirrored(GDManager& data, const GameData& record) {
    data.appBuildVersion = record.appBuildVersion;
    data.SetSfxVolume(record.sfxVolume);
    data.musicVolume = record.musicVolume;
    data.playerName = record.ldb_playerName;
    data.secretCode = record.ldb_secretCode;
    data.bestScore = record.bestScore;
    data.totalWins = record.totalWins;
    data.goldAmount = record.goldAmount;
    data.autoHintEnabled = record.autoHintEnabled;
    data.autoCompleteEnabled = record.autoCompleteEnabled;
    data.tapToMoveEnabled = record.tapToMoveEnabled;
    data.currentLanguage = record.currentLanguage;
    data.tutorialShown = record.tutorialShown;
    data.lastDailyGiftDateString = record.lastDailyGiftDateString;
    data.selectedTheme_Background = record.selectedTheme_Background;
    data.selectedTheme_Cards = record.selectedTheme_Cards;
    data.unlockedThemes_Backgrounds = record.unlockedThemes_Backgrounds;
    data.unlockedThemes_Cards = record.unlockedThemes_Cards;
}

TEST_F(GDManagerSave, EveryValueAndAnUnknownThemeSurviveALoadAndASave) {
    GameData played = SampleGameData();
    played.sfxVolume = 0.25f;
    played.lastDailyGiftDateString = "2024-06-01";
    // Names of themes this build no longer has are the player's all the same.
    played.selectedTheme_Background = "Retired Felt";
    played.unlockedThemes_Backgrounds = {"Green", "Retired Felt"};
    SetMirrored(Data(), played);
    Data().SaveData();
    ASSERT_EQ(Loaded().outcome, Outcome::Accepted);
    played.hashOfContents = GameDataFile::Hash(played);
    EXPECT_EQ(*Loaded().record, played);
    const auto saved = Contents(SaveFile());

    SetMirrored(Data(), GameData::WithoutThemes());
    Data().LoadData();
    EXPECT_EQ(Data().SfxVolume(), 0.25f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.25f);
    EXPECT_EQ(Data().selectedTheme_Background, "Retired Felt");
    Data().SaveData();
    EXPECT_EQ(Contents(SaveFile()), saved);
}

// A development build keeps its file as JSON and takes it whatever its hash; a release build
// keeps it in the binary form and checks the hash. Neither reads the other's file.
TEST_F(GDManagerSave, TheBuildReadsAndWritesOnlyItsOwnForm) {
    const bool development = engine::Device::IsDevelopmentBuild();
    const fs::path own = dataDir / (development ? "Settings.json" : "Settings.dat");
    const fs::path other = dataDir / (development ? "Settings.dat" : "Settings.json");
    const Form otherForm = development ? Form::Binary : Form::Json;
    EXPECT_EQ(SaveFile(), own);

    GameData valid = SampleGameData();
    valid.hashOfContents = GameDataFile::Hash(valid);
    ASSERT_TRUE(GameDataFile::WriteFile(other, valid, otherForm));
    const auto otherFile = Contents(other);
    Data().LoadData();
    EXPECT_EQ(Data().goldAmount, 0);

    GameData badHash = SampleGameData();
    badHash.hashOfContents = std::string(40, '0');
    ASSERT_TRUE(GameDataFile::WriteFile(own, badHash, BuildForm()));
    Data().LoadData();
    EXPECT_EQ(Data().goldAmount, development ? badHash.goldAmount : 0);

    Data().SaveData();
    EXPECT_EQ(Loaded().outcome, Outcome::Accepted);
    EXPECT_EQ(Contents(other), otherFile);
}

// Starting afresh is what the player sees of a refused file; the file itself is moved aside
// at the first save, never overwritten, so its progress can still be recovered.
TEST_F(GDManagerSave, ARefusedFileIsKeptAsideAtTheFirstSave) {
    const fs::path aside = SaveFile().string() + ".unreadable";
    const std::string refused = "not a saved game";
    const std::vector<std::uint8_t> refusedBytes(refused.begin(), refused.end());
    ASSERT_TRUE(engine::Files::WriteAtomically(SaveFile(), refused));
    Data().goldAmount = 5;
    std::vector<std::string> log;
    const auto previousSink = engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    Data().LoadData();
    engine::Log::SetSink(previousSink);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("refused"), std::string::npos) << log[0];
    EXPECT_EQ(Data().goldAmount, 0);
    EXPECT_EQ(Contents(SaveFile()), refusedBytes);

    Data().goldAmount = 30;
    Data().SaveData();
    Data().SaveData();  // replaces the first save: only the refused file is kept aside
    ASSERT_EQ(Loaded().outcome, Outcome::Accepted);
    EXPECT_EQ(Loaded().record->goldAmount, 30);
    EXPECT_EQ(Contents(aside), refusedBytes);
    EXPECT_FALSE(fs::exists(aside.string() + "-2"));
}

// A file whose hash holds but whose values no game gives (edited and rehashed, or written
// by a faulty build) is refused like a damaged one and kept aside; the largest values that
// are in range load as they are.
TEST_F(GDManagerSave, ValuesOutOfRangeAreRefusedAndTheFileKeptAside) {
    const struct {
        const char* what;
        void (*spoil)(GameData&);
    } cases[] = {
        {"gold below 0", [](GameData& d) { d.goldAmount = -5; }},
        {"wins below 0", [](GameData& d) { d.totalWins = std::numeric_limits<std::int32_t>::min(); }},
        {"best score below 0", [](GameData& d) { d.bestScore = -1; }},
        {"sound above full", [](GameData& d) { d.sfxVolume = 1.5f; }},
        {"music below silence", [](GameData& d) { d.musicVolume = -0.25f; }},
    };
    const fs::path aside = SaveFile().string() + ".unreadable";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameData record = SampleGameData();
        c.spoil(record);
        record.hashOfContents = GameDataFile::Hash(record);
        ASSERT_TRUE(GameDataFile::WriteFile(SaveFile(), record, BuildForm()));
        Data().LoadData();
        EXPECT_EQ(Data().goldAmount, 0) << "the defaults";
        EXPECT_EQ(Data().totalWins, 0);
        Data().SaveData();
        EXPECT_TRUE(fs::exists(aside)) << "the refused file is kept";
        fs::remove(aside);
    }

    GameData largest = SampleGameData();
    largest.goldAmount = largest.totalWins = largest.bestScore = std::numeric_limits<std::int32_t>::max();
    largest.hashOfContents = GameDataFile::Hash(largest);
    ASSERT_TRUE(GameDataFile::WriteFile(SaveFile(), largest, BuildForm()));
    Data().LoadData();
    EXPECT_EQ(Data().goldAmount, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Data().totalWins, std::numeric_limits<std::int32_t>::max());
}

// A folder where the file belongs blocks every save; it may hold anything, so it is moved
// aside like a refused file, whole, and the save goes through.
TEST_F(GDManagerSave, AFolderInTheFilesPlaceIsKeptAsideWholeAndTheSaveGoesThrough) {
    fs::create_directories(SaveFile() / "inside");
    ASSERT_TRUE(engine::Files::WriteAtomically(SaveFile() / "inside" / "keep", std::string("mine")));
    Data().goldAmount = 12;
    Data().SaveData();
    ASSERT_EQ(Loaded().outcome, Outcome::Accepted);
    EXPECT_EQ(Loaded().record->goldAmount, 12);
    const fs::path aside = SaveFile().string() + ".unreadable";
    EXPECT_EQ(Contents(aside / "inside" / "keep"), std::vector<std::uint8_t>({'m', 'i', 'n', 'e'}));
}

// Standard error as a file while `write` runs.
std::string StandardErrorOf(const std::function<void()>& write) {
    const fs::path file = fs::temp_directory_path() / ("stderr-" + std::to_string(getpid()));
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
    write();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    const auto bytes = engine::Files::ReadAll(file);
    fs::remove(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

// The developer's log is off in shipped builds; a player's progress is never lost unheard.
TEST_F(GDManagerSave, AFailedSaveIsToldOnStandardErrorWithTheLogOffAndTheNextSaveTriesAgain) {
    const fs::path notAFolder = dataDir / "not-a-folder";
    ASSERT_TRUE(engine::Files::WriteAtomically(notAFolder, std::string("a file")));
    engine::Files::SetPersistentDataPath(notAFolder);
    const bool wasEnabled = engine::Log::Enabled();
    engine::Log::SetEnabled(false);
    const std::string told = StandardErrorOf([&] { Data().SaveData(); });
    engine::Log::SetEnabled(wasEnabled);
    EXPECT_NE(told.find("progress NOT saved"), std::string::npos) << told;
    EXPECT_NE(told.find(notAFolder.string()), std::string::npos) << "says where: " << told;

    engine::Files::SetPersistentDataPath(dataDir);
    Data().goldAmount = 8;
    Data().SaveData();
    ASSERT_EQ(Loaded().outcome, Outcome::Accepted);
    EXPECT_EQ(Loaded().record->goldAmount, 8);
}

// A change is on disk by the end of its frame, with no pause or quit; a write that failed is
// said once and tried again at the next change, not at every frame.
TEST_F(GDManagerSave, AChangeIsWrittenByTheEndOfItsFrameAndAFailedWriteIsTriedAtTheNextChange) {
    Data().goldAmount = 40;
    Tick(1);
    ASSERT_EQ(Loaded().outcome, Outcome::Accepted);
    EXPECT_EQ(Loaded().record->goldAmount, 40);

    const fs::path notAFolder = dataDir / "not-a-folder";
    ASSERT_TRUE(engine::Files::WriteAtomically(notAFolder, std::string("a file")));
    engine::Files::SetPersistentDataPath(notAFolder);
    std::vector<std::string> said;
    const auto previousSink = engine::Log::SetSink([&](engine::Log::Level, std::string_view line) {
        if (line.starts_with("FreeCell: progress NOT saved")) said.emplace_back(line);
    });
    Data().goldAmount = 41;
    Tick(5);
    Data().goldAmount = 42;
    Tick(5);
    engine::Log::SetSink(previousSink);
    EXPECT_EQ(said.size(), 1u) << "one line for one kind of failure";

    engine::Files::SetPersistentDataPath(dataDir);
    Data().goldAmount = 43;
    Tick(1);
    EXPECT_EQ(Loaded().record->goldAmount, 43);
}

// Kills real saves at random moments, each time checking that the file is whole: the last
// complete save or the one being written, with a hash that matches.
TEST_F(GDManagerSave, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    GDManager& data = Data();
    // A long list makes each save take longer, so more kills land inside one.
    for (int i = 0; i < 2000; ++i) data.unlockedThemes_Cards.push_back("Design " + std::to_string(i));
    data.goldAmount = 0;
    data.SaveData();
    std::mt19937 random(20240601);
    // How far a kill may spin into a save: grown while kills land before the save completes,
    // shrunk while they land after, so that they fall on every part of one without a clock.
    std::uint32_t reach = 1000000;
    int keptTheOldFile = 0, latest = 0;
    for (int round = 0; round < 100; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(started[0]);
            for (int gold = latest + 1;; ++gold) {
                (void)!write(started[1], &gold, sizeof gold);  // this save begins
                data.goldAmount = gold;
                data.SaveData();
            }
        }
        close(started[1]);
        // Into the first, second or third save, then a random while more.
        int begun = 0;
        bool heard = true;
        for (int saves = std::uniform_int_distribution<int>(1, 3)(random); saves > 0; --saves)
            heard = heard && read(started[0], &begun, sizeof begun) == ssize_t(sizeof begun);
        volatile std::uint32_t spin = std::uniform_int_distribution<std::uint32_t>(0, reach)(random);
        while (spin > 0) spin = spin - 1;
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(started[0]);
        ASSERT_TRUE(heard);

        const GameDataFile::Loaded loaded = Loaded();
        ASSERT_TRUE(loaded.record) << loaded.error << " after kill " << round;
        ASSERT_GE(loaded.record->goldAmount, begun - 1) << "a save that had completed was lost";
        ASSERT_EQ(loaded.record->unlockedThemes_Cards, data.unlockedThemes_Cards);
        const bool keptOld = loaded.record->goldAmount == begun - 1;
        keptTheOldFile += keptOld;
        reach = keptOld ? reach / 2 * 3 : std::max<std::uint32_t>(reach / 3 * 2, 1000);
        latest = loaded.record->goldAmount;
    }
    RecordProperty("killsThatKeptTheOldFile", keptTheOldFile);
    RecordProperty("killsAfterTheSaveCompleted", 100 - keptTheOldFile);
    RecordProperty("savesCompleted", latest);
}

}  // namespace
