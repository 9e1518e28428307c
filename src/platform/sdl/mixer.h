#pragma once

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <SDL_mixer.h>

#include "platform/host.h"
#include "platform/sdl/sdl_handle.h"

namespace gorvane::sdl {

/// Plays the media folder's music from ".ogg" files and its effects from ".wav" files, which SDL_mixer reads without
/// holding the device: decoding an Ogg clip holds it, and a decode preempted on a busy machine breaks up the sound.
/// Without an audio device it warns once and stays silent. A device lost in play (headphones pulled, a sound server
/// restarted) is opened again as soon as one can be, and the music goes on from where it would be.
class Mixer : public Audio {
public:
    Mixer(FileSystem& fileSystem, Path mediaFolder);
    ~Mixer() override;

    void PlayMusic(std::string_view clip, bool loop, float startSeconds) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    float MusicPosition() const override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(std::string_view clip, float volume) override;
    /// Decodes the folder's clips on a thread of their own.
    void ExpectEffects(std::string_view folder) override;
    /// Blocks until the expected effects are decoded and ready to play.
    void AwaitExpectedEffects() { TakeDecoded(true); }
    float ClipLength(std::string_view clip) override;
    float MasterVolume() const override { return masterVolume; }
    void SetMasterVolume(float volume) override;

    /// Each of SDL's events: the device the sound plays to may have gone.
    void Notice(const SDL_Event& event);
    /// Once a frame: while the device is lost, tries every few seconds to open one again.
    void Tend();

private:
    struct Device {
        Device();
        ~Device();
        bool Open();
        bool open;
    };
    /// The music that plays, or that was asked for while the device was lost.
    struct Piece {
        std::string clip;
        bool loop = false;
        float seconds = 0;
        /// SDL's ticks when it was at `seconds`.
        Uint64 at = 0;
        /// Its length in seconds, known while the device is lost: a looping piece starts over, another has ended.
        float length = 0;
        /// Where a looping piece goes back to at the end of its loop, in seconds, when its file says so.
        float loopStart = 0;
        float loopLength = 0;

        /// Where it is at SDL's ticks `now`, had it played on.
        float At(Uint64 now) const;
    };

    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;
    using Decoded = std::vector<std::pair<std::string, Chunk>>;

    Path MusicFile(std::string_view clip) const { return (folder / clip) += ".ogg"; }
    Path EffectFile(std::string_view clip) const { return (folder / clip) += ".wav"; }
    int Level(float volume) const;
    /// Its length in seconds as its header gives it, or 0 for a file that cannot be read.
    float LengthOf(const Path& file);
    /// Null for a clip that would not load, with SDL's reason for it.
    Chunk Load(std::string_view clip);
    Decoded DecodeAhead(const std::vector<std::string>& clips, std::thread::id caller);
    /// Adds what was decoded ahead to the effects, once it is done.
    void TakeDecoded(bool wait);
    void Lose();
    /// Where the piece's loop starts and how long it lasts, when the loaded music's tags say.
    void NoteLoopOf(Mix_Music* tagged);

    FileSystem& files;
    Path folder;
    Device device;
    Handle<Mix_Music, Mix_FreeMusic> music;
    /// Null for a clip that would not load.
    std::map<std::string, Chunk, std::less<>> effects;
    float musicVolume = 1;
    float masterVolume = 1;
    Piece piece;
    std::string expectedFolder;
    /// While the device is lost: SDL's ticks at the next try to open one.
    std::optional<Uint64> nextTry;
    /// SDL_mixer's loaders share the state of its decoders, so they take turns.
    std::mutex loading;
    std::atomic<bool> stopDecoding = false;
    /// Last, so that it waits for its thread while the device is still open.
    std::future<Decoded> ahead;
};

}  // namespace gorvane::sdl
