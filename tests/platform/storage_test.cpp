#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/stored_json.h"
#include "support/strange_files.h"
#include "support/temp_folder.h"

namespace zorvas::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
  const TempFolder folder;
  ASSERT_TRUE(ReplaceFile(folder / "save", "old"));
  for (const WriteStep step : {WriteStep::kWrite, WriteStep::kFlush, WriteStep::kRename}) {
    const WriteFault fault(step);
    EXPECT_FALSE(ReplaceFile(folder / "save", "new"));
    EXPECT_EQ(ReadFile(folder / "save").bytes, "old");
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("save"));
  }
}

// Whatever a crash or a hostile disk left at the draft's name, the next write goes through and reaches
// nothing outside; what is set aside never replaces something already there, a dangling link included.
TEST(Files, ANameInTheWayOfTheDraftIsSetAsideAndNothingIsRenamedOver) {
  for (const char* kind : kStrangeThings) {
    SCOPED_TRACE(kind);
    const TempFolder folder;
    PutStrangeThing(kind, folder / "save.new");
    std::filesystem::create_symlink(folder / "gone", folder / "save.new.damaged");
    EXPECT_TRUE(ReplaceFile(folder / "save", "new"));
    EXPECT_EQ(ReadFile(folder / "save").bytes, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "save.new.damaged"));
    EXPECT_FALSE(PathExists(folder / "gone"));
  }
}

TEST(Files, TellMissingUnreadableAndStrangeApart) {
  using enum FileContents::Status;
  const TempFolder folder;
  EXPECT_TRUE(ReadFile(folder / "absent").Missing());
  for (const char* kind : kStrangeThings) {
    PutStrangeThing(kind, folder / kind);
    EXPECT_TRUE(ReadFile(folder / kind, kLargestStoredFile).Strange()) << kind;
  }
  EXPECT_EQ(ReadFile(folder / "folder").status, kNotAFile);
  EXPECT_EQ(ReadFile(folder / "huge", 1000).status, kTooLarge);

  ReplaceFile(folder / "four", "four");
  EXPECT_EQ(ReadFile(folder / "four", 3).status, kTooLarge);
  EXPECT_EQ(ReadFile(folder / "four", 4).bytes, "four");
  const ReadFault denied([](const std::string& path) { return path.ends_with("four"); });
  EXPECT_EQ(ReadFile(folder / "four").status, kUnreadable);
}

TEST(StoredJson, OneBadValueCostsOnlyItself) {
  const std::pair<std::string, nlohmann::json> cases[] = {
      {"{\"a\":\"x\xFFy\xC3\",\"b\":1}", {{"a", "x\uFFFDy\uFFFD"}, {"b", 1}}},
      {"{\"\xED\xA0\x80\":1,\"b\":\"\xF4\x90\x80\x80\"}",
       {{"\uFFFD\uFFFD\uFFFD", 1}, {"b", "\uFFFD\uFFFD\uFFFD\uFFFD"}}},
      {R"({"a":NaN,"b":[Infinity,-Infinity,+NaN],"c":2})",
       {{"a", nullptr}, {"b", {nullptr, nullptr, nullptr}}, {"c", 2}}},
      {R"({"a":1e999,"b":-1e999,"c":1.5e-3})", {{"a", 1e300}, {"b", -1e300}, {"c", 1.5e-3}}},
      {R"({"NaN":"Infinity 1e999","e":"\"NaN"})", {{"NaN", "Infinity 1e999"}, {"e", "\"NaN"}}},
      {"{\"\u00e9t\u00e9\":\"\xC3\xA9t\xC3\xA9\"}", {{"\u00e9t\u00e9", "\u00e9t\u00e9"}}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseStoredJson(text, "test"), expected) << text;
  for (const char* broken : {R"({"a":)", "{\"a\xFF\":1", "{\xFF}", "NaN"})
    EXPECT_FALSE(ParseStoredJson(broken, "test").is_object()) << broken;
}

// Far deeper than any file of the game's, nesting reads as damage; brackets inside a text do not count.
TEST(StoredJson, NestingDeeperThanAnyFileDoesNotParse) {
  const auto nested = [](int depth, char open, char close) {
    return "{\"a\":" + std::string(depth, open) + std::string(depth, close) + "}";
  };
  for (const std::string& deep : {nested(100'000, '[', ']'), nested(1'000, '[', ']'),
                                  "{\"a\":" + std::string(100'000, '[') + "\"]\"" + "}"}) {
    EXPECT_FALSE(ParseStoredJson(deep, "test").is_object()) << deep.size();
  }
  std::string braces;
  for (int depth = 0; depth < 100; ++depth) braces += R"({"b":)";
  braces += "1" + std::string(100, '}');
  for (const std::string& shallow : {nested(100, '[', ']'), "{\"a\":" + braces + "}",
                                     "{\"a\":\"" + std::string(100'000, '[') + "\\\"{\"}"}) {
    EXPECT_TRUE(ParseStoredJson(shallow, "test").is_object()) << shallow.substr(0, 40);
  }
}

TEST(Files, DeletingAFolderDoesNotFollowLinks) {
  const TempFolder folder;
  ReplaceFile(folder / "outside/precious", "x");
  CreateFolders(folder / "doomed");
  std::filesystem::create_directory_symlink(folder / "outside", folder / "doomed/link");
  std::filesystem::create_directory_symlink(folder / "outside", folder / "link");
  EXPECT_TRUE(DeleteFolder(folder / "doomed"));
  EXPECT_TRUE(DeleteFolder(folder / "link/"));
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("outside/precious"));
}

TEST(SettingsStore, KeepsValuesAndTheirTypesAcrossRuns) {
  const TempFolder folder;
  {
    SettingsStore settings(folder / "settings.json");
    settings.SetInt("number", -7);
    settings.SetString("text", "12");
    settings.SetString("gone", "x");
    settings.DeleteKey("gone");
    const WriteFault fault(WriteStep::kFlush);
    EXPECT_FALSE(settings.Save());
  }
  const SettingsStore settings(folder / "settings.json");
  EXPECT_EQ(settings.GetInt("number"), -7);
  EXPECT_EQ(settings.GetString("text"), "12");
  EXPECT_EQ(settings.GetInt("text", 3), 3);
  EXPECT_FALSE(settings.HasKey("gone"));
}

TEST(SettingsStore, EveryDamagedFileIsKeptUnderItsOwnName) {
  const TempFolder folder;
  for (const char* damaged : {R"({"a": 1)", "[]", ""}) {
    ReplaceFile(folder / "s", damaged);
    SettingsStore settings(folder / "s");
    EXPECT_FALSE(settings.HasKey("a"));
    settings.SetInt("fresh", 1);
  }
  EXPECT_THAT(ListFiles(folder.Path()),
              ElementsAre("s", "s.damaged", "s.damaged-2", "s.damaged-3", "s.last-good"));
  EXPECT_EQ(ReadFile(folder / "s.damaged").bytes, R"({"a": 1)");
}

TEST(SettingsStore, ADamagedFileCostsOnlyWhatChangedSinceTheLastGoodCopy) {
  const TempFolder folder;
  const std::string file = folder / "settings.json";
  const auto damage = [&](const std::string& kind) {
    if (kind == "truncated") ReplaceFile(file, ReadFile(file).bytes.substr(0, 9));
    if (kind == "bad byte") ReplaceFile(file, "\xFF" + ReadFile(file).bytes);
    if (kind != "truncated" && kind != "bad byte") PutStrangeThing(kind, file);
  };
  for (const std::string kind : {"truncated", "bad byte", "folder", "pipe", "device", "huge"}) {
    SCOPED_TRACE(kind);
    std::filesystem::remove_all(folder.Path());
    CreateFolders(folder.Path());
    {
      SettingsStore settings(file);
      settings.SetInt("saved", 1);
    }
    {
      SettingsStore settings(file);
      settings.SetInt("saved", 2);
      settings.SetInt("lost", 3);
      const WriteFault fault([](WriteStep, const std::string& path) { return path.ends_with("last-good"); });
      EXPECT_TRUE(settings.Save());  // the copy stays at "saved": 1
    }
    damage(kind);
    {
      const SettingsStore settings(file);
      EXPECT_EQ(settings.GetInt("saved"), 1);
      EXPECT_FALSE(settings.HasKey("lost"));
    }
    EXPECT_TRUE(PathExists(file + ".damaged"));
    EXPECT_EQ(SettingsStore(file).GetInt("saved"), 1) << "the copy was not put back in place";
  }
}

TEST(SettingsStore, BadBytesInATextCostNothingElse) {
  const TempFolder folder;
  ReplaceFile(folder / "s", "{\"lang\": \"Hindi\", \"note\xFF\": \"\xC3\", \"volume\": NaN, \"ChefId\": 2}");
  const SettingsStore settings(folder / "s");
  EXPECT_EQ(settings.GetString("lang"), "Hindi");
  EXPECT_EQ(settings.GetInt("ChefId"), 2);
  EXPECT_FALSE(settings.HasKey("volume"));
  EXPECT_FALSE(PathExists(folder / "s.damaged"));
}

// What a mend would make of it, a value of nonsense or a key under a name of nonsense, the copy still holds.
TEST(SettingsStore, BadBytesBesideAWholeCopyCostNothing) {
  const TempFolder folder;
  const std::string file = folder / "s";
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"\"Hindi\"",
                                                                                  "\"Hi\xFF"
                                                                                  "di\""},
                                                                                 {"\"lang\"", "\"la\xFFg\""},
                                                                                 {"2", "NaN"}}) {
    SCOPED_TRACE(to);
    std::filesystem::remove_all(folder.Path());
    CreateFolders(folder.Path());
    {
      SettingsStore settings(file);
      settings.SetString("lang", "Hindi");
      settings.SetInt("ChefId", 2);
    }
    const std::string whole = ReadFile(file).bytes;
    std::string damaged = whole;
    damaged.replace(damaged.find(from), from.size(), to);
    ReplaceFile(file, damaged);
    {
      const SettingsStore settings(file);
      EXPECT_EQ(settings.GetString("lang"), "Hindi");
      EXPECT_EQ(settings.GetInt("ChefId"), 2);
    }
    EXPECT_EQ(ReadFile(file).bytes, whole);
    EXPECT_EQ(ReadFile(file + ".last-good").bytes, whole);
    EXPECT_EQ(ReadFile(file + ".damaged").bytes, damaged);
  }
}

TEST(SettingsStore, AFileThatMayNotBeReadIsLeftAloneAndStopsTheGame) {
  const TempFolder folder;
  ReplaceFile(folder / "s", R"({"a": 1})");
  {
    const ReadFault denied([](const std::string& path) { return path.ends_with("/s"); });
    EXPECT_THAT([&] { SettingsStore settings(folder / "s"); },
                ThrowsMessage<UnreadableFile>(HasSubstr("cannot read " + folder / "s")));
  }
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("s"));
  EXPECT_EQ(ReadFile(folder / "s").bytes, R"({"a": 1})");
}

TEST(SettingsStore, OneMalformedValueCostsOnlyItself) {
  const TempFolder folder;
  for (const std::string value : {"true", "1.5", "{}", "2147483648", "18446744073709551615"}) {
    ReplaceFile(folder / "s", R"({"a": )" + value + R"(, "b": 1})");
    const SettingsStore settings(folder / "s");
    EXPECT_FALSE(settings.HasKey("a")) << value;
    EXPECT_EQ(settings.GetInt("b"), 1) << value;
  }
}

TEST(DataFolder, AdmitsOneGameAtATimeAndMustBeWritable) {
  const TempFolder folder;
  {
    const DataFolder first(folder.Path());
    EXPECT_THAT([&] { DataFolder second(folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  // Kept, since another start may have it open.
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "lock"));
  const TempFolder linked;
  std::filesystem::create_symlink(folder / "elsewhere", linked / "lock");
  EXPECT_THAT([&] { DataFolder through(linked.Path()); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
  EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
  EXPECT_THAT([&] { DataFolder below(folder / "lock/data"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

TEST(DataFolder, ComesOnlyFromAbsoluteFolders) {
  const TempFolder folder;
  const auto saved = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
  const std::string home = saved("HOME");
  const std::string xdg = saved("XDG_DATA_HOME");
  const std::string relative = "relative/home";
  const std::pair<std::string, std::string> refused[] = {{"", relative}, {relative, relative}, {"", ""}};
  for (const auto& [dataHome, homeFolder] : refused) {
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("HOME", homeFolder.c_str(), 1);
    EXPECT_THAT([] { DataFolder data(""); }, ThrowsMessage<std::runtime_error>(HasSubstr("--data-dir")))
        << dataHome << " " << homeFolder;
  }
  EXPECT_FALSE(std::filesystem::exists(relative));
  setenv("HOME", folder.Path().c_str(), 1);
  EXPECT_EQ(DataFolder("").Path(), folder / ".local/share/dorvana-zorvas");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

TEST(Configuration, AnOverlayChangesOnlyWhatItNamesAndBadOnesSayWhy) {
  const TempFolder folder;
  const HostOptions options{
      .dataDir = folder / "data", .configFile = folder / "config.json", .headless = true};
  EXPECT_THAT([&] { Host host(options); }, ThrowsMessage<std::runtime_error>(HasSubstr("no such file")));

  PutStrangeThing("huge", folder / "huge.json");
  PutStrangeThing("pipe", folder / "pipe.json");
  const std::pair<std::string, const char*> refused[] = {
      {"{", "it stops parsing at line 1, column 2"},
      // Columns count characters, as an editor does, and not the mark of UTF-8 before the text.
      {"\xEF\xBB\xBF{", "it stops parsing at line 1, column 2"},
      {"{\"Zoe\": 1,\n\"a\": tru }", "it stops parsing at line 2, column 9"},
      {"{\"Zoë ✓\": 1,\n\"ë ✓\": tru }", "it stops parsing at line 2, column 11"},
      {"{\n  \"servers\": {\n    \"web\": tru }}", "it stops parsing at line 3, column 15"},
      {R"({"servers":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
       "nested deeper than any configuration could be"},
      {"[{}]", "holds a JSON array, where an object belongs"},
      {R"({"environment": 7})", "/environment must be 0 (sandbox) or 1 (production), not 7"},
      {R"({"environment": -1})", "not -1"},
      {R"({"server": {}})", "unknown key /server"},
      {R"({"servers": {"web": 3}})", "/servers/web must be of type string"},
      {R"({"servers": {"web": "http://127.0.0.1"}})", "ends in /"},
      // A "/" in a user part ends it, so that what was meant as a password is read as the host and path.
      {R"({"servers": {"web": "http://u:Ab/Cd7e@127.0.0.1:9/"}})", "/servers/web must be empty, or"},
      {R"({"servers": {"web": "http://u:Ab:Cd/7e@127.0.0.1:9/"}})", "/servers/web must be empty, or"},
      {R"({"servers": {"web": "https://[::1/"}})", "/servers/web must be empty, or"},
      {R"({"servers": {"web": "http://:9/"}})", "/servers/web must be empty, or"},
      {R"({"servers": {"backend": [""]}})", "must have 2 entries"},
  };
  for (const auto& [overlay, message] : refused) {
    ReplaceFile(options.configFile, overlay);
    EXPECT_THAT([&] { Host host(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
  for (const auto& [config, message] : {std::pair{"/dev/zero", "not a regular file"},
                                        {"pipe.json", "not a regular file"},
                                        {"huge.json", "larger than any configuration"}}) {
    HostOptions strange = options;
    strange.configFile = std::string(config).starts_with('/') ? config : folder / config;
    EXPECT_THAT([&] { Host host(strange); },
                ThrowsMessage<std::runtime_error>(HasSubstr(strange.configFile + ": " + message)));
  }

  for (const char* address : {"http://u:p@ss@host/", "https://user:pa%40ss@[::1]:8080/", "http://host:/",
                              "http://token@127.0.0.1/path@x/"}) {
    ReplaceFile(options.configFile, fmt::format(R"({{"servers": {{"web": "{}"}}}})", address));
    const Host host(options);
    EXPECT_EQ(Config().Text("/servers/web"), address);
  }
  ReplaceFile(options.configFile, R"({"servers": {"web": "http://127.0.0.1:9/"}})");
  const Host host(options);
  EXPECT_EQ(Config().Text("/servers/web"), "http://127.0.0.1:9/");
  EXPECT_EQ(Config().Text("/servers/backend/1"), "");
}

TEST(Log, StaysWithinItsCap) {
  const TempFolder folder;
  const LogFile log(folder / "log", false);
  for (int line = 0; line < 12'000; ++line) Log("{}", std::string(1000, 'x'));
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("log", "log.old"));
  EXPECT_LT(ReadFile(folder / "log").bytes.size() + ReadFile(folder / "log.old").bytes.size(), 10u << 20);
}

TEST(Log, MovesAsideWhatIsNoFileAndNeverWaitsForAReader) {
  const TempFolder folder;
  for (const char* kind : {"pipe", "device", "socket"}) {
    PutStrangeThing(kind, folder / kind);
    {
      const LogFile log(folder / kind, false);
      Log("after the {}", kind);
    }
    EXPECT_THAT(ReadFile(folder / kind).bytes, HasSubstr(std::string("after the ") + kind));
    EXPECT_TRUE(PathExists(folder / kind + ".damaged")) << kind;
  }
}

TEST(Log, MasksEverySecretWhereverItStands) {
  const TempFolder folder;
  const LogFile log(folder / "log", false);
  for (const char* secret : {"abcd", "cdef", ""}) RegisterSecret(secret);
  const std::string longLine = std::string((32 << 10) - 2, 'x') + "abcd";
  const std::pair<std::string, std::string> lines[] = {
      {"abcd", "***"},
      {"{abcd}xabcdx", "{***}x***x"},
      {"abcdef abcabcd", "*** abc***"},  // overlapping secrets leave no piece of either
      {"ab cd", "ab cd"},
      {longLine, std::string((32 << 10) - 2, 'x') + "***"},  // the cap does not cut a secret in two
  };
  for (const auto& line : lines) Log("{}", line.first);
  std::istringstream written(ReadFile(folder / "log").bytes);
  for (const auto& line : lines) {
    std::string entry;
    std::getline(written, entry);
    EXPECT_EQ(entry.substr(entry.find(' ', entry.find(' ') + 1) + 1), line.second)
        << line.first.substr(0, 20);
  }
}

// The text of each entry of a log, without its time.
std::vector<std::string> Entries(const std::string& log) {
  std::istringstream written(log);
  std::vector<std::string> entries;
  for (std::string entry; std::getline(written, entry);)
    entries.push_back(entry.substr(entry.find(' ', entry.find(' ') + 1) + 1));
  return entries;
}

TEST(Log, MasksASecretInEverySpellingThatTheGameWrites) {
  const TempFolder folder;
  const LogFile log(folder / "log", false);
  for (const char* secret : {"Hq4$Lp9&Ve", "t\tb \"q\\/", "W\u00fc +%\U0001F600", "Kp2 Xr5 Gm8"})
    RegisterSecret(secret);
  const std::string masked[] = {
      "Hq4$Lp9&Ve",
      R"(Hq4$Lp9\u0026Ve)",
      R"(\u0048q4\u0024\u004C\u0070\u0039\u0026\u0056\u0065)",
      R"(Hq4$\u004cp9&Ve)",
      "Hq4%24Lp9%26Ve",
      "%48q4%24%4cp9%26Ve",
      "Hq4%24L%70%39&Ve",
      R"(t\tb \"q\\/)",
      R"(t\tb \"q\\\/)",
      R"(t\u0009b\u0020\u0022q\u005C\u002F)",
      R"(t\u0009b\u0020\u0022q\u005c\u002f)",
      "t%09b+%22q%5C%2F",
      "t%09b%20%22q%5c%2f",
      "t\tb \"q\\/",
      "W\u00fc +%\U0001F600",
      R"(W\u00fc +%\ud83d\ude00)",
      R"(W\u00FC +%\uD83D\uDE00)",
      "W%C3%BC+%2B%25%F0%9F%98%80",
      "W%c3%bc%20%2b%25%f0%9f%98%80",
      // Escaped once more, as where a server quotes an escaped text in another one, each character of an
      // escape written in any way.
      R"(Hq4$Lp9\\u0026Ve)",
      R"(Hq4$Lp9\u005cu0026Ve)",
      "Hq4%2524Lp9%2526Ve",
      "Hq4$Lp9%5Cu0026Ve",
      "Hq4$Lp9%5cu%30%30%32%36Ve",
      R"(\\u0048q4$Lp9&Ve)",
      R"(t\\tb \\\"q\\\\\\/)",
      R"(t\\tb \"q\\/)",
      "t%5Ctb+%22q%5C%5C%5C%2F",
      R"(Hq4$Lp9\u005c\u0075\u0030026Ve)",
      R"(W%5Cu00FC +%%5CuD83D%5CuDE00)",
      // However deep a server nests its escapes, and as the JSON reader quotes a control.
      R"(Hq4$Lp9\\\\u0026Ve)",
      "Hq4$Lp9%252526Ve",
      R"(Hq4$Lp9\\\\\\\\\\\\\\\\u0026Ve)",
      "Hq4$Lp9%25252525252526Ve",
      R"(t\\\\tb\\\\u0020\\\"q%5C%5C%2F)",
      "t<U+0009>b \"q\\/",
      R"(Hq4$Lp9\\\\U0026Ve)",
      "Kp2%252BXr5%252520Gm8",
      // As a server's web page would quote it.
      "Hq4$Lp9&amp;Ve",
      "Hq4$Lp9&#38;Ve",
      "Hq4$Lp9&#x26;Ve",
      R"(Hq4$Lp9\x26Ve)",
      // A control, a space or a line break that printing turned into spaces.
      "t b \"q\\/",
      "t\r\nb\n\"q\\/",
      "W\u00fc\r\n+%\U0001F600",
      "W\u00fc\u2028+%\U0001F600",
  };
  // Near misses, and a piece of a secret, which only an excerpt masks.
  const std::string kept[] = {"Hq4$Lp9&Vx",
                              "Hq4$Lp9",
                              "Hq4$Lp9%2e",
                              R"(Hq4$Lp9\u0027Ve)",
                              "W\u00fc_+%\U0001F600",
                              "W\u00fc   +%\U0001F600",
                              R"(Hq4$Lp9\\\\u0027Ve)",
                              "Hq4$Lp9%252527Ve",
                              "Hq4$Lp9&amp;Vx"};
  for (const std::string& line : masked) Log("<{}>", line);
  for (const std::string& line : kept) Log("<{}>", line);
  const std::vector<std::string> entries = Entries(ReadFile(folder / "log").bytes);
  ASSERT_EQ(entries.size(), std::size(masked) + std::size(kept));
  for (std::size_t at = 0; at < std::size(masked); ++at) EXPECT_EQ(entries[at], "<***>") << masked[at];
  for (std::size_t at = 0; at < std::size(kept); ++at) {
    EXPECT_EQ(entries[std::size(masked) + at], "<" + kept[at] + ">");
  }
}

TEST(Log, ASecretTooShortToGuardAnythingIsMaskedOnlyWhereItStandsAlone) {
  const TempFolder folder;
  const LogFile log(folder / "log", false);
  RegisterSecret("Zq");
  RegisterSecret("Mw3$Kd8&Pf");
  const std::string deepest = "Mw3$Kd8%" + [] {
    std::string escaped;
    for (int level = 0; level < 20; ++level) escaped += "25";
    return escaped;
  }() + "26Pf";
  const std::pair<std::string, std::string> lines[] = {
      {"Zq", "***"},
      {"key=Zq; next", "key=***; next"},
      {R"({"k":"\u005aq"})", R"({"k":"***"})"},
      {"AZqB xZq Zqx", "AZqB xZq Zqx"},
      // Deeper than any server nests in earnest: the whole line.
      {"head " + deepest + " tail", "***"},
  };
  for (const auto& line : lines) Log("{}", line.first);
  const std::vector<std::string> entries = Entries(ReadFile(folder / "log").bytes);
  ASSERT_EQ(entries.size(), std::size(lines));
  for (std::size_t at = 0; at < std::size(lines); ++at) EXPECT_EQ(entries[at], lines[at].second) << at;
}

TEST(Log, AnExcerptHoldsNoPieceOfASecret) {
  RegisterSecret("Hq4$Lp9&Ve");
  const std::string thrice = "Hq4$Lp9" + std::string(8, '\\') + "u0026Ve";
  RegisterSecret("Ra8 Tn3*Yu");
  const std::pair<std::string, std::string> excerpts[] = {
      {"{\"k\":\"Ra8\nTn3", R"(13 bytes: {"k":"***)"},  // printed, and only then masked
      {"\u0085\u2028", "5 bytes:   "},
      {R"({"k":"Hq4$Lp9\u0026Ve"})", R"(23 bytes: {"k":"***"})"},
      {R"({"k":"Hq4$Lp9\u00)", R"(17 bytes: {"k":"***)"},  // a reply that ends within the key
      {R"({"k":"Hq4$Lp)", R"(12 bytes: {"k":"***)"},
      {std::string(60, ' ') + "Hq4$Lp9&Ve", "70 bytes: " + std::string(60, ' ') + "***"},  // the cut
      {std::string(100, 'x'), "100 bytes: " + std::string(64, 'x')},
      {std::string(63, 'x') + "\u00e9", "65 bytes: " + std::string(63, 'x')},  // not half a character
      {"", "0 bytes: "},
      // Cut within an escape, or just after one, of a key escaped three times over.
      {std::string(46, 'y') + thrice, "68 bytes: " + std::string(46, 'y') + "***"},
      {std::string(43, 'y') + thrice, "65 bytes: " + std::string(43, 'y') + "***"},
      // Cut within a character as a web page writes it, in a text that holds no whole escape.
      {std::string(55, 'y') + "Hq4$Lp9&amp;Ve", "69 bytes: " + std::string(55, 'y') + "***"},
      {std::string(54, 'y') + "Hq4$Lp9&amp;Ve", "68 bytes: " + std::string(54, 'y') + "***"},
      {std::string(55, 'y') + "Hq4$Lp9&#38;Ve", "69 bytes: " + std::string(55, 'y') + "***"},
      {std::string(54, 'y') + "Hq4$Lp9&#x26;Ve", "69 bytes: " + std::string(54, 'y') + "***"},
  };
  for (const auto& [text, excerpt] : excerpts) EXPECT_EQ(Excerpt(text), excerpt);
}

TEST(Log, PrintsNoCharacterThatCouldForgeALineOrSteerATerminal) {
  const TempFolder folder;
  const LogFile log(folder / "log", false);
  const std::pair<std::string, std::string> lines[] = {
      {"a\nb\rc\td\x1b[2J", "a b c d [2J"},
      {"a\x7f"
       "b",
       "a b"},
      {"\u009b2J\u0085x\u009d8;;\u009c", " 2J x 8;; "},
      {"a\u2028b\u2029c", "a b c"},
      {"\u202edesrever\u202c\u200e\u200f\u2066\u2067\u2068\u2069\u061c", " desrever        "},
      {"a\x9b"
       "2J\xc2",
       "a 2J "},                                                  // no UTF-8
      {"\xc0\xaf|\xed\xa0\x80|\xf4\x90\x80\x80", "  |   |    "},  // too long, a surrogate, beyond Unicode
      {"\u00e9\u200d\U0001F600\u00a0\U0010FFFD", "\u00e9\u200d\U0001F600\u00a0\U0010FFFD"},
  };
  for (const auto& line : lines) Log("{}", line.first);
  const std::vector<std::string> entries = Entries(ReadFile(folder / "log").bytes);
  ASSERT_EQ(entries.size(), std::size(lines));
  for (std::size_t at = 0; at < std::size(lines); ++at) EXPECT_EQ(entries[at], lines[at].second) << at;
}

TEST(Log, ALineThatASecretKeepsNearlyMatchingIsMaskedFromWhereItCostsTooMuch) {
  const TempFolder folder;
  const LogFile log(folder / "log", false);
  // Secrets as long as a cookie may be, and lines of their first characters, which no secret matches.
  const char units[] = {'v', '\\', '%'};
  for (const char unit : units) {
    RegisterSecret(std::string(4094, unit) + "AB");
    Log("head {} tail", std::string(30'000, unit));
  }
  const std::vector<std::string> entries = Entries(ReadFile(folder / "log").bytes);
  ASSERT_EQ(entries.size(), std::size(units));
  for (const std::string& entry : entries) {
    EXPECT_THAT(entry, testing::StartsWith("head "));
    EXPECT_THAT(entry, testing::EndsWith("***"));
  }
}

}  // namespace
}  // namespace zorvas::platform
