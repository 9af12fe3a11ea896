#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "platform/host.h"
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
  EXPECT_NO_THROW(DataFolder{folder.Path()});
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
      {"{", "not a JSON object"},
      {R"({"servers":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "not a JSON object"},
      {R"({"server": {}})", "unknown key /server"},
      {R"({"servers": {"web": 3}})", "/servers/web must be of type string"},
      {R"({"servers": {"web": "http://127.0.0.1"}})", "ends in /"},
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

  ReplaceFile(options.configFile, R"({"servers": {"web": "http://127.0.0.1:9/"}})");
  const Host host(options);
  EXPECT_EQ(Config().Text("/servers/web"), "http://127.0.0.1:9/");
  EXPECT_EQ(Config().Text("/servers/backend/1"), "");
}

TEST(Log, StaysWithinItsCap) {
  const TempFolder folder;
  const LogFile log(folder / "log", false);
  for (int line = 0; line < 3000; ++line) Log("{}", std::string(1000, 'x'));
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("log", "log.old"));
  EXPECT_LT(ReadFile(folder / "log").bytes.size() + ReadFile(folder / "log.old").bytes.size(), 1'100'000u);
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
      {longLine, std::string((32 << 10) - 2, 'x') + "**"},  // the cap does not cut a secret in two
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

}  // namespace
}  // namespace zorvas::platform
