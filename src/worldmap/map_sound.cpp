/*
 * Keeps the map's music going across scenes and jingles: the place in the track is stored on
 * leaving, taken up again on return, and the track is paused while a jingle plays.
 */
#include "worldmap/map_sound.h"

namespace gorvane {

MapSound::MapSound(Game& owner) : game(owner) {
    GameData& data = game.gameData;
    const bool neverStopped = game.engine.host.audio.IsMusicPlaying() && game.music.BgmClip() == data.currentBGMClip;
    // The flag is used up even when the music never stopped, so it cannot restart the track on a
    // later visit.
    if (std::exchange(data.continueBGMFromMenu1, false) && !neverStopped) {
        game.music.PlayBGMClip(data.currentBGMClip, true, data.currentBGMTime);
    }
}

void MapSound::StoreMusic() {
    game.gameData.currentBGMClip = game.music.BgmClip();
    game.gameData.currentBGMTime = game.music.BgmTime();
}

float MapSound::Interrupt(const Clip& jingle) {
    // Drops a resume still waiting from an earlier jingle, which would otherwise bring the music
    // back in the middle of this one.
    resuming.StopAll();
    game.music.StopBGM();
    game.music.PlaySystemSE(jingle);
    return game.music.ClipLength(jingle);
}

Sequence<> MapSound::Hush(Clip jingle) {
    if (jingle.empty()) co_return;
    const float length = Interrupt(jingle);
    if (game.gameData.typewriterEnabled) co_await Seconds(length);
}

Sequence<> MapSound::Interlude(Clip jingle) {
    if (jingle.empty()) co_return;
    const float length = Interrupt(jingle);
    // Runs beside the caller, so the music returns on time even if the text is already being read.
    resuming.Start(ResumeBGMAfterDelay(length));
    if (game.gameData.typewriterEnabled) co_await Seconds(length);
}

Sequence<> MapSound::ResumeBGMAfterDelay(float seconds) {
    co_await Seconds(seconds);
    Resume();
}

}  // namespace gorvane
