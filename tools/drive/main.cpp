/*
 * Reads commands from standard input and answers each with one line of JSON. Serve installs the
 * write and read faults before it builds the Driver, so they are in place while the game starts.
 * The end of the input quits the game.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "drive/command.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zorvas::drive {
namespace {

void Serve(const Options& options) {
  // With dieAtWrite at 3, the third call kills the process on the spot, with no cleanup. The count
  // goes up before it is compared, so an option of 0 does not match the first write.
  const platform::WriteFault fault(
      [&options, count = 0](platform::WriteStep, const std::string& path) mutable {
        if (++count == options.dieAtWrite) std::raise(SIGKILL);
        return count == options.failAtWrite ||
               (!options.denyWrite.empty() && path.ends_with("/" + options.denyWrite));
      });
  const platform::ReadFault denied([&options](const std::string& path) {
    return !options.denyRead.empty() && path.ends_with("/" + options.denyRead);
  });
  Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    if (Arguments(line).Empty() || line.starts_with('#')) continue;
    // Invalid UTF-8 is replaced, where dump would throw by default. endl flushes, so a caller on a
    // pipe is not left waiting.
    std::cout << Execute(driver, line).dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
  }
  driver.GetGame().Quit();
}

}  // namespace
}  // namespace zorvas::drive

int main(int argc, char** argv) {
  try {
    if (const auto options = zorvas::ParseOptions(argc, argv, zorvas::Program::kDriver))
      zorvas::drive::Serve(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "zorvas-drive: " << zorvas::platform::Printable(error.what()) << '\n';
    return EXIT_FAILURE;
  }
}
