/*
 * Turns a profile into bytes and back. EncodeProfile chains calls on a Writer; DecodeProfile makes
 * the matching reads on a Reader, in the same order. The class description is built by one
 * function for both directions, so the two cannot drift apart. Reads do not stop at an error: the
 * Reader remembers it, and DecodeProfile looks at `ok` once at the end, dropping the half-filled
 * profile if it is false.
 */
#include "services/backend/profile_file.h"

#include <cstdint>
#include <map>

#include "platform/files.h"

namespace zorvas {
namespace {

enum Record : std::uint8_t {
  kStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
};

constexpr std::uint8_t kPrimitiveMember = 0;
constexpr std::uint8_t kStringMember = 1;
constexpr std::uint8_t kInt32Primitive = 8;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr char kLibraryName[] = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Ties a member's name in the file to its field, so one table drives the description, the writing
// and the reading. The table's order is the file's order: adding, renaming or moving an entry
// changes ClassDescription(), and files written before are then refused.
struct TextMember {
  const char* name;
  std::string PlayerProfile::*field;
};

constexpr TextMember kTextMembers[] = {
    {"accessToken", &PlayerProfile::accessToken},
    {"picture_url", &PlayerProfile::picture_url},
    {"userName", &PlayerProfile::userName},
    {"fbid", &PlayerProfile::fbid},
    {"googleid", &PlayerProfile::googleid},
    {"userid", &PlayerProfile::userid},
    {"secretKeyDataDeletion", &PlayerProfile::secretKeyDataDeletion},
    {"country", &PlayerProfile::country},
    {"mode", &PlayerProfile::mode},
};

struct Writer {
  std::string bytes;

  Writer& Byte(std::uint8_t value) {
    bytes += static_cast<char>(value);
    return *this;
  }

  Writer& Int32(std::int32_t value) {
    // Lowest byte first; the conversion to a byte drops the higher bits. 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
    return *this;
  }

  // The length goes first, seven bits to a byte.
  Writer& Text(std::string_view text) {
    std::size_t length = text.size();
    // The top bit marks that another length byte follows. 300 gives AC, then 300 >> 7 = 2 gives
    // 02; a length below 128 takes one byte.
    for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
    Byte(length).bytes += text;
    return *this;
  }
};

// After the first surprise `ok` stays false and every read gives zero or nothing.
struct Reader {
  std::string_view rest;
  bool ok = true;

  void Require(bool condition) { ok = ok && condition; }

  std::string_view Take(std::size_t count) {
    // Checked before the cut, so a length that points past the end makes the read fail instead of
    // returning a shorter text.
    Require(count <= rest.size());
    if (!ok) return {};
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  std::uint8_t Byte() {
    const std::string_view byte = Take(1);
    return ok ? byte.front() : 0;
  }

  std::int32_t Int32() {
    std::uint32_t value = 0;
    // Collected unsigned, so that the shift by 24 may fill the top bit: FF FF FF FF comes out as
    // -1.
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
  }

  // Two length bytes are enough for the longest text allowed.
  std::string_view Text() {
    std::size_t length = Byte();
    // AC 02 gives 44 + (2 << 7) = 300. If the second byte has its top bit set too, the length is
    // at least 16384 and the limit below refuses it.
    if (length >= 0x80) length = (length & 0x7f) | std::size_t{Byte()} << 7;
    Require(length <= kMaxProfileTextBytes);
    return Take(length);
  }
};

// The class's name, member names and member types: the same bytes in every profile file.
std::string ClassDescription() {
  Writer out;
  // The count is 10, for the number and the nine texts. The types follow the names in the same
  // order: one primitive, nine strings, and then which primitive the first one is.
  out.Text("PlayerProfile").Int32(1 + std::size(kTextMembers)).Text("dataGlobalVersion");
  for (const TextMember& member : kTextMembers) out.Text(member.name);
  out.Byte(kPrimitiveMember).bytes.append(std::size(kTextMembers), kStringMember);
  return out.Byte(kInt32Primitive).bytes;
}

void ReadPreamble(Reader& in) {
  in.Require(in.Byte() == kStreamHeader);
  const std::int32_t rootId = in.Int32();
  in.Int32();  // the header id means nothing here
  // `&&` evaluates from left to right, so the reads happen in file order. A mismatch skips the
  // remaining ones, which is harmless because `ok` is false from then on.
  in.Require(in.Int32() == kMajorVersion && in.Int32() == kMinorVersion && in.Byte() == kLibrary);
  const std::int32_t libraryId = in.Int32();
  in.Text();  // any library name will do
  in.Require(in.Byte() == kClassWithMembersAndTypes && in.Int32() == rootId);
  const std::string description = ClassDescription();
  // Comparing the whole description at once fixes the members' names, order and types, so the
  // values after it can be read without further checks of that kind.
  in.Require(in.Take(description.size()) == description && in.Int32() == libraryId);
}

// A text is either null, spelt out under a new id, or a reference to an id seen before. If id 3
// was "None", a later reference to 3 gives "None" again. A reference to an unknown id and a second
// text under a used id are both refused. The views point into the input, and DecodeProfile copies
// them into the profile.
std::string_view ReadTextValue(Reader& in, std::map<std::int32_t, std::string_view>& earlier) {
  const std::uint8_t record = in.Byte();
  if (record == kObjectNull) return {};
  const std::int32_t id = in.Int32();
  in.Require(record == (earlier.contains(id) ? kMemberReference : kObjectString));
  if (record == kObjectString) earlier[id] = in.Text();
  return earlier[id];
}

}  // namespace

std::string EncodeProfile(const PlayerProfile& profile) {
  constexpr std::int32_t kRootId = 1;
  constexpr std::int32_t kLibraryId = 2;
  Writer out;
  out.Byte(kStreamHeader).Int32(kRootId).Int32(-1).Int32(kMajorVersion).Int32(kMinorVersion);
  out.Byte(kLibrary).Int32(kLibraryId).Text(kLibraryName);
  out.Byte(kClassWithMembersAndTypes).Int32(kRootId).bytes += ClassDescription();
  out.Int32(kLibraryId).Int32(profile.dataGlobalVersion);
  std::int32_t id = kLibraryId;
  // The ids continue after the library's, from 3 to 11. Equal texts are written out each time,
  // never as references.
  for (const TextMember& member : kTextMembers)
    out.Byte(kObjectString).Int32(++id).Text(profile.*member.field);
  return out.Byte(kMessageEnd).bytes;
}

std::optional<PlayerProfile> DecodeProfile(std::string_view bytes) {
  Reader in{bytes};
  ReadPreamble(in);
  PlayerProfile profile;
  profile.dataGlobalVersion = in.Int32();
  std::map<std::int32_t, std::string_view> texts;
  for (const TextMember& member : kTextMembers) profile.*member.field = ReadTextValue(in, texts);
  // Bytes after the end record make the file invalid too.
  in.Require(in.Byte() == kMessageEnd && in.rest.empty());
  return in.ok ? std::optional(profile) : std::nullopt;
}

std::optional<PlayerProfile> ReadFromBinaryFile(const std::string& fileName) {
  const platform::FileContents file = platform::ReadFile(fileName, platform::kLargestStoredFile);
  // Thrown rather than returned as nothing, because loadData() would take nothing for a damaged
  // file and set it aside.
  if (file.status == platform::FileContents::Status::kUnreadable)
    throw platform::UnreadableFile(fileName, file.error);
  return DecodeProfile(file.bytes);
}

bool WriteToBinaryFile(const std::string& fileName, const PlayerProfile& profile) {
  return platform::ReplaceFile(fileName, EncodeProfile(profile), platform::kPrivateFileMode);
}

}  // namespace zorvas
