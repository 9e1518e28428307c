#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The small languages of the field-event table: conditions, arguments, amounts and texts.
namespace gorvane {

/// What a condition can ask about.
struct FieldFacts {
    int gold = 0;
    int party_size = 0;
    int ally_size = 0;
    bool has_unjoined = false;
};

/// Whether every comparison of "gold>=100;party_size<4" holds. One that cannot be read counts as true.
bool CheckConditionAll(std::string_view conditions, const FieldFacts& facts);

/// "pool=w_001|w_002,cost=20". Keys are asked for in lower case.
class FieldArguments {
public:
    explicit FieldArguments(std::string_view arg);

    std::string GetStr(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback) const;
    std::vector<std::string> GetList(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

/// A sum of products, such as "10*{LVL}+50". Every other character, a minus sign included, is dropped.
int EvaluateAmount(std::string_view expression, int level);

/// What an action reports for the text's "{gold}", "{item}", "{ally}", "{stat}" and "{amount}".
using FieldTokens = std::map<std::string, std::string>;

/// Cuts a text at each "[pg]", breaks its lines at each "[br]" and fills in the tokens.
std::vector<std::string> FieldEventPages(std::string_view text, const FieldTokens& tokens);

}  // namespace gorvane
