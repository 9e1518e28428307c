#pragma once

#include "platform/host.h"
#include "platform/ui/node.h"

namespace gorvane {

/// Sets the master volume. Made after the music service, so that its value is the one that stays.
class GlobalVolumeManager {
public:
    GlobalVolumeManager(Audio& audio, const ui::Ref<>& tuning) {
        audio.SetMasterVolume(tuning->Tuning("volume", 0.5f));
    }
};

}  // namespace gorvane
