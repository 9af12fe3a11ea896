/*
 * Runs the built programs as child processes and checks how they refuse a start: the exit status,
 * the complaint, whether a display was contacted and whether the files stayed as they were. Each
 * test goes through a table of command lines in a controlled environment, with scratch folders in
 * place of the player's own. Where the data folder must not change, a snapshot is taken before and
 * after the run. The last test feeds a running driver bad commands and checks that it carries on.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "journeys/journey.h"
#include "platform/files.h"
#include "platform/renderer.h"
#include "support/loopback_display.h"
#include "support/strange_files.h"

namespace zorvas {
namespace {

TEST_F(Journey, BadInputGivesOneLineAndAFailure) {
  Start({"--offline"});
  // An answered command shows that the game is up and holding its data folder, which the "running"
  // case relies on.
  Do("wait 0.1");
  const TempFolder other;
  const std::string elsewhere = " --data-dir " + other.Path();
  PutStrangeThing("pipe", other / "pipe.json");
  PutStrangeThing("huge", other / "huge.json");
  // Each entry pairs the flags with a part of the expected complaint. Reading the pipe could block
  // and /dev/zero has no end, so both have to be turned down before any bytes are read. The
  // separate data folder keeps a case from running into the game started above.
  const std::pair<std::string, std::string> cases[] = {
      {"--colour", "--colour"},
      {"--size big", "--size"},
      {"--config /nowhere.json" + elsewhere, "/nowhere.json"},
      {"--config /dev/zero" + elsewhere, "/dev/zero: not a regular file"},
      {"--config " + other / "pipe.json" + elsewhere, "pipe.json: not a regular file"},
      {"--config " + other / "huge.json" + elsewhere, "huge.json: larger than any configuration"},
      {"--data-dir /proc/zorvas", "/proc/zorvas"},
      {"--data-dir " + DataFile(""), "running"},
      {"--offline" + elsewhere, "display"},
      {"HOME=relative/home", "--data-dir"},
  };
  for (const auto& [flags, complaint] : cases) {
    const std::string log = other.Path() + "/stderr";
    // What comes before the program's name belongs to env.
    const bool environment = flags.starts_with("HOME=");
    // Without display variables or a runtime folder no window can open, so a copy that gets too
    // far still ends. A copy that hangs is stopped by timeout, whose status of 124 fails the check
    // for 1.
    const std::string game = fmt::format(
        "cd {} && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME "
        "XDG_RUNTIME_DIR=/nowhere {} timeout 20 {}/zorvas {}",
        other.Path(), environment ? flags : "", ZORVAS_BUILD_DIR, environment ? "" : flags);
    EXPECT_EQ(WEXITSTATUS(std::system((game + " 2>" + log).c_str())), 1) << flags;
    const std::string said = platform::ReadFile(log).bytes;
    // The shell empties the log for each case, so one newline means one line from this run. An
    // escape character would let text from the input control the terminal.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(said.find('\x1b'), said.npos) << said;
    EXPECT_NE(said.find(complaint), said.npos) << said;
  }
}

// The kind, size, time of change and a hash of the bytes of everything below the folder, and the folder's
// own.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> seen;
  const auto note = [&seen](const std::filesystem::path& path) {
    struct stat status {};
    // lstat describes a link itself. Following it would fail for the link below that points to
    // itself.
    lstat(path.c_str(), &status);
    // The time is kept to the nanosecond, so a file rewritten with the same bytes still counts as
    // changed. A folder's own time moves when an entry is made or removed in it, which gives away
    // even a file that was created and deleted again.
    seen[path] =
        fmt::format("{:o} {} {}.{:09} {:x}", status.st_mode, status.st_size, status.st_mtim.tv_sec,
                    status.st_mtim.tv_nsec, std::hash<std::string>()(platform::ReadFile(path).bytes));
  };
  note(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) note(entry.path());
  return seen;
}

TEST_F(Journey, ARefusedStartLeavesTheDataFolderAsItWas) {
  // One full start and stop fills the folder with real files, their last good copies and the lock.
  StartOnMap();
  Quit();
  const TempFolder other;
  // The second line is 14 characters long, so the parser runs out of input at column 15, as the
  // expected complaint says.
  ASSERT_TRUE(platform::ReplaceFile(other / "cut.json", "{\n  \"servers\": {"));
  ASSERT_TRUE(platform::ReplaceFile(other / "seven.json", R"({"environment": 7})"));
  ASSERT_TRUE(platform::ReplaceFile(other / "minus.json", R"({"environment": -1})"));
  // A key that would break the line and clear the terminal.
  ASSERT_TRUE(platform::ReplaceFile(other / "break.json", R"({"a\n\u001b[2Jb": 1})"));
  struct Case {
    std::string command;
    std::string complaint;
    bool anotherCopyRuns = false;
    bool damagedSettings = false;  // which a start that goes on would set aside for the copy
    bool withoutLock = false;      // as a folder from before the game locked it
    bool withoutCopy = false;      // of the settings, which a start that goes on would make
  };
  // Folders that do not exist yet, below one that does, whose time must stay as it was.
  const std::string fresh = other / "fresh";
  ASSERT_TRUE(std::filesystem::create_directory(fresh));
  // A link to itself cannot be resolved, so creating a folder below it fails.
  std::filesystem::create_directory_symlink(fresh + "/loop", fresh + "/loop");
  // Longer than the 255 bytes that common file systems allow in a name. Creation fails only at
  // this last part, when the folders above it may already have been made and have to be gone
  // again.
  const std::string tooLong = std::string(300, 'x');
  const std::string data = " --data-dir " + DataFile("");
  // Some cases pair a file that may not be read with damaged settings or a missing lock. The
  // refusal has to come before anything is repaired or created, or the snapshots will differ.
  const Case cases[] = {
      {"zorvas-drive --deny-read dorvanaZorvas.json" + data, "cannot read " + DataFile("dorvanaZorvas.json")},
      {"zorvas-drive --deny-read settings.json" + data, "cannot read " + DataFile("settings.json")},
      {"zorvas-drive --deny-read PlayerProfile.txt" + data, "cannot read " + DataFile("PlayerProfile.txt")},
      {"zorvas-drive" + data, "already running", true},
      {"zorvas" + data, "already running", true},
      {"zorvas-drive --config " + other / "cut.json" + data, "stops parsing at line 2, column 15"},
      {"zorvas --config " + other / "seven.json" + data,
       "/environment must be 0 (sandbox) or 1 (production), not 7"},
      {"zorvas-drive --config " + other / "minus.json" + data, "not -1"},
      {"zorvas --config " + other / "break.json" + data, "unknown key /a  [2Jb"},
      // The default folder would be another player's.
      {"zorvas-drive --data-dir ''", R"(--data-dir takes a folder, not "")"},
      {"zorvas --data-dir ''", R"(--data-dir takes a folder, not "")"},
      {"zorvas-drive --deny-read dorvanaZorvas.json.last-good" + data,
       "cannot read " + DataFile("dorvanaZorvas.json.last-good")},
      {"zorvas-drive --deny-read settings.json.last-good" + data, "cannot read", false, true},
      {"zorvas-drive --deny-read dorvanaZorvas.json" + data, "cannot read", false, true},
      {"zorvas-drive --deny-read PlayerProfile.txt" + data, "cannot read", false, true, true},
      {"zorvas-drive --data-dir " + fresh + "/new/deeper/" + tooLong, "cannot write to the data folder"},
      {"zorvas-drive --data-dir " + fresh + "/new/../" + tooLong, "cannot write to the data folder"},
      {"zorvas-drive --data-dir " + fresh + "/loop/new", "cannot write to the data folder"},
      {"zorvas --config " + other / "seven.json --data-dir " + fresh + "/new", "not 7"},
      // Refused only once the settings are read, for want of a window.
      {"zorvas" + data, "display", false, true},
      {"zorvas" + data, "display", false, false, false, true},
  };
  // The cases damage or remove these files, so their contents are kept for putting back.
  const std::string settings = platform::ReadFile(DataFile("settings.json")).bytes;
  const std::string settingsCopy = platform::ReadFile(DataFile("settings.json.last-good")).bytes;
  for (const auto& [command, complaint, anotherCopyRuns, damagedSettings, withoutLock, withoutCopy] : cases) {
    if (damagedSettings) {
      ASSERT_TRUE(platform::ReplaceFile(DataFile("settings.json"), "{\"lang\":"));
    }
    if (withoutLock) std::filesystem::remove(DataFile("lock"));
    if (withoutCopy) std::filesystem::remove(DataFile("settings.json.last-good"));
    // Opened with O_CLOEXEC so that the child does not inherit the descriptor. The lock belongs to
    // this opening of the file, so the child's own attempt to lock it conflicts, just as with a
    // second copy of the game.
    const int lock = anotherCopyRuns ? open(DataFile("lock").c_str(), O_RDWR | O_CLOEXEC) : -1;
    if (anotherCopyRuns) {
      // LOCK_NB makes a lock that is still held elsewhere fail the assertion instead of blocking
      // the test.
      ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    }
    // Taken after the files have been prepared, so that any difference comes from the child.
    const auto before = Snapshot(DataFile(""));
    const auto freshBefore = Snapshot(fresh);
    const std::string log = other / "stderr";
    // XDG_DATA_HOME leads to the scratch folder, so a program that fell back to its default place
    // would create "dorvana-zorvas" there, which is checked below. The piped command is for the
    // driver, which would carry it out if it started after all.
    const std::string run = fmt::format(
        "echo 'wait 2' | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME={} "
        "XDG_RUNTIME_DIR=/nowhere timeout 20 {}/{} >/dev/null 2>{}",
        other.Path(), ZORVAS_BUILD_DIR, command, log);
    EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 1) << command;
    if (lock >= 0) close(lock);
    const std::string said = platform::ReadFile(log).bytes;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(said.find('\x1b'), said.npos) << said;
    EXPECT_NE(said.find(complaint), said.npos) << said;
    EXPECT_EQ(Snapshot(DataFile("")), before) << command;
    EXPECT_FALSE(platform::PathExists(other / "dorvana-zorvas")) << command;
    EXPECT_EQ(Snapshot(fresh), freshBefore) << command;
    // Undoes the case's preparation, but only after the snapshots have been compared.
    ASSERT_TRUE(platform::ReplaceFile(DataFile("settings.json"), settings));
    ASSERT_TRUE(platform::ReplaceFile(DataFile("settings.json.last-good"), settingsCopy));
    ASSERT_TRUE(platform::ReplaceFile(DataFile("lock"), ""));
  }
}

TEST_F(Journey, ARefusalToStartIsShownOnTheDisplayTooButHelpIsNot) {
  Start({"--offline"});
  Do("wait 0.1");
  const TempFolder other;
  const LoopbackDisplay display;
  const std::string elsewhere = " --data-dir " + other.Path();
  const std::tuple<std::string, int, bool> cases[] = {
      {"zorvas --colour", 1, true},
      {"zorvas --config /nowhere.json" + elsewhere, 1, true},
      {"zorvas --data-dir /proc/zorvas", 1, true},
      {"zorvas --data-dir " + DataFile(""), 1, true},
      {"zorvas --help", 0, false},
      {"zorvas --version", 0, false},
      {"zorvas-drive --colour", 1, false},
  };
  for (const auto& [command, status, shown] : cases) {
    // Visits add up over the cases, so each one is measured against the count just before it.
    const int before = display.Visits();
    // With the other choices removed from the environment, DISPLAY leads to the display that
    // counts visits. The output is thrown away, since only the status and the visit matter here.
    const std::string run = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + display.Name() +
                            " XDG_RUNTIME_DIR=/nowhere timeout 20 " ZORVAS_BUILD_DIR "/" + command +
                            " >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), status) << command;
    EXPECT_EQ(display.Visits() > before, shown) << command;
  }
}

TEST_F(Journey, AFileThatMayNotBeReadStopsTheGameAndIsLeftAlone) {
  StartOnMap();
  Quit();
  for (const char* name : {"dorvanaZorvas.json", "settings.json", "PlayerProfile.txt"}) {
    const std::string before = platform::ReadFile(DataFile(name)).bytes;
    // With an empty file the comparison after the run would prove little.
    ASSERT_FALSE(before.empty()) << name;
    const std::string log = DataFile("stderr");
    // The shell returns the status of the last program in a pipe, which is the driver's and not
    // echo's.
    const std::string driver =
        fmt::format("echo 'wait 5' | {}/zorvas-drive --data-dir {} --deny-read {} 2>{}", ZORVAS_BUILD_DIR,
                    DataFile(""), name, log);
    EXPECT_EQ(WEXITSTATUS(std::system(driver.c_str())), 1) << name;
    const std::string said = platform::ReadFile(log).bytes;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(said.find('\x1b'), said.npos) << said;
    EXPECT_NE(said.find("cannot read " + DataFile(name)), said.npos) << said;
    EXPECT_EQ(platform::ReadFile(DataFile(name)).bytes, before) << name;
    // Unreadable is not the same as damaged: setting the file aside would cost the player a save
    // that may be perfectly good.
    EXPECT_FALSE(platform::PathExists(DataFile(name) + ".damaged")) << name;
  }
}

TEST_F(Journey, TheDriverRefusesNonsenseAndGoesOn) {
  Start({"--offline", "--size", "640x360"});
  for (const char* nonsense :
       {"dance", "wait", "wait soon", "tap Nothing", "drag 1 2 3", "shot /proc/a.png"}) {
    EXPECT_EQ(Try(nonsense)["ok"], false) << nonsense;
  }
  // A good command after the bad ones shows that the session is still alive and still drawing at
  // the size it was given.
  Do("shot " + DataFile("a.png"));
  const auto shot = platform::DecodeImage(platform::ReadFile(DataFile("a.png")).bytes);
  // An assertion, because the result is dereferenced next.
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 640);
  Quit();
}

}  // namespace
}  // namespace zorvas
