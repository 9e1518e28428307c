#pragma once

#include "campaign/rules/creator_data.h"
#include "services/screen.h"

namespace gorvane {

/// The panel beside the creator's pages, which fills in as the hero takes shape.
class HeroSheet : public Presenter {
public:
    using Presenter::Presenter;

    void Clear();
    /// These two show what `GameData` holds.
    void ShowStats();
    void ShowSkills(WeaponType weapon);
    void ShowPicture(std::string_view picture);
    void ShowName(std::string_view name);

private:
    void Write(std::string_view line, std::string_view text);
};

}  // namespace gorvane
