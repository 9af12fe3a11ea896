/*
 * Chooses the Hindi font and its text encoding together from the configuration, falling back to
 * the default pair.
 */
#include "model/text/hindi_font.h"

#include "platform/files.h"
#include "platform/host.h"

namespace zorvas {

HindiFont ConfiguredHindiFont() {
  const std::string file = Config().Text("/hindi/font");
  const std::string encoding = Config().Text("/hindi/encoding");
  const bool krutiDev = encoding == "krutidev";
  // No file with "unicode" is a valid request for the default, so it returns before the check that
  // logs.
  if (file.empty() && encoding == "unicode") return {};
  if (!platform::FileExists(file) || !(krutiDev || encoding == "unicode")) {
    Log("Cannot use the Hindi font \"{}\" with encoding \"{}\"; using the default font", file, encoding);
    return {};
  }
  return {Font{file}, krutiDev};
}

}  // namespace zorvas
