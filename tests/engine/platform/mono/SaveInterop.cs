// The .NET side of the saved-data interop tests, built as FreeCell.exe so that its library
// name is the game's.
//   FreeCell.exe write FILE   writes the reference record with .NET's BinaryFormatter
//   FreeCell.exe dump FILE    reads a record with it and prints every member, one a line
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class GDManager
{
    [Serializable]
    public class GameData
    {
        public string appBuildVersion;
        public float sfxVolume;
        public float musicVolume;
        public string ldb_playerName;
        public string ldb_secretCode;
        public string hashOfContents;
        public int bestScore;
        public int totalWins;
        public int goldAmount;
        public bool autoHintEnabled;
        public bool autoCompleteEnabled;
        public bool tapToMoveEnabled;
        public Engine.SystemLanguage currentLanguage;
        public bool tutorialShown;
        public string lastDailyGiftDateString;
        public string selectedTheme_Background;
        public string selectedTheme_Cards;
        public List<string> unlockedThemes_Backgrounds;
        public List<string> unlockedThemes_Cards;
    }

    // Keep in step with the C++ fixture of the tests.
    static GameData Reference()
    {
        // Built at run time so that only the strings meant to be shared are one object.
        string greenFelt = new StringBuilder("Green ").Append("Felt").ToString();
        string classic = new StringBuilder("Клас").Append("сика").ToString();
        var data = new GameData();
        data.appBuildVersion = "2.4.1";
        data.sfxVolume = 0.8f;
        data.musicVolume = 0.35f;
        data.ldb_playerName = "Zoë Ærøskøbing 🂡";
        data.ldb_secretCode = "Ωmega-42";
        data.hashOfContents = "";
        data.bestScore = 1234;
        data.totalWins = 56;
        data.goldAmount = int.MaxValue;
        data.autoHintEnabled = true;
        data.autoCompleteEnabled = false;
        data.tapToMoveEnabled = true;
        data.currentLanguage = Engine.SystemLanguage.Russian;
        data.tutorialShown = true;
        data.lastDailyGiftDateString = null;
        data.selectedTheme_Background = greenFelt;
        data.selectedTheme_Cards = classic;
        data.unlockedThemes_Backgrounds = new List<string>(8) { greenFelt, "Blue", "Рубин" };
        data.unlockedThemes_Cards = new List<string> { classic, "Neon" };
        return data;
    }

    static string Text(string s)
    {
        return s == null ? "null" : "\"" + s + "\"";
    }

    static string List(List<string> list)
    {
        if (list == null) return "null";
        var version = typeof(List<string>).GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance);
        var items = new List<string>();
        foreach (var s in list) items.Add(Text(s));
        return "[" + string.Join(", ", items) + "] capacity " + list.Capacity + " version " + version.GetValue(list);
    }

    static void Dump(GameData d)
    {
        var inv = CultureInfo.InvariantCulture;
        Console.WriteLine("appBuildVersion " + Text(d.appBuildVersion));
        Console.WriteLine("sfxVolume " + d.sfxVolume.ToString("R", inv));
        Console.WriteLine("musicVolume " + d.musicVolume.ToString("R", inv));
        Console.WriteLine("ldb_playerName " + Text(d.ldb_playerName));
        Console.WriteLine("ldb_secretCode " + Text(d.ldb_secretCode));
        Console.WriteLine("hashOfContents " + Text(d.hashOfContents));
        Console.WriteLine("bestScore " + d.bestScore);
        Console.WriteLine("totalWins " + d.totalWins);
        Console.WriteLine("goldAmount " + d.goldAmount);
        Console.WriteLine("autoHintEnabled " + d.autoHintEnabled);
        Console.WriteLine("autoCompleteEnabled " + d.autoCompleteEnabled);
        Console.WriteLine("tapToMoveEnabled " + d.tapToMoveEnabled);
        Console.WriteLine("currentLanguage " + d.currentLanguage + " " + (int)d.currentLanguage);
        Console.WriteLine("tutorialShown " + d.tutorialShown);
        Console.WriteLine("lastDailyGiftDateString " + Text(d.lastDailyGiftDateString));
        Console.WriteLine("selectedTheme_Background " + Text(d.selectedTheme_Background));
        Console.WriteLine("selectedTheme_Cards " + Text(d.selectedTheme_Cards));
        Console.WriteLine("unlockedThemes_Backgrounds " + List(d.unlockedThemes_Backgrounds));
        Console.WriteLine("unlockedThemes_Cards " + List(d.unlockedThemes_Cards));
        bool backgroundShared = d.unlockedThemes_Backgrounds != null && d.unlockedThemes_Backgrounds.Count > 0
            && ReferenceEquals(d.selectedTheme_Background, d.unlockedThemes_Backgrounds[0]);
        Console.WriteLine("selected background is the list's first " + backgroundShared);
    }

    public static int Main(string[] args)
    {
        Console.OutputEncoding = new UTF8Encoding(false);
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: FreeCell.exe write|dump FILE");
            return 2;
        }
        var formatter = new BinaryFormatter();
        try {
            if (args[0] == "write") {
                using (var stream = File.Create(args[1])) formatter.Serialize(stream, Reference());
            } else {
                using (var stream = File.OpenRead(args[1])) Dump((GameData)formatter.Deserialize(stream));
            }
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
        return 0;
    }
}
