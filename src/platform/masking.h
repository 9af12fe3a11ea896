#pragma once

// What a log line may show. A secret (a service key, a session cookie, the deletion key) is masked as "***"
// in every form in which the game or a server could write it into a line: as itself; in a JSON text, where
// any of its characters may be escaped (`\"`, `\n`, `\u0026` in either case, a surrogate pair), since bodies
// and replies are JSON; in an address, percent-encoded in either case or with "+" for a space, since keys
// travel in query strings; with its escapes escaped again, to any depth, since a server quotes what it was
// sent inside its own JSON; as the JSON reader quotes a control in its messages (`<U+0009>`); as a web page
// writes a character
// (`&amp;`, `&#38;`, `&#x26;`, `\x26`), since an error page may quote a request; and as printed, where a
// control or a line break became one or two spaces, since every line is printed before it is masked. A secret
// of fewer than four bytes is masked only where it is no part of a word, lest a short one blot out every
// line. Hostile text cannot make masking costly or blind: a line that some secret keeps nearly matching for
// longer than a bound is masked from there to its end, and one nested deeper than any server's escapes in
// earnest, or too costly to look beneath, is masked whole. A text cut short (an excerpt) has a start of a
// secret at its end masked too.

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvas::platform {

// From now on, for the rest of the process, every line is written with `secret` masked wherever it appears,
// whoever wrote the line. Empty is no secret. Safe from any thread.
void RegisterSecret(std::string_view secret);

// Lines quote servers and files, which must not be able to forge entries or steer a terminal: `text` with
// each character that could do so written as a space.
std::string Printable(std::string_view text);

// `text` printed, cut short between characters to at most `limit` bytes, and masked for every secret
// registered so far; with `cutShort`, or when the limit cut it, a secret that the end parts leaves no piece.
std::string Quotable(std::string_view text, std::size_t limit, bool cutShort);

// The password in an address's user part, or the whole user part when it names no password; empty when the
// address has none.
std::string UserSecret(std::string_view address);

// For a line, what a server sent that cannot be quoted whole, such as a reply that does not parse: its length
// and first bytes, with every secret masked, also one that is cut short.
std::string Excerpt(std::string_view text);

}  // namespace zorvas::platform
