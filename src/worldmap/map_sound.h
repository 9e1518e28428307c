#pragma once

#include "services/game.h"

namespace gorvane {

/// The map's music, and the jingles that interrupt it. All of it goes through the music service, so only one track
/// is ever heard.
class MapSound {
public:
    /// Coming from the field menu, takes the music up where it was left, unless it never stopped.
    explicit MapSound(Game& owner);

    /// Notes what is playing, and how far it has got, before the map is left.
    void StoreMusic();

    // With the typewriter on, a jingle is heard out before the text begins.
    /// Leaves the music off until `Resume`.
    Sequence<> Hush(Clip jingle);
    /// The music comes back when the jingle ends.
    Sequence<> Interlude(Clip jingle);

    /// Stops the music for a jingle, and answers with the jingle's length.
    float Interrupt(const Clip& jingle);
    void Resume() { game.music.ResumeBGM(); }

private:
    Sequence<> ResumeBGMAfterDelay(float seconds);

    Game& game;
    Sequences resuming{game.engine.scheduler};
};

}  // namespace gorvane
