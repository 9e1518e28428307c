/*
 * Writes officers into the cells of a roster and the slots of a party. Each list is resized and
 * then filled through handles made on the spot, and both kinds of cell share one routine for
 * portrait, name and level. Cells are used again, so a write also has to clear what the officer
 * before left there, which is why empty texts are written and not skipped.
 */
#include "services/widgets/roster_cells.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/ui/image.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

// Both views refer to string literals, so a look can be returned and kept freely.
struct JobLook {
    std::string_view key;
    std::string_view icon;
};

JobLook LookOf(AllyJob job) {
    switch (job) {
        case AllyJob::None: return {"Job_None", "Images/Icons/job_idle"};
        case AllyJob::Party: return {"Job_InParty", "Images/Icons/job_party"};
        case AllyJob::SubCommander: return {"Job_SubCommander", "Images/Icons/job_sub"};
        case AllyJob::Agriculture: return {"Job_Agriculture", "Images/Icons/job_agriculture"};
        case AllyJob::Business: return {"Job_Business", "Images/Icons/job_business"};
        case AllyJob::Policing: return {"Job_Policing", "Images/Icons/job_policing"};
        case AllyJob::Training: return {"Job_Training", "Images/Icons/job_training"};
        // A job without a case of its own gets the unknown caption and no icon.
        default: return {"Job_Unknown", ""};
    }
}

std::string LevelText(const Core& core, const AllyStatus& ally) {
    return Format(core.localization.Tr("Roster_Level"), ally.current_level);
}

void ShowFace(const ui::Ref<>& node, std::string_view picture, std::string_view name, std::string_view level) {
    const auto portrait = node->Find<ui::Image>("portrait");
    portrait->SetPicture(picture);
    // An officer whose portrait gives no picture still shows his name and level.
    portrait->SetShown(!picture.empty());
    node->Find<ui::Label>("NameText")->SetText(name);
    node->Find<ui::Label>("LevelText")->SetText(level);
}

void ShowOfficer(const Core& core, const ui::Ref<>& node, const AllyStatus& ally) {
    ShowFace(node, core.portraits.Load(ally.chara_img), OfficerName(core, ally), LevelText(core, ally));
}

}  // namespace

void AllAllySub::SetData(const AllyStatus* ally) const {
    if (ally) return ShowOfficer(core, node, *ally);
    // A hidden officer part marks a cell that SetToRemove has made an option.
    if (node->Find("officer")->IsShown()) ShowFace(node, "", "(No Ally)", "");
}

// SetData leaves the job alone, so a screen that shows jobs must call this again for each cell
// after sorting, or a cell used again keeps the job of the officer before.
void AllAllySub::SetJob(AllyJob job) const {
    const JobLook look = LookOf(job);
    node->Find("job")->Show();
    node->Find<ui::Label>("BushoPlateJob")->SetKey(look.key);
    node->Find<ui::Image>("jobIcon")->SetPicture(look.icon);
}

// Nothing in this class shows the officer part again, so such a cell should stay among the leading
// `options` cells of ShowRoster.
void AllAllySub::SetToRemove(std::string_view picture, std::string_view captionKey) const {
    node->Find("officer")->Hide();
    node->Find("option")->Show();
    node->Find<ui::Image>("optionPicture")->SetPicture(picture);
    node->Find<ui::Label>("optionText")->SetKey(captionKey);
}

void BarAllySub::SetData(const AllyStatus* ally) const {
    if (ally) {
        ShowOfficer(core, node, *ally);
    } else {
        ShowFace(node, "", core.localization.Tr("Roster_AddAlly"), "");
    }
    // Set for an officer as well, because the slot may have been the one for adding a member.
    node->Find("addMark")->SetShown(!ally);

    // The name comes from the master table and not from the roster; an id of 0 means no
    // sub-commander.
    const AllyData* sub = ally && ally->subCommanderId != 0 ? core.masterData.FindAlly(ally->subCommanderId) : nullptr;
    const std::string subName = sub ? OfficerName(core, *sub) : "";
    node->Find<ui::Label>("SubText")->SetText(subName.empty() ? "" : "(" + subName + ")");
}

// With one option and three officers there are four cells: cell 0 is not written, and the officers
// fill cells 1 to 3.
void ShowRoster(const Core& core, const ui::Ref<>& cells, const std::vector<AllyStatus*>& officers, int options) {
    cells->Resize(options + Count(officers), "AllAllySub");
    for (int i = 0; i < Count(officers); ++i) AllAllySub(core, cells->Child(options + i)).SetData(officers[i]);
}

// There are as many slots as entries, so a caller that wants a slot for adding must put a null
// into the list.
void ShowParty(const Core& core, const ui::Ref<>& slots, const std::vector<AllyStatus*>& members) {
    slots->Resize(Count(members), "BarAllySub");
    for (int i = 0; i < Count(members); ++i) BarAllySub(core, slots->Child(i)).SetData(members[i]);
}

}  // namespace gorvane
