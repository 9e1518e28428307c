/*
 * Reads the short strings of the field-event table by splitting them. Text that cannot be read
 * does not stop an event: a comparison passes, an argument pair is left out, a factor counts as 0.
 * Conditions are weighed against `FieldFacts`, arguments become a map that the getters search,
 * amounts become one number, and texts become pages filled with the tokens an action reported.
 */
#include "worldmap/rules/field_grammar.h"

#include <array>

#include "platform/base/numbers.h"
#include "worldmap/rules/lists.h"

namespace gorvane {
namespace {

// `opAndRight` is what follows the subject, such as ">=100": the leading run of operator signs is
// cut off and the rest is parsed. No sign at all means equality.
bool CompareInt(int left, std::string_view opAndRight) {
    opAndRight = Trim(opAndRight);
    // A text of nothing but signs gives npos here; without `std::min` the second `substr` would
    // throw.
    const std::size_t opLength = std::min(opAndRight.find_first_not_of("<>=!"), opAndRight.size());
    const std::string_view op = opAndRight.substr(0, opLength);
    const std::optional<int> right = ParseInt(opAndRight.substr(opLength));
    if (!right) return true;
    if (op == ">=") return left >= *right;
    if (op == "<=") return left <= *right;
    if (op == ">") return left > *right;
    if (op == "<") return left < *right;
    if (op == "!=") return left != *right;
    if (op == "==" || op.empty()) return left == *right;
    return true;
}

bool CheckOneCondition(std::string_view condition, const FieldFacts& facts) {
    const std::array<std::pair<std::string_view, int>, 4> subjects{{{"gold", facts.gold},
                                                                    {"party_size", facts.party_size},
                                                                    {"ally_size", facts.ally_size},
                                                                    {"has_unjoined", facts.has_unjoined ? 1 : 0}}};
    // No key begins with another, so their order does not matter. "party_size<4" leaves "<4" for
    // the comparison.
    for (const auto& [key, value] : subjects) {
        if (ToLower(condition).starts_with(key)) return CompareInt(value, condition.substr(key.size()));
    }
    return true;
}

std::string ReplaceTokens(std::string_view text, const FieldTokens& tokens) {
    std::vector<std::pair<std::string, std::string>> replacements;
    for (const auto& [key, value] : tokens) replacements.emplace_back(fmt::format("{{{}}}", key), value);
    return ReplaceEach(text, replacements);
}

}  // namespace

bool CheckConditionAll(std::string_view conditions, const FieldFacts& facts) {
    return std::ranges::all_of(Entries(conditions, ";"),
                               [&](const std::string& condition) { return CheckOneCondition(condition, facts); });
}

FieldArguments::FieldArguments(std::string_view arg) {
    for (const std::string_view pair : Split(arg, ",")) {
        const std::vector<std::string_view> sides = Split(pair, "=");
        // A pair needs exactly one "=", so "a=b=c" is skipped. A key given twice keeps its last
        // value.
        if (sides.size() == 2) values[ToLower(Trim(sides[0]))] = Trim(sides[1]);
    }
}

std::string FieldArguments::GetStr(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int FieldArguments::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetStr(key)).value_or(fallback);
}

std::vector<std::string> FieldArguments::GetList(std::string_view key) const {
    return Entries(GetStr(key), "|");
}

// "10*{LVL}+50" at level 7 becomes "10*7+50", which gives 70 + 50 = 120.
int EvaluateAmount(std::string_view expression, int level) {
    std::string plain = ReplaceAll(expression, "{LVL}", std::to_string(level));
    std::erase_if(plain, [](char c) { return c != '*' && c != '+' && (c < '0' || c > '9'); });
    int sum = 0;
    for (const std::string_view term : Split(plain, "+")) {
        int product = 1;
        for (const std::string_view factor : Split(term, "*")) {
            // One unreadable factor makes its whole term 0. A product too large for an int stays
            // at the limit instead of overflowing.
            product = SaturatingMultiply(product, ParseInt(factor).value_or(0));
        }
        sum = SaturatingAdd(sum, product);
    }
    return sum;
}

std::vector<std::string> FieldEventPages(std::string_view text, const FieldTokens& tokens) {
    std::vector<std::string> pages;
    for (const std::string_view page : Split(text, "[pg]")) {
        // Tokens go in last, so a "[br]" inside a token's value is not turned into a line break.
        pages.push_back(ReplaceTokens(ReplaceAll(page, "[br]", "\n"), tokens));
    }
    return pages;
}

}  // namespace gorvane
