#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <optional>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zorvas::platform {
namespace {

constexpr char kAppName[] = "Dorvana Zorvas";
constexpr char kReminderUnit[] = "dorvana-zorvas-reminder-";

// Starts a program without a shell and without its output; none when it cannot start.
std::optional<pid_t> Spawn(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t silence;
  posix_spawn_file_actions_init(&silence);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&silence, stream, "/dev/null", O_RDWR, 0);
  }
  pid_t child = 0;
  const bool started = posix_spawnp(&child, arguments[0], &silence, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&silence);
  return started ? std::optional(child) : std::nullopt;
}

// Runs a program to its end.
void Run(std::vector<std::string> command) {
  int status = -1;
  if (const std::optional<pid_t> child = Spawn(command)) waitpid(*child, &status, 0);
  if (status != 0) Log("{} ended with status {}", command[0], status);
}

bool HasUserManager() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && FolderExists(fmt::format("{}/systemd", runtime));
}

// A hash shorter than the machine id it is made from, so that the id itself stays private.
std::string UniqueId() {
  std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const unsigned char byte : kAppName + ReadFile("/etc/machine-id").bytes + std::to_string(getuid())) {
    hash = (hash ^ byte) * 0x100000001b3;
  }
  return fmt::format("{:016x}", hash);
}

// A Linux desktop: the default browser, SDL's message box, and reminders as transient systemd user timers.
class SystemDesktop final : public Desktop {
 public:
  SystemDesktop() {
    utsname system{};
    uname(&system);
    device_.model = fmt::format("{} {}", system.sysname, system.machine);
    device_.uniqueId = UniqueId();
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language) device_.language = locales->language;
  }

 private:
  // Not SDL_OpenURL, which answers before it knows whether anything could open the page.
  bool Launch(const std::string& url, std::function<void()> failedLater) override {
    const std::optional<pid_t> child = Spawn({"xdg-open", url});
    if (child) openings_.push_back({*child, url, std::move(failedLater)});
    return child.has_value();
  }

  // xdg-open may wait for the browser that it starts, so it is only looked at, never waited for.
  void Poll() override {
    std::vector<std::function<void()>> failed;
    std::erase_if(openings_, [&failed](Opening& opening) {
      int status = 0;
      const pid_t ended = waitpid(opening.child, &status, WNOHANG);
      if (ended == 0) return false;
      if (ended == opening.child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        Log("Cannot open {}: xdg-open ended with status {}", opening.url, status);
        if (opening.failedLater) failed.push_back(std::move(opening.failedLater));
      }
      return true;
    });
    // Only now, since one may open another page.
    for (const auto& tell : failed) tell();
  }

  int Ask(const NativeMessage& message) override {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : message.buttons) {
      buttons.push_back({0, static_cast<int>(buttons.size()), label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = SDL_GetKeyboardFocus(),
                                 .title = message.title.c_str(),
                                 .message = message.text.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = -1;
    return SDL_ShowMessageBox(&box, &pressed) == 0 ? pressed : -1;
  }

  void StartTimer(const Reminder& reminder) override {
    // A calendar time, since systemd's relative timers stand still while the machine sleeps.
    const CivilTime at = CivilTime::FromSeconds(std::max(reminder.fireAt, Clock().UnixSeconds() + 1));
    std::vector<std::string> command = {
        "systemd-run", "--user", "--collect", fmt::format("--unit={}{}", kReminderUnit, reminder.id),
        fmt::format("--on-calendar={}-{:02}-{:02} {:02}:{:02}:{:02} UTC", at.year, at.month, at.day, at.hour,
                    at.minute, at.second)};
    if (reminder.repeatSeconds > 0)
      command.push_back(fmt::format("--on-unit-active={}", reminder.repeatSeconds));
    command.insert(command.end(), {"notify-send", fmt::format("--app-name={}", kAppName), "--",
                                   reminder.title, reminder.text});
    RunInTurn(std::move(command));
  }

  void StopTimer(int id) override {
    const std::string which = id == kEveryReminder ? "*" : std::to_string(id);
    RunInTurn({"systemctl", "--user", "stop", fmt::format("{}{}.timer", kReminderUnit, which)});
  }

  // Off the main thread, each after the one before; destruction waits for the last.
  void RunInTurn(std::vector<std::string> command) {
    if (!HasUserManager()) return;
    commands_ = std::async(std::launch::async, [before = std::move(commands_), command]() mutable {
      if (before.valid()) before.get();
      Run(std::move(command));
    });
  }

  struct Opening {
    pid_t child;
    std::string url;
    std::function<void()> failedLater;
  };

  std::future<void> commands_;
  std::vector<Opening> openings_;
};

}  // namespace

std::unique_ptr<Desktop> MakeSystemDesktop() { return std::make_unique<SystemDesktop>(); }

}  // namespace zorvas::platform
