// libFuzzer supplies main(), and leaves the flags that start with "--" to us. tools/fuzz/run sets them.

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz/readers.h"
#include "fuzz/small_game.h"
#include "platform/files.h"

namespace zorvas::fuzz {
namespace {

// The --reader flag is looked up in this list, so a new reader needs an entry here as well as its
// declaration in readers.h.
const Reader* const kReaders[] = {&kSave,    &kSettings, &kProfile, &kTranslations,
                                  &kReplies, &kZip,      &kHouseAds};
// Set by Prepare before the first input. The test entry point uses it without a check, so Prepare
// exits when no name matches.
const Reader* chosen = nullptr;

// The first match wins. With the prefix "--reader=", the argument "--reader=zip" gives "zip". A
// missing flag and one without a value both give an empty text.
std::string Flag(std::span<char*> arguments, std::string_view prefix) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
  }
  return {};
}

void Prepare(std::span<char*> arguments) {
  for (const Reader* reader : kReaders) {
    if (reader->name == Flag(arguments, "--reader=")) chosen = reader;
  }
  // Never the player's own folder: every input overwrites the save.
  const std::string dataDir = Flag(arguments, "--data-dir=");
  if (!chosen || dataDir.empty()) {
    fmt::print(stderr, "zorvas-fuzz --reader=NAME --data-dir=DIR [--seeds=DIR] [CORPUS | FINDING]\n");
    for (const Reader* reader : kReaders) fmt::print(stderr, "  {}\n", reader->name);
    std::exit(EXIT_FAILURE);
  }
  OpenGame(dataDir);

  const std::string folder = Flag(arguments, "--seeds=");
  if (folder.empty()) return;
  int count = 0;
  // The files are named seed-1, seed-2 and so on, replacing those of an earlier run. Fuzzing then
  // goes on as usual.
  for (const std::string& seed : chosen->seeds())
    platform::ReplaceFile(fmt::format("{}/seed-{}", folder, ++count), seed);
}

}  // namespace

void Expect(bool holds, const char* promise) {
  if (holds) return;
  fmt::print(stderr, "Broken promise: {}\n", promise);
  // Aborting makes libFuzzer report the current input as a crash and keep it.
  std::abort();
}

}  // namespace zorvas::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  zorvas::fuzz::Prepare({*argv, static_cast<std::size_t>(*argc)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorvas::fuzz::chosen->read({data, data + size});
  return 0;
}
