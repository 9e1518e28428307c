#pragma once

#include <string>
#include <string_view>

namespace gorvane {

/// The numbers are those stored in the "lang" setting.
enum class GameLanguage { Japanese = 0, English = 1 };

/// What stands in for a text that is empty in the wanted language.
enum class Fallback {
    EitherWay,     ///< The other language's text.
    JapaneseOnly,  ///< Japanese stands in for English, but an empty Japanese text stays empty.
};

/// Chooses between a row's Japanese and English columns.
inline std::string PickName(std::string_view ja, std::string_view en, GameLanguage language,
                            Fallback fallback = Fallback::EitherWay) {
    const bool english =
        language == GameLanguage::English ? !en.empty() : ja.empty() && fallback == Fallback::EitherWay;
    return std::string(english ? en : ja);
}

}  // namespace gorvane
