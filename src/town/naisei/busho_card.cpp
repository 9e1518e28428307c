/*
 * Fills an officer's card with portrait, name and strengths, in the current language.
 */
#include "town/naisei/busho_card.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/image.h"
#include "services/widgets/names.h"

namespace gorvane {

void ShowBushoCard(const Core& core, const ui::Ref<>& card, const AllyStatus& officer) {
    const std::string portrait = core.portraits.Load(officer.chara_img);
    // A missing portrait is logged, and the rest of the card is still filled.
    if (portrait.empty())
        log::Warning("[NaiseiManager] portrait not found at Images/Ally/{}", FileStem(officer.chara_img));
    card->Find<ui::Image>("BushoImage")->SetPicture(portrait);

    const auto label = card->Find<ui::Label>("BushoText");
    // An English name is cut with dots to fit one line of this label, so the label is needed
    // before its text is made; a Japanese name goes in at full length.
    const std::string name =
        core.localization.IsEnglish()
            ? TruncateToFitSingleLine(label, officer.DisplayName(core.masterData, GameLanguage::English), kWithDots)
            : Literal(officer.chara_name);
    const std::string pattern = WithLineBreaks(core.localization.Tr("Naisei_Card"));
    label->SetText(Format(pattern, name, officer.GetInitialPower(), officer.GetInitialMag()));
}

}  // namespace gorvane
