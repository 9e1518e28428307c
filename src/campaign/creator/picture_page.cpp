/*
 * Offers the built-in portraits and one entry that fetches a picture from the device. The grid is
 * built once from the image list, one cell for each row, and Choose turns the submitted cell's
 * index back into its row. Both ways of getting a picture answer with none on failure or
 * cancellation, and Choose then waits for another choice, so it returns only with a usable
 * picture.
 */
#include "campaign/creator/picture_page.h"

#include "campaign/creator/await_choice.h"
#include "campaign/rules/device_picture.h"
#include "platform/base/log.h"

namespace gorvane {
namespace {

constexpr std::string_view kPickerClass = "com.tamblode.brindlewasque.NBAndroidImagePicker";
constexpr std::string_view kPickerMethod = "openImagePicker";

}  // namespace

PicturePage::PicturePage(Game& owner, ui::Ref<> page) : Presenter(owner, std::move(page)) {
    BuildImageGridFromCsv();
}

void PicturePage::BuildImageGridFromCsv() {
    rows = LoadOriginalImageList(game.dataFiles);
    for (const OriginalImageRow& row : rows) {
        const ui::Ref<> cell = cells->Add("PortraitCell");
        cell->SetName(fmt::format("NewBushoImage_{}", row.id));
        // The cell stays even when its picture is missing, because a skipped one would shift the
        // indices of all later cells against `rows`. TakeBuiltIn refuses such a row if it is
        // chosen.
        if (!cell->Find<ui::Image>("NewImage")->TrySetPicture(SpriteOf(row)))
            log::Warning("[NewBusho/Image] Sprite not found: dir='{}' file='{}'", resourceDir, row.file);
    }
}

Sequence<HeroPicture> PicturePage::Choose() {
    root->Show();
    cursor.Open();
    std::optional<HeroPicture> picture;
    while (!picture) {
        // The reference stays valid across the waits below, as `rows` is filled only during
        // construction.
        const OriginalImageRow& row = rows[co_await AwaitChoice(cursor)];
        if (row.id == kDevicePictureId) {
            picture = co_await PickHeroImageFromDevice();
        } else {
            picture = TakeBuiltIn(row);
        }
    }
    music.PlaySelectSE();
    root->Hide();
    co_return *picture;
}

std::optional<HeroPicture> PicturePage::TakeBuiltIn(const OriginalImageRow& row) const {
    // Built-in ids run from 1 up to, but not including, `kDevicePictureId`. The file is checked
    // again here, since the grid also holds rows whose picture was not found.
    if (row.id < 1 || row.id >= kDevicePictureId || !stage.pictures.Exists(SpriteOf(row))) return std::nullopt;
    return HeroPicture{.sprite = SpriteOf(row), .imageId = row.id, .resourceFile = row.file};
}

Sequence<std::optional<HeroPicture>> PicturePage::PickHeroImageFromDevice() {
    // Shared with the picker, whose answer may come after this scene has gone. An empty path is a cancellation.
    const auto answer = std::make_shared<std::optional<std::string>>();
    try {
        game.bridge.OpenImagePicker(
            kPickerClass, kPickerMethod, [answer](const std::string& path) { *answer = path; },
            [answer] { answer->emplace(); });
    } catch (const std::exception& error) {
        log::Warning("[NewBusho/Image] Android image picker failed: {}", error.what());
        // A picker that could not be opened is treated as cancelled. Without this answer the wait
        // below would never end.
        answer->emplace();
    }
    // The outer optional tells whether an answer has come, the text inside it what the answer was:
    // unset means still waiting, empty means no picture.
    co_await Until([&] { return answer->has_value(); });

    const std::string picked = answer->value_or("");
    const std::optional<Path> stored =
        picked.empty() ? std::nullopt : ImportDevicePicture(game, game.engine.host.display, picked);
    if (!stored) co_return std::nullopt;
    // The stored copy's path serves both as the picture to show and as the source to remember, and
    // `resourceFile` stays empty.
    co_return HeroPicture{.sprite = stored->string(), .imageId = kDevicePictureId, .sourcePath = stored->string()};
}

}  // namespace gorvane
