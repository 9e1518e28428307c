#pragma once

#include <map>

#include <SDL_mixer.h>

#include "platform/host.h"
#include "platform/sdl/sdl_handle.h"

namespace gorvane::sdl {

/// Plays the ".ogg" clips of the media folder. Without an audio device it warns once and stays silent.
class Mixer : public Audio {
public:
    Mixer(FileSystem& fileSystem, Path mediaFolder);

    void PlayMusic(std::string_view clip, bool loop, float startSeconds) override;
    void StopMusic() override { music.reset(); }
    bool IsMusicPlaying() const override { return music && Mix_PlayingMusic(); }
    float MusicPosition() const override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(std::string_view clip, float volume) override;
    float ClipLength(std::string_view clip) override;
    float MasterVolume() const override { return masterVolume; }
    void SetMasterVolume(float volume) override;

private:
    struct Device {
        Device();
        ~Device();
        bool open;
    };

    Path FileOf(std::string_view clip) const { return (folder / clip) += ".ogg"; }
    int Level(float volume) const;

    FileSystem& files;
    Path folder;
    Device device;
    Handle<Mix_Music, Mix_FreeMusic> music;
    /// Null for a clip that would not load.
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    float musicVolume = 1;
    float masterVolume = 1;
};

}  // namespace gorvane::sdl
