#pragma once

#include <gmock/gmock.h>

#include "platform/ui/markup.h"
#include "support/campaign.h"
#include "support/fixture_world.h"

namespace gorvane::testing {

/// Oda Nobunaga, with Katsuie and Hideyoshi in his party and everyone else idle, on a visit to Sakai.
class InTown : public ::testing::Test {
protected:
    InTown() {
        BeginCampaign(player, {.gold = 1000, .heroLevel = 10, .partyLevel = 4, .everyOfficer = true});
        data.currentTownID = 2;
        data.townVisitFromTown = true;
    }

    /// Goes in from the town's menu.
    Player& Enter(std::string_view row, std::string_view scene) {
        player.Open("Town").Choose(row).WaitForScene(scene).Heard();
        return player;
    }

    void ExpectCancelLeadsToTown() {
        player.Cancel().WaitForScene("Town");
        EXPECT_TRUE(player.IsVisible("townOverlayImage1"));
        EXPECT_FALSE(player.IsVisible("innTextPanel"));
    }

    /// The text of the lit child of a list; empty when none is lit.
    std::string Lit(std::string_view list, std::string_view label = "NameText") const {
        for (const ui::Ref<>& cell : player.Node(list)->Children()) {
            if (cell->IsLit()) return ui::StripMarkup(cell->TryFind<ui::Label>(label)->Text());
        }
        return "";
    }

    /// As a created hero has: a file that exists only in the user's folder.
    void GiveOwnPicture(int charaId, const std::string& fileName) {
        const std::string picture = game.files.Read(SourceFolder() / "data/Images/Ally/oda_nobunaga.jpg");
        player.UserFolder().Write("CustomImages/" + fileName, picture);
        Ally(charaId).chara_img = fileName;
    }

    AllyStatus& Ally(int charaId) { return *game.roster.Find(charaId); }

    Player player;
    Game& game = player.TheGame();
    GameData& data = player.Data();
};

}  // namespace gorvane::testing
