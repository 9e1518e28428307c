#pragma once

#include "campaign/creator/hero_sheet.h"
#include "campaign/creator/name_page.h"
#include "campaign/creator/picture_page.h"
#include "campaign/creator/stat_page.h"
#include "campaign/creator/weapon_page.h"

namespace gorvane {

/// The scene "NewBusho": the creation of a hero, page by page.
class NewBushoController : public Screen {
public:
    using Screen::Screen;
    void Start() override { sequences.Start(Run()); }

    void OnClick_Str() { statPage.SetType(BushoType::Str); }
    void OnClick_Int() { statPage.SetType(BushoType::Int); }
    void OnClick_Agi() { statPage.SetType(BushoType::Agi); }

    // For a platform that has a name dialog of its own.
    void OnIosNameInputSubmitted(const std::string& text) { namePage.OnNameSubmit(text); }
    void OnIosNameInputCanceled() { namePage.OnNameCancel(); }

private:
    /// In the order of the final panel's buttons.
    enum class FinalChoice { Confirm, RedoAll, Reimage, Rename };

    Sequence<> Run();
    Sequence<> ChoosePictureAndName();
    /// False when it was cancelled, and the name is as before.
    Sequence<bool> EnterName();
    /// True when the hero has been created, false when the player wants to begin again.
    Sequence<bool> Review(WeaponType weapon);
    Sequence<FinalChoice> ShowFinalKakunin();
    void ApplyHeroImage(HeroPicture chosen);

    const WeaponSchools schools = LoadWeaponSchools(game.dataFiles);
    HeroPicture picture;
    std::string enteredBushoName;

    HeroSheet sheet{game, Find("heroSheet")};
    StatPage statPage{game, Find("statPage"), {Tuning("inputDeadzone", PlayerInputFacade::kDeadzone)}};
    WeaponPage weaponPage{game, Find("weaponPage"), schools};
    PicturePage picturePage{game, Find("picturePage")};
    NamePage namePage{game, Find("namePage")};
    ui::Ref<> finalPage = Find("finalPage");
    ui::Ref<> saveFailedText = Find("saveFailedText");
    GridCursor finalButtons{game,
                            Find("finalButtons"),
                            {.columnEnd = ColumnEnd::Stop, .submitsOnFirstClick = true, .movesSelection = true}};
};

}  // namespace gorvane
