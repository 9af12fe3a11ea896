#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace zorvas {

// Of programs started from the build folder: no sound, no desktop services, and no display unless named.
constexpr char kQuietWorld[] =
    "exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u DISPLAY SDL_AUDIODRIVER=dummy "
    "XDG_RUNTIME_DIR=/nowhere ";

// A program started with its standard input and output piped to the test.
struct PipedProgram {
  pid_t process = 0;
  FILE* commands = nullptr;
  FILE* answers = nullptr;
};

inline PipedProgram StartPiped(const char* program, char* const arguments[], const char* what) {
  int input[2];
  int output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  PipedProgram started;
  const int error = posix_spawn(&started.process, program, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  if (error != 0) throw std::runtime_error(std::string("cannot start ") + what);
  std::signal(SIGPIPE, SIG_IGN);
  started.commands = fdopen(input[1], "w");
  started.answers = fdopen(output[0], "r");
  return started;
}

// A program of the build folder, given commands on its standard input, with what it says on standard error
// kept in `errors`.
class RunningProgram {
 public:
  RunningProgram(const std::string& command, const std::string& errors) {
    const std::string line = kQuietWorld + command + " 2>" + errors;
    const char* arguments[] = {"/bin/sh", "-c", line.c_str(), nullptr};
    const PipedProgram started = StartPiped("/bin/sh", const_cast<char**>(arguments), command.c_str());
    process_ = started.process;
    commands_ = started.commands;
    answers_ = started.answers;
  }
  // A test that stops early may leave it waiting for something that will not come.
  ~RunningProgram() {
    if (process_) kill(process_, SIGKILL);
    End();
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Sends a command without waiting for the answer.
  void Send(const std::string& command) {
    std::fprintf(commands_, "%s\n", command.c_str());
    std::fflush(commands_);
  }
  // False when it ended instead of answering: it was refused.
  bool Answers() {
    for (int byte; (byte = std::fgetc(answers_)) != EOF;) {
      if (byte == '\n') return true;
    }
    return false;
  }
  // Still running, and not yet waited for.
  bool Running() const {
    siginfo_t ended{};
    return process_ && waitid(P_PID, process_, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
  }
  void Signal(int signal) const { kill(process_, signal); }
  // Ends its commands and waits for it; its wait status.
  int End() {
    if (!process_) return status_;
    std::fclose(commands_);
    waitpid(std::exchange(process_, 0), &status_, 0);
    std::fclose(answers_);
    return status_;
  }

 private:
  pid_t process_ = 0;
  int status_ = 0;
  std::FILE* commands_ = nullptr;
  std::FILE* answers_ = nullptr;
};

}  // namespace zorvas
