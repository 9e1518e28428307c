#pragma once

#include <string>
#include <string_view>
#include <vector>

/// All text in the program is UTF-8. A malformed byte reads as U+FFFD.
namespace gorvane::unicode {

/// Remove one character from an end of a text that is not empty, and return it.
char32_t TakeFirst(std::string_view& text);
char32_t TakeLast(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
/// The text of a file: a byte-order mark chooses UTF-8, UTF-16 or UTF-32 and is dropped; without one it is UTF-8.
std::string FromFileBytes(std::string bytes);
/// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view text);

bool IsWhiteSpace(char32_t c);
bool IsControl(char32_t c);
/// A character that is drawn as nothing, such as a zero-width joiner or a variation selector.
bool IsDefaultIgnorable(char32_t c);

std::string Nfc(std::string_view text);
std::string Nfkc(std::string_view text);

/// Keys compare, byte by byte, as their texts do in Japanese dictionary order.
std::string CollationKey(std::string_view text);

/// For each character, whether a line may begin with it, by the strict Japanese rules (which suit English too).
std::vector<bool> LineBreakOpportunities(std::u32string_view text);

}  // namespace gorvane::unicode
