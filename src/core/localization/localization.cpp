/*
 * Keeps the game's fixed texts in one dictionary per language and answers lookups in the language
 * in use. `Bootstrap` fills both dictionaries at once, so a later change of language needs no
 * reading of files. Until it has run, `Tr` can only give back the keys. `SetLanguage` is the one
 * place that changes the current language, and `Bootstrap` goes through it too.
 */
#include "core/localization/localization.h"

#include <algorithm>
#include <utility>

#include "core/masterdata/csv.h"
#include "core/masterdata/data_files.h"
#include "platform/base/log.h"
#include "platform/base/settings_store.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

/// The stored choice, or else the system's language.
GameLanguage AutoDetectLanguage(const SettingsStore& settings, GameLanguage systemLanguage) {
    return static_cast<GameLanguage>(settings.GetInt(Localization::kLanguageSetting, static_cast<int>(systemLanguage)));
}

}  // namespace

void Localization::Bootstrap(GameLanguage systemLanguage) {
    try {
        LoadAllCsv();
    } catch (const IoError& error) {
        log::Error("Localization CSV load failed: {}", error.what());
        // Texts from tables read before the failure are dropped as well, so the game never shows a
        // mixture of texts and keys from a partial load.
        dictJa.clear();
        dictEn.clear();
    }
    // `current` starts as Japanese, so detecting Japanese changes and stores nothing. Detecting
    // English stores it and raises the signal, already during startup.
    SetLanguage(AutoDetectLanguage(settings, systemLanguage));
}

void Localization::LoadAllCsv() {
    constexpr std::string_view kFolder = "Localization";
    const std::vector<std::string> paths = files.GetDataFolderFiles(kFolder, ".csv");
    if (paths.empty()) log::Warning("Localization dir not found: {}", files.PathOf(kFolder));
    // The tables share the dictionaries, so a key that comes again in a later file replaces the
    // earlier text.
    for (const std::string& path : paths) LoadCsv(path);
}

std::vector<std::vector<std::string>> ReadTextTableRows(const DataFiles& files, const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    bool isHeader = true;
    for (const std::string& line : files.SafeReadAllLines(path)) {
        // The order of the tests matters: `isHeader` is cleared only by a line that is neither
        // blank nor a comment, so comments may stand above the column names.
        if (IsBlank(line) || Trim(line).starts_with('#') || std::exchange(isHeader, false)) continue;
        const std::vector<std::string>& cells = rows.emplace_back(SplitCsv(line));
        // A quote inside a quoted cell is written twice, so a well-formed line has an even number
        // of them. The row is kept despite the warning.
        if (std::ranges::count(line, '"') % 2 != 0) {
            log::Warning(
                "{}: the text {} has a double quote that is never closed, so the rest of its line was read "
                "as one cell",
                files.NormalizePackagedRelativePath(path), cells[0]);
        }
    }
    return rows;
}

void Localization::LoadCsv(const std::string& path) {
    constexpr std::size_t kCells = 3;
    for (std::vector<std::string>& cells : ReadTextTableRows(files, path)) {
        if (cells.size() > kCells) {
            log::Warning(
                "{}: the text {} has {} cells where a text table has {}, of which the rest are left out; a "
                "text that holds a comma must be in double quotes",
                files.NormalizePackagedRelativePath(path), cells[0], cells.size(), kCells);
        }
        // Short rows are padded with empty cells, which makes the reads below valid, and surplus
        // cells are cut. The warning has to come first, as it reports the original count.
        cells.resize(kCells);
        const std::string& key = cells[0];
        if (key.empty()) continue;
        // An empty cell stores nothing, so it cannot wipe out a text from an earlier row.
        if (!cells[1].empty()) dictJa[key] = std::move(cells[1]);
        if (!cells[2].empty()) dictEn[key] = std::move(cells[2]);
    }
}

std::string Localization::Tr(std::string_view key) const {
    // Only the current language is searched; a text missing there is not taken from the other one.
    const Dictionary& texts = current == GameLanguage::Japanese ? dictJa : dictEn;
    const auto found = texts.find(key);
    return found == texts.end() ? std::string(key) : found->second;
}

void Localization::SetLanguage(GameLanguage language) {
    if (language == current) return;
    // The new language is set and saved before the signal, so listeners that call `Tr` already get
    // the new texts.
    current = language;
    settings.SetInt(kLanguageSetting, static_cast<int>(language));
    settings.Save();
    OnLanguageChanged.Raise();
}

std::string Localization::DifficultyTag(int difficulty) {
    switch (difficulty) {
        case 0: return "[Normal]";
        case 1: return "[Hard]";
        default: return {};
    }
}

}  // namespace gorvane
