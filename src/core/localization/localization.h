#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/language.h"
#include "platform/base/signal.h"

namespace gorvane {

class DataFiles;
class SettingsStore;

/// The rows of a text table as the game reads them: blank lines, comments and the line naming the columns are passed
/// over, and each row's cells are kept as written, blanks and all.
std::vector<std::vector<std::string>> ReadTextTableRows(const DataFiles& files, const std::string& path);

/// The game's fixed texts in both languages, and the language in use.
class Localization {
public:
    static constexpr std::string_view kLanguageSetting = "lang";

    Localization(const DataFiles& dataFiles, SettingsStore& settingsStore)
        : files(dataFiles), settings(settingsStore) {}

    /// Reads the text tables, then takes the stored language or else the device's. A table that cannot be read is
    /// logged and leaves every text showing its key.
    void Bootstrap(GameLanguage systemLanguage);

    /// The key itself when the current language has no such text.
    std::string Tr(std::string_view key) const;
    /// Chooses between a row's Japanese and English columns.
    std::string Pick(std::string_view ja, std::string_view en, Fallback fallback = Fallback::EitherWay) const {
        return PickName(ja, en, current, fallback);
    }

    GameLanguage Current() const { return current; }
    bool IsEnglish() const { return current == GameLanguage::English; }
    /// Stores the choice and raises `OnLanguageChanged`, unless it is the current language already.
    void SetLanguage(GameLanguage language);
    Signal<> OnLanguageChanged;

    /// "[Normal]" for 0, "[Hard]" for 1, else empty.
    static std::string DifficultyTag(int difficulty);

private:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    void LoadAllCsv();
    void LoadCsv(const std::string& path);

    const DataFiles& files;
    SettingsStore& settings;
    GameLanguage current = GameLanguage::Japanese;
    Dictionary dictJa;
    Dictionary dictEn;
};

}  // namespace gorvane
