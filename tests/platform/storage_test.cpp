#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "platform/host.h"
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

TEST(Files, MissingIsNotUnreadable) {
  const TempFolder folder;
  EXPECT_TRUE(ReadFile(folder / "absent").Missing());
  EXPECT_EQ(ReadFile(folder.Path()).status, FileContents::Status::kUnreadable);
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
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("s", "s.damaged", "s.damaged-2", "s.damaged-3"));
  EXPECT_EQ(ReadFile(folder / "s.damaged").bytes, R"({"a": 1)");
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

TEST(Configuration, AnOverlayChangesOnlyWhatItNamesAndBadOnesSayWhy) {
  const TempFolder folder;
  const HostOptions options{
      .dataDir = folder / "data", .configFile = folder / "config.json", .headless = true};
  EXPECT_THAT([&] { Host host(options); }, ThrowsMessage<std::runtime_error>(HasSubstr("no such file")));

  const std::pair<const char*, const char*> refused[] = {
      {"{", "not a JSON object"},
      {R"({"server": {}})", "unknown key /server"},
      {R"({"servers": {"web": 3}})", "/servers/web must be of type string"},
      {R"({"servers": {"web": "http://127.0.0.1"}})", "ends in /"},
      {R"({"servers": {"backend": [""]}})", "must have 2 entries"},
  };
  for (const auto& [overlay, message] : refused) {
    ReplaceFile(options.configFile, overlay);
    EXPECT_THAT([&] { Host host(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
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
