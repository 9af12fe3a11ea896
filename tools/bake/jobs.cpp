/*
 * Runs bake work side by side: RunAll gives each job a thread of its own, while RunProgram lets a
 * thread start an external program only once it holds a Core. Threads may therefore far outnumber
 * the processors, but the programs running at one time do not. Failures travel as exceptions:
 * RunProgram turns a refused start or a bad exit into a BakeError, and RunAll joins what its jobs
 * threw into one.
 */
#include "bake/jobs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace zorvas::bake {
namespace {

// Holds one of the machine's cores, waiting for it if all are taken.
class Core {
 public:
  Core() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [] { return free_ > 0; });
    --free_;
  }
  ~Core() {
    const std::lock_guard lock(mutex_);
    ++free_;
    freed_.notify_one();
  }

 private:
  static inline std::mutex mutex_;
  static inline std::condition_variable freed_;
  // hardware_concurrency may return 0 when it cannot tell, and with a count of 0 every Core would
  // wait forever.
  static inline unsigned free_ = std::max(1u, std::thread::hardware_concurrency());
};

std::string ReadToEnd(int descriptor) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  while (text.ends_with('\n')) text.pop_back();
  return text;
}

}  // namespace

void RunAll(const std::vector<Job>& jobs) {
  // A slot for each job lets the threads write without a lock, and keeps the report in the order
  // of the jobs, whichever ends first.
  std::vector<std::string> faults(jobs.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    threads.emplace_back([&, i] {
      try {
        jobs[i]();
      } catch (const std::exception& error) {
        faults[i] = error.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::string report;
  for (const std::string& fault : faults) {
    if (!fault.empty()) report += (report.empty() ? "" : "\n") + fault;
  }
  if (!report.empty()) throw BakeError("{}", report);
}

std::string RunProgram(const std::string& subject, std::vector<std::string> command) {
  const Core core;
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int output[2];
  // Without O_CLOEXEC a child started by another thread could inherit the write end and hold back
  // the end of file that ReadToEnd waits for.
  if (pipe2(output, O_CLOEXEC) != 0) throw BakeError("{}: {}", subject, std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
  pid_t child = 0;
  const int refusal = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's own write end must go first for the same reason. Reading comes before waitpid,
  // since a child that fills the pipe blocks until someone empties it.
  close(output[1]);
  const std::string printed = ReadToEnd(output[0]);
  close(output[0]);

  if (refusal != 0) throw BakeError("{}: cannot run {}: {}", subject, command[0], std::strerror(refusal));
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || status != 0)
    throw BakeError("{}: {} failed: {}", subject, command[0], printed);
  return printed;
}

}  // namespace zorvas::bake
