#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/config.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/strange_files.h"
#include "support/temp_folder.h"

namespace zorvas::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::string Read(const std::string& path) { return ReadFile(path).bytes; }

// What the process writes to standard error while it lives.
class StandardError {
 public:
  StandardError() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
  }
  ~StandardError() { Restore(); }
  std::string Text() {
    Restore();
    return Read(path_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(std::exchange(saved_, -1));
  }

  TempFolder folder_;
  std::string path_ = folder_ / "stderr";
  int saved_;
};

TEST(Log, BeginsAnewAtEachStartAndKeepsTheLastOneBeside) {
  const TempFolder folder;
  for (const char* start : {"first", "second", "third"}) {
    const LogFile log(folder / "log.txt", false);
    Log("{} start", start);
  }
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("log.txt", "log.txt.old"));
  EXPECT_THAT(Read(folder / "log.txt"), HasSubstr("third start"));
  EXPECT_THAT(Read(folder / "log.txt"), Not(HasSubstr("second")));
  EXPECT_THAT(Read(folder / "log.txt.old"), HasSubstr("second start"));
  EXPECT_THAT(Read(folder / "log.txt.old"), Not(HasSubstr("first")));
}

TEST(Log, NeverWritesThroughALinkAndSetsAsideWhatIsNoFile) {
  const TempFolder folder, outside;
  const std::string target = outside / "target";
  const auto link = [&target](const std::string& path) { fs::create_symlink(target, path); };
  const auto folderAt = [](const std::string& path) { CreateFolders(path + "/inside"); };
  const std::pair<const char*, std::function<void(const std::string&)>> kinds[] = {
      {"link",
       [&](const std::string& path) {
         ReplaceFile(target, "theirs");
         link(path);
       }},
      {"dangling link", link},
      {"folder", folderAt},
      {"pipe", [](const std::string& path) { PutStrangeThing("pipe", path); }},
  };
  for (const char* name : {"log.txt", "log.txt.old"}) {
    for (const auto& [kind, put] : kinds) {
      SCOPED_TRACE(std::string(name) + " is a " + kind);
      DeleteFolder(folder.Path());
      CreateFolders(folder.Path());
      DeleteFile(target);
      ASSERT_TRUE(ReplaceFile(folder / "log.txt", "the last start\n"));
      fs::remove(folder / name);
      put(folder / name);
      {
        const LogFile log(folder / "log.txt", false);
        Log("this start");
      }
      EXPECT_EQ(Read(target), std::string(kind) == std::string("link") ? "theirs" : "");
      EXPECT_TRUE(PathExists(folder / name + ".damaged"));
      EXPECT_TRUE(FileExists(folder / "log.txt"));
      EXPECT_THAT(Read(folder / "log.txt"), HasSubstr("this start"));
      if (std::string(name) == "log.txt.old") {
        EXPECT_EQ(Read(folder / "log.txt.old"), "the last start\n");
      }
    }
  }
}

TEST(Log, AHeldStartThatEndsUnreleasedEchoesItsLinesMaskedAndWritesNoFile) {
  const TempFolder folder;
  RegisterSecret("Kq7#Wd2!Zx");  // known before the log, as the configuration's keys are
  StandardError echoed;
  {
    const LogFile log(folder / "log.txt", /*echoToStandardError=*/true, /*held=*/true);
    Log("Scene 0 cannot be loaded: Kq7#Wd2!Zx");
    RegisterSecret("Pm4&Tv8?Ry");  // read from a file of the player's after the line was written
    Log("Cannot read Pm4&Tv8?Ry");
  }
  const std::string text = echoed.Text();
  EXPECT_THAT(text, HasSubstr("Scene 0 cannot be loaded: ***\n"));
  EXPECT_THAT(text, HasSubstr("Cannot read ***\n"));
  EXPECT_THAT(text, Not(HasSubstr("Kq7")));
  EXPECT_THAT(text, Not(HasSubstr("Pm4")));
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre());
}

TEST(Log, WritesEveryAddressWithoutItsUserPart) {
  const TempFolder folder;
  ASSERT_TRUE(
      ReplaceFile(folder / "config.json", R"({"servers": {"web": "http://zu:Vb6%40Nc3@127.0.0.1:9/"}})"));
  const Configuration config(ZORVAS_BUILD_DIR "/content/config/default.json", folder / "config.json");
  const LogFile log(folder / "log.txt", false);
  const std::pair<std::string, std::string> lines[] = {
      {"url http://zu:Vb6%40Nc3@127.0.0.1:9/util/GetCountry.php",
       "url http://127.0.0.1:9/util/GetCountry.php"},
      {"House ad https://token@ads.example:8080?x=1 and ftp://a:b@c#d",
       "House ad https://ads.example:8080?x=1 and ftp://c#d"},
      {"Cannot download http://u:p@ss@host/x.zip: 404", "Cannot download http://host/x.zip: 404"},
      {"http://host/path@x mail@example.org", "http://host/path@x mail@example.org"},
      // Its password in other spellings, as a server might quote it.
      {R"({"from":"http:\/\/zu:Vb6%40Nc3@127.0.0.1:9\/"})", R"({"from":"http:\/\/zu:***@127.0.0.1:9\/"})"},
      {"at Vb6@Nc3.", "at ***."},
  };
  for (const auto& line : lines) Log("{}", line.first);
  std::vector<std::string> entries;
  std::istringstream written(Read(folder / "log.txt"));
  for (std::string entry; std::getline(written, entry);)
    entries.push_back(entry.substr(entry.find(' ', entry.find(' ') + 1) + 1));
  ASSERT_EQ(entries.size(), std::size(lines));
  for (std::size_t at = 0; at < std::size(lines); ++at) EXPECT_EQ(entries[at], lines[at].second) << at;
  EXPECT_EQ(Excerpt("see http://zu:Vb6%40N"), "21 bytes: see http://***");  // cut within the user part
}

// A file system of its own, as small as a nearly full disk; root may mount one, others skip.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes)
      : mounted_(mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0,
                       ("size=" + std::to_string(bytes)).c_str()) == 0) {}
  ~SmallDisk() {
    if (mounted_) umount(folder_.Path().c_str());
  }
  bool Mounted() const { return mounted_; }
  std::string operator/(const std::string& name) const { return folder_ / name; }
  std::uintmax_t Free() const {
    struct statvfs room {};
    statvfs(folder_.Path().c_str(), &room);
    return static_cast<std::uintmax_t>(room.f_bavail) * room.f_frsize;
  }

 private:
  TempFolder folder_;
  bool mounted_;
};

TEST(Log, ALineGivesWayToTheRoomThatASaveNeeds) {
  const SmallDisk disk(3 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a file system needs root";
  {
    ASSERT_TRUE(ReplaceFile(disk / "ballast", std::string(200'000, 'b')));
    const LogFile log(disk / "log.txt", false);
    for (int line = 0; line < 4000; ++line) Log("Saved Data {}", std::string(1000, 's'));
    EXPECT_GE(disk.Free(), 1u << 20);
    EXPECT_TRUE(ReplaceFile(disk / "save.json", std::string(100'000, 'g')));
    EXPECT_THAT(Read(disk / "log.txt"), testing::EndsWith(std::string(1000, 's') + "\n"));  // no half line
    // Once there is room again, the log says what it left out.
    DeleteFile(disk / "ballast");
    Log("after");
  }
  const std::string log = Read(disk / "log.txt");
  const std::size_t note = log.rfind(" lines were left out to keep room for the saves\n");
  ASSERT_NE(note, std::string::npos);
  EXPECT_EQ(log.find('\n', note) + 1, log.rfind('\n', log.size() - 2) + 1);  // just before the last line
  EXPECT_THAT(log, testing::EndsWith(" after\n"));
}

}  // namespace
}  // namespace zorvas::platform
