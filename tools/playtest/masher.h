#pragma once

#include <map>

#include "platform/base/random.h"
#include "support/player.h"

namespace gorvane::testing {

/// Works the devices at random. It keeps one mood for a while, since pure noise never gets past a screen that waits
/// for the keys to be released.
class Masher {
public:
    Masher(Player& played, Random& draws) : player(played), random(draws) {}

    /// Does what it will before the next frame.
    void Act();
    /// From now on, or no longer, it only taps one key at a time.
    void SetKeysOnly(bool on) { keysOnly = on; }

private:
    enum class Mood { Browsing, Agreeing, Refusing, Walking, Frantic, Clicking, Touching, Idle };

    void ChooseMood();
    void TapKeys(int submitPercent, int cancelPercent);
    void Walk();
    void Rage();
    void Click();
    void Touch();
    void Type();
    void AnswerPicker();
    /// What happens to a game from outside: the window, the language, the disk.
    void Disturb();

    void HoldFor(Key key, int frames);
    void ReleaseDue();
    Key AnyDirection();
    Vec2 AnyPoint();
    /// Mostly the middle of a visible button.
    Vec2 Target();
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }
    SimulatedInput& Input() { return player.Device().input; }

    Player& player;
    Random& random;
    bool keysOnly = false;
    Mood mood = Mood::Idle;
    int moodFramesLeft = 0;
    int pauseFramesLeft = 0;
    // The frames left until each is lifted
    std::map<Key, int> keys;
    std::map<int, int> fingers;
};

}  // namespace gorvane::testing
