/*
 * Checks the profile file at two levels: the codec alone, against a sample from a foreign
 * serializer and damaged copies of it, and the game's start-up, which must move a bad file aside
 * and write a new one.
 */
#include <sys/stat.h>

#include <filesystem>

#include "services/backend/profile_file.h"
#include "services/services_fixture.h"
#include "support/strange_files.h"

namespace zorvas {
namespace {

// Written by another program's serializer, with member references.
std::string Sample() {
  return platform::ReadFile(ZORVAS_SOURCE_DIR "/tests/services/data/PlayerProfile.txt").bytes;
}

TEST(ProfileFile, ReadsAForeignFileAndWritesTheSameFraming) {
  const auto profile = DecodeProfile(Sample());
  ASSERT_EQ(profile, (PlayerProfile{.userid = "48213", .secretKeyDataDeletion = "k7Qw2"}));
  // The 4 is the length of "None". Only the bytes up to the end of the first text have to match;
  // after it the sample may use references where the encoder does not.
  const std::size_t firstTextEnd = Sample().find("None") + 4;
  EXPECT_EQ(EncodeProfile(*profile).substr(0, firstTextEnd), Sample().substr(0, firstTextEnd));

  // A negative number, a text too long for a one-byte length of 7 bits, and text beyond ASCII must
  // all survive the round trip.
  const PlayerProfile unusual{
      .dataGlobalVersion = -2, .picture_url = std::string(300, 'u'), .userName = "रसोइया"};
  EXPECT_EQ(DecodeProfile(EncodeProfile(unusual)), unusual);
}

TEST(ProfileFile, RefusesEverythingElse) {
  const std::string sample = Sample();
  // Every proper prefix is tried, from the empty text to one byte short.
  for (std::size_t size = 0; size < sample.size(); ++size)
    EXPECT_FALSE(DecodeProfile(sample.substr(0, size)));

  const std::pair<std::string, std::string> edits[] = {
      {"PlayerProfile", "PlayerProfilf"},
      {"userid", "userId"},
      {"\x09\x04", "\x09\x07"},                    // a reference to nothing
      {"\x05k7Qw2", "\xff\xff\xff\xff\x07k7Qw2"},  // a text of 2 GB
      {"Guest\x0b", "Guest\x0b\x0b"},
  };
  for (const auto& [from, to] : edits) {
    // Each edit starts from a fresh copy, and its text must occur in the sample, or replace would
    // throw.
    EXPECT_FALSE(DecodeProfile(std::string(sample).replace(sample.find(from), from.size(), to))) << to;
  }
}

using Profile = ServicesFixture;

TEST_F(Profile, AnUnreadableFileIsSetAsideAndTheNewOneIsPrivate) {
  platform::ReplaceFile(folder_ / "PlayerProfile.txt", "junk");
  Welcome("{}");
  Start();
  EXPECT_EQ(platform::ReadFile(folder_ / "PlayerProfile.txt.damaged").bytes, "junk");
  EXPECT_EQ(ReadFromBinaryFile(folder_ / "PlayerProfile.txt").value().userid, "48213");
  struct stat status {};
  stat((folder_ / "PlayerProfile.txt").c_str(), &status);
  // Only the owner may read or write the file.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(Profile, AHugeFileIsSetAsideUnread) {
  PutStrangeThing("huge", folder_ / "PlayerProfile.txt");
  Welcome("{}");
  Start();
  // The full 6 GiB are still there, so the file was moved and not cut or rewritten.
  EXPECT_EQ(std::filesystem::file_size(folder_ / "PlayerProfile.txt.damaged"), 6ull << 30);
  EXPECT_EQ(ReadFromBinaryFile(folder_ / "PlayerProfile.txt").value().userid, "48213");
}

}  // namespace
}  // namespace zorvas
