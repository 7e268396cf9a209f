// Text of the user's as it goes into a message: a line can be megabytes long and can hold
// bytes that a terminal obeys, so only a short, harmless form of it is ever shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// The longest echo, in characters, before it is cut and ends in "...".
constexpr std::size_t MaxEchoedCharacters = 40;

// At most MaxEchoedCharacters characters of text, cut between two characters and followed by
// "..." when text is longer. UTF-8 characters are shown as they are; control characters (C0,
// DEL, C1) and bytes that are not UTF-8 are shown as \xHH for each byte, a backslash as \\.
std::string Abridged(std::string_view text);

} // namespace app
