#include "platform/desktop.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/clock.h"
#include "support/temp_folder.h"

namespace zorvas::platform {
namespace {

// Stand-ins for systemd's two programs note their arguments, each in brackets.
TEST(SystemDesktop, AReminderReplacesItsTimerAndItsTextStaysOneArgument) {
  const TempFolder folder;
  CreateFolders(folder / "systemd");
  const std::string recorder = "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$XDG_RUNTIME_DIR/calls\"\n";
  for (const char* program : {"systemctl", "systemd-run"}) ReplaceFile(folder / program, recorder, 0755);
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder.Path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);

  MakeSystemDesktop()->ScheduleReminder({.id = 0,
                                         .title = "-t",
                                         .text = "Don't; `wait`",
                                         .fireAt = CivilTime{2999, 1, 2, 3, 4, 5}.ToSeconds()});
  setenv("PATH", path.c_str(), 1);

  EXPECT_EQ(ReadFile(folder / "calls").bytes,
            "[--user][stop][dorvana-zorvas-reminder-0.timer]"
            "[--user][--collect][--unit=dorvana-zorvas-reminder-0][--on-calendar=2999-01-02 03:04:05 UTC]"
            "[notify-send][--app-name=Dorvana Zorvas][--][-t][Don't; `wait`]");
}

// Until the process whose id the file will hold has ended, and only waits to be reaped.
void WaitUntilEnded(const std::string& pidFile) {
  for (int tries = 0; tries < 1000; ++tries) {
    const std::string pid = ReadFile(pidFile).bytes;
    const std::string stat =
        pid.empty() ? "" : ReadFile("/proc/" + pid.substr(0, pid.find('\n')) + "/stat").bytes;
    // The state follows the program's name in brackets.
    if (const size_t name = stat.rfind(") "); name != stat.npos && stat[name + 2] == 'Z') return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  FAIL() << "the stand-in never ended";
}

// A stand-in for xdg-open notes its arguments and ends as told; none at all is a machine without it.
TEST(SystemDesktop, APageThatNothingCanOpenIsToldOnceEvenWhenThatIsKnownOnlyLater) {
  struct Case {
    const char* name;
    std::optional<int> exitStatus;  // of xdg-open, if there is one
    bool opened;                    // as OpenUrl answers
    bool failedLater;
  };
  const Case cases[] = {
      {"a browser", 0, true, false},
      {"xdg-open but no browser", 3, true, true},
      {"no xdg-open", std::nullopt, false, false},
  };
  const std::string path = std::getenv("PATH");
  for (const Case& machine : cases) {
    const TempFolder folder;
    if (machine.exitStatus) {
      const std::string standIn =
          "#!/bin/sh\nprintf '[%s]' \"$@\" > \"{0}/calls\"\necho $$ > \"{0}/pid\"\nexit {1}\n";
      ReplaceFile(folder / "xdg-open", fmt::format(fmt::runtime(standIn), folder.Path(), *machine.exitStatus),
                  0755);
    }
    setenv("PATH", folder.Path().c_str(), 1);
    const std::unique_ptr<Desktop> desktop = MakeSystemDesktop();
    int told = 0;
    EXPECT_EQ(desktop->OpenUrl("http://127.0.0.1:1/a b;c", [&told] { ++told; }), machine.opened)
        << machine.name;
    EXPECT_FALSE(desktop->OpenUrl("file:///etc/passwd", [&told] { ++told; }));
    setenv("PATH", path.c_str(), 1);

    if (machine.exitStatus) {
      EXPECT_EQ(told, 0) << "before it has ended";
      WaitUntilEnded(folder / "pid");
      EXPECT_EQ(ReadFile(folder / "calls").bytes, "[http://127.0.0.1:1/a b;c]");
    }
    desktop->Poll();
    desktop->Poll();
    EXPECT_EQ(told, machine.failedLater ? 1 : 0) << machine.name;
  }
}

}  // namespace
}  // namespace zorvas::platform
