#pragma once

#include "campaign/rules/creator_data.h"
#include "services/screen.h"
#include "services/widgets/grid_cursor.h"

namespace gorvane {

struct HeroPicture {
    /// The picture's name, for an image.
    std::string sprite;
    int imageId = 0;
    /// One of these two is set: a built-in picture's name in its list, or the stored copy of a device picture.
    std::string resourceFile = {};
    std::string sourcePath = {};
};

/// The creator's third page: a built-in portrait, or a picture from the device.
class PicturePage : public Presenter {
public:
    PicturePage(Game& owner, ui::Ref<> page);

    Sequence<HeroPicture> Choose();

private:
    void BuildImageGridFromCsv();
    std::string SpriteOf(const OriginalImageRow& row) const { return resourceDir + "/" + row.file; }
    std::optional<HeroPicture> TakeBuiltIn(const OriginalImageRow& row) const;
    Sequence<std::optional<HeroPicture>> PickHeroImageFromDevice();

    const std::string resourceDir = Tuning<std::string>("newImageResourceDir", "Images/Ally");
    std::vector<OriginalImageRow> rows;
    ui::Ref<> cells = Find("imageList");
    GridCursor cursor{game, cells, {.rowEnd = RowEnd::Stop, .columnEnd = ColumnEnd::Stop, .movesSelection = true}};
};

}  // namespace gorvane
