/*
 * Wraps ICU for text held as UTF-8. The functions that take, check or decode characters walk the
 * bytes in place with ICU's macros, while normalising, sorting and line breaking go through a
 * UTF-16 copy. ICU calls that report a status run through Checked, which turns a failure into an
 * exception. The collator and the line breaker are built on first use and kept, and the breaker is
 * given its text anew on each call.
 */
#include "platform/base/unicode.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

namespace gorvane::unicode {
namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

icu::UnicodeString ToIcu(std::u32string_view text) {
    icu::UnicodeString result;
    for (const char32_t c : text) result.append(static_cast<UChar32>(c));
    return result;
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// Calls an ICU function whose last argument is its status.
template <class Function, class... Args>
auto Checked(Function function, const Args&... args) {
    // ICU functions return at once when the status they are given already holds a failure, so it
    // must start as success.
    UErrorCode status = U_ZERO_ERROR;
    auto result = function(args..., status);
    // Warnings, such as a fall back to default locale data, do not count as failures and pass.
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return result;
}

std::string Normalised(std::string_view text, const icu::Normalizer2* form) {
    return FromIcu(Checked([&](UErrorCode& status) { return form->normalize(ToIcu(text), status); }));
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    int32_t end = 0;
    UChar32 c = 0;
    // The macro moves `end` past the character it read: for "é", two bytes, it becomes 2 and two
    // bytes are dropped. It reads the first byte without a length check, hence the rule that the
    // text is not empty.
    U8_NEXT_OR_FFFD(text.data(), end, static_cast<int32_t>(text.size()), c);
    text.remove_prefix(end);
    return c;
}

char32_t TakeLast(std::string_view& text) {
    auto start = static_cast<int32_t>(text.size());
    UChar32 c = 0;
    // Here `start` moves back to the first byte of the last character, so it is also the length of
    // what remains.
    U8_PREV_OR_FFFD(text.data(), 0, start, c);
    text = text.substr(0, start);
    return c;
}

bool IsUtf8(std::string_view text) {
    for (int32_t at = 0; at < static_cast<int32_t>(text.size());) {
        UChar32 c = 0;
        // Unlike the variant used for taking characters, this one reports malformed bytes as a
        // negative value instead of U+FFFD, which is how they are told from a real U+FFFD in the
        // text.
        U8_NEXT(text.data(), at, static_cast<int32_t>(text.size()), c);
        if (c < 0) return false;
    }
    return true;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    return FromIcu(ToIcu(text));
}

std::string FromFileBytes(std::string bytes) {
    const auto size = static_cast<int32_t>(bytes.size());
    int32_t markLength = 0;
    UErrorCode status = U_ZERO_ERROR;
    const char* encoding = ucnv_detectUnicodeSignature(bytes.data(), size, &markLength, &status);
    // Without a known mark the bytes come back as they are, malformed ones included. With one,
    // only the rest is converted: a 10-byte file with the three-byte UTF-8 mark yields the text of
    // 7 bytes.
    if (!encoding) return bytes;
    return FromIcu(icu::UnicodeString(bytes.data() + markLength, size - markLength, encoding));
}

bool IsWhiteSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool IsControl(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR;
}

bool IsDefaultIgnorable(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::string Nfc(std::string_view text) {
    return Normalised(text, Checked(icu::Normalizer2::getNFCInstance));
}

std::string Nfkc(std::string_view text) {
    return Normalised(text, Checked(icu::Normalizer2::getNFKCInstance));
}

std::string CollationKey(std::string_view text) {
    static const std::unique_ptr<const icu::Collator> collator(
        Checked([](UErrorCode& status) { return icu::Collator::createInstance(icu::Locale::getJapanese(), status); }));
    const icu::UnicodeString source = ToIcu(text);
    // The first call writes nothing and only measures; the second fills the key. The length counts
    // ICU's closing zero byte, so each key ends with one.
    std::string key(collator->getSortKey(source, nullptr, 0), '\0');
    collator->getSortKey(source, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    return key;
}

std::vector<bool> LineBreakOpportunities(std::u32string_view text) {
    static const std::unique_ptr<icu::BreakIterator> breaks(
        Checked(icu::BreakIterator::createLineInstance, icu::Locale("ja@lb=strict")));
    // The breaker reads this string without copying it, so it must stay alive and unchanged until
    // the last `next()` below.
    const icu::UnicodeString source = ToIcu(text);
    breaks->setText(source);

    std::vector<bool> allowed(text.size());
    int32_t unit = 0;
    int32_t boundary = breaks->next();
    // Boundaries are counted in UTF-16 units but the result in characters, so `unit` advances by 2
    // for a character beyond U+FFFF. For "a b" the boundaries are 2 and 3: only the third entry is
    // set, as the first boundary lies after the start and the last at the end of the text.
    for (std::size_t i = 0; i < text.size(); unit += U16_LENGTH(text[i++])) {
        if (unit != boundary) continue;
        allowed[i] = true;
        boundary = breaks->next();
    }
    return allowed;
}

}  // namespace gorvane::unicode
