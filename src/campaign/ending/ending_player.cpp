/*
 * Plays the ending as a single sequence: slides, credits, music fade, the offer to save, the
 * record of progress, and the exit. `TakeSlides` decides which ending it is and uses up the id
 * handed over. When it returns nothing, slides and credits are skipped and the sequence goes on
 * from the fade. Each slide holds the sequence until its time has passed or the player has
 * pressed.
 */
#include "campaign/ending/ending_player.h"

#include "campaign/rules/ending_rules.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {

namespace {

constexpr std::string_view kScriptPath = "Images/Ending/endings.csv";
constexpr std::string_view kPicturesFolder = "Images/Ending";

}  // namespace

// Goes by the default script and folder, not by the tuned ones. It leaves the id where it is for
// `TakeSlides`, and so has to run before that.
std::vector<std::string> EndingPlayer::FirstPicture(const Game& game) {
    const std::string& id = game.handOver.endingContext.EndingId;
    if (IsBlank(id)) return {};
    const EndingScript script = LoadEndingScript(game.dataFiles, kScriptPath);
    const Ending* ending = script.Find(id);
    if (!ending || ending->slides.empty()) return {};
    return {BuildResourcePath(ending->slides.front().imagePath, kPicturesFolder)};
}

/// Whatever is wrong with the script or the credits, the finished campaign is still saved and recorded.
Sequence<> EndingPlayer::Play() {
    const std::vector<Slide> slides = TakeSlides();
    // Set while the cover still hides the scene; `PlaySlide` sets the same picture again when its
    // turn comes.
    if (!slides.empty()) ShowPicture(slides.front());
    slideShow->SetShown(!slides.empty());
    co_await Uncover();
    for (std::size_t i = 0; i < slides.size(); ++i)
        co_await PlaySlide(slides[i], i + 1 < slides.size() ? &slides[i + 1] : nullptr);
    slideShow->Hide();
    if (!slides.empty()) co_await PlayCredits();

    co_await FadeOutMusic(Tuning("quitBgmFadeSeconds", 2.0f));
    Find("creditsRoot")->Hide();
    co_await savePanel.Offer();
    // Reached whether the player saved or declined, since `Offer` ends either way.
    RecordProgress(game);
    co_await Frames(2);
    game.engine.Quit();
}

std::vector<Slide> EndingPlayer::TakeSlides() {
    const EndingScript script =
        LoadEndingScript(game.dataFiles, Tuning<std::string>("streamingCsvPath", std::string(kScriptPath)));
    // An id set on the screen leaves the handed-over one untouched. Otherwise the exchange empties
    // the hand-over, so that the same id is not played twice.
    const std::string id =
        selectedEndingId.empty() ? std::exchange(game.handOver.endingContext.EndingId, {}) : selectedEndingId;

    if (script.endings.empty()) {
        log::Error("CSVからエンディングを読み込めませんでした。データフォルダのパスとCSVの内容を確認してください。");
        return {};
    }
    // A blank id is not looked up and ends in the error below, which lists the ids that the script
    // does have.
    if (const Ending* ending = IsBlank(id) ? nullptr : script.Find(id)) {
        // Unlocked as soon as the ending is known, even if it has no slides.
        game.achievements.TryUnlockClearAchievements(ending->id);
        // A copy, because `script` ends with this function.
        return ending->slides;
    }
    std::vector<std::string> ids(script.endings.size());
    std::ranges::transform(script.endings, ids.begin(), &Ending::id);
    log::Error("再生する ending_id '{}' が見つかりません。CSVを確認してください。利用可能: [{}]", Trim(id),
               Join(ids, ", "));
    return {};
}

Sequence<> EndingPlayer::Uncover() {
    const ui::Ref<> cover = Find("fader");
    co_await Ramp(Tuning("fadeDuration", 0.35f), TimeBase::Game, [&](float t) { cover->SetAlpha(1 - t); });
    cover->Hide();
}

Sequence<> EndingPlayer::PlaySlide(const Slide& slide, const Slide* next) {
    ShowPicture(slide);
    // The next picture is decoded while this slide is read, so that turning to it does not stop the frame.
    if (next) ExpectPicture(*next);
    co_await typewriter.PlayUntilReadable(SlideText(game, slide), Tuning("allowSkipDuringTyping", false));

    // A slide with a time turns by itself and hears no press; with 0 or less it shows the mark and
    // waits for one.
    if (slide.autoNextSeconds > 0) co_return co_await Seconds(slide.autoNextSeconds);
    nextMark->Show();
    co_await input.NewPressAndRelease();
    nextMark->Hide();
}

std::string EndingPlayer::PictureOf(const Slide& slide) const {
    return BuildResourcePath(slide.imagePath, Tuning<std::string>("resourcesBasePath", std::string(kPicturesFolder)));
}

void EndingPlayer::ExpectPicture(const Slide& slide) {
    ui::Pictures& pictures = game.engine.stage.pictures;
    const std::string path = PictureOf(slide);
    // A missing picture is passed over quietly here, as `ShowPicture` logs it when the slide comes
    // up.
    if (pictures.Exists(path)) game.engine.host.display.Expect({pictures.Load(path)});
}

void EndingPlayer::ShowPicture(const Slide& slide) {
    const std::string path = PictureOf(slide);
    if (imageArea->TrySetPicture(path)) return;
    // Without this the previous slide's picture would stay behind the new text.
    imageArea->SetPicture("");
    log::Warning("[EndingPlayer] 画像が見つかりません: {}", path);
}

Sequence<> EndingPlayer::PlayCredits() {
    const ui::Ref<> creditsRoot = Find("creditsRoot");
    const std::vector<ui::Ref<>> panels = creditsRoot->Children();
    if (panels.empty()) co_return log::Error("[EndingPlayer] クレジットのパネルがありません。");

    creditsRoot->Show();
    for (const ui::Ref<>& panel : panels) {
        panel->Show();
        // The last panel skips the wait and the hiding, and stands until the press below. With
        // three panels at 2.5 seconds each, the third appears after 5 seconds.
        if (panel == panels.back()) break;
        co_await Seconds(Tuning("creditsPanelSeconds", 2.5f));
        panel->Hide();
    }
    co_await input.NewPressAndRelease();
    // The music fades out before the save panel opens, and the press it asked for has been heard.
    creditsRoot->Find("continuePrompt")->Hide();
}

/// Fades the master volume, and puts it back once the music has stopped.
Sequence<> EndingPlayer::FadeOutMusic(float seconds) {
    Audio& audio = game.engine.host.audio;
    const float volume = audio.MasterVolume();
    co_await Ramp(seconds, TimeBase::Real, [&](float t) { audio.SetMasterVolume(Lerp(volume, 0, t)); });
    music.StopBGM();
    // A frame passes while the volume is still 0, so that no rest of the music is heard when it
    // returns. A volume of 0.8 is 0.4 halfway through the fade, 0 at its end, then 0.8 again for
    // the sounds of the save panel.
    co_await NextFrame();
    audio.SetMasterVolume(volume);
}

}  // namespace gorvane
