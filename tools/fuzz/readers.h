#pragma once

#include <string>
#include <vector>

namespace zorvas::fuzz {

// Something that reads bytes the game cannot trust. A sanitizer's report, an exception or a broken Expect()
// while it reads is a finding.
struct Reader {
  const char* name;
  void (*read)(const std::string& input);
  // Well-formed inputs to start from.
  std::vector<std::string> (*seeds)();
};

extern const Reader kSave;
extern const Reader kSettings;
extern const Reader kProfile;
extern const Reader kTranslations;
extern const Reader kReplies;
extern const Reader kZip;
extern const Reader kHouseAds;

void Expect(bool holds, const char* promise);

}  // namespace zorvas::fuzz
