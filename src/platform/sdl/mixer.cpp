#include "platform/sdl/mixer.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/media_header.h"
#include "platform/base/numbers.h"

namespace gorvane::sdl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
/// Music taken up again mid-piece comes in over a few buffers, where it would start mid-wave with a click.
constexpr int kResumeFadeMilliseconds = 150;
/// How often a lost device is tried again: seldom enough that a failed try costs nothing a player sees.
constexpr Uint64 kRetryMilliseconds = 2000;

}  // namespace

Mixer::Device::Device() : open(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Open()) {
    if (!open) log::Warning("[Audio] no audio device, so the game is silent: {}", SDL_GetError());
}

bool Mixer::Device::Open() {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) return false;
    Mix_AllocateChannels(kEffectChannels);
    return true;
}

Mixer::Device::~Device() {
    if (open) Mix_CloseAudio();
    Mix_Quit();
}

Mixer::Mixer(FileSystem& fileSystem, Path mediaFolder) : files(fileSystem), folder(std::move(mediaFolder)) {}

Mixer::~Mixer() {
    stopDecoding = true;
}

int Mixer::Level(float volume) const {
    return RoundToInt(Clamp01(volume * masterVolume) * MIX_MAX_VOLUME);
}

void Mixer::PlayMusic(std::string_view clip, bool loop, float startSeconds) {
    piece = {std::string(clip), loop, startSeconds, SDL_GetTicks64()};
    if (!device.open) {
        if (nextTry) piece.length = LengthOf(MusicFile(clip));
        return;
    }
    {
        const std::scoped_lock lock(loading);
        music.reset(Mix_LoadMUS(MusicFile(clip).c_str()));
    }
    if (!music) return log::Error("[Audio] {}: {}", clip, SDL_GetError());
    if (!(startSeconds < Mix_MusicDuration(music.get()))) startSeconds = 0;
    Mix_FadeInMusicPos(music.get(), loop ? -1 : 0, startSeconds > 0 ? kResumeFadeMilliseconds : 0, startSeconds);
}

void Mixer::StopMusic() {
    music.reset();
    piece = {};
}

bool Mixer::IsMusicPlaying() const {
    // While the device is lost the music plays on unheard: what stops it meanwhile stays stopped once it is back.
    if (nextTry) return !piece.clip.empty() && (piece.loop || MusicPosition() < piece.length);
    return music && Mix_PlayingMusic();
}

float Mixer::Piece::At(Uint64 now) const {
    const float played = seconds + static_cast<float>(now - at) / 1000;
    if (!loop || played < loopStart + loopLength) return played;
    if (loopLength > 0) return loopStart + std::fmod(played - loopStart, loopLength);
    return length > 0 ? std::fmod(played, length) : played;
}

float Mixer::MusicPosition() const {
    if (nextTry && !piece.clip.empty()) return piece.At(SDL_GetTicks64());
    return music ? std::max(static_cast<float>(Mix_GetMusicPosition(music.get())), 0.0f) : 0;
}

void Mixer::SetMusicVolume(float volume) {
    musicVolume = volume;
    if (device.open) Mix_VolumeMusic(Level(volume));
}

void Mixer::SetMasterVolume(float volume) {
    masterVolume = volume;
    SetMusicVolume(musicVolume);
}

void Mixer::PlayEffect(std::string_view clip, float volume) {
    if (!device.open) return;
    TakeDecoded(false);
    const auto [effect, added] = effects.try_emplace(std::string(clip));
    if (added) {
        effect->second = Load(clip);
        if (!effect->second) log::Error("[Audio] {}: {}", clip, SDL_GetError());
    }
    const int channel = Mix_GroupAvailable(-1);
    if (!effect->second || channel < 0) return;
    Mix_Volume(channel, Level(volume));
    Mix_PlayChannel(channel, effect->second.get(), 0);
}

Mixer::Chunk Mixer::Load(std::string_view clip) {
    const std::scoped_lock lock(loading);
    return Chunk(Mix_LoadWAV(EffectFile(clip).c_str()));
}

void Mixer::ExpectEffects(std::string_view clipFolder) {
    expectedFolder = clipFolder;
    if (!device.open || ahead.valid()) return;
    std::vector<std::string> clips;
    try {
        for (const Path name : files.List(folder / clipFolder)) {
            const std::string clip = std::string(clipFolder) + '/' + name.stem().string();
            if (name.extension() == ".wav" && !effects.contains(clip)) clips.push_back(clip);
        }
    } catch (const IoError& error) {
        return log::Error("[Audio] {}", error.what());
    }
    ahead = std::async(&Mixer::DecodeAhead, this, std::move(clips), std::this_thread::get_id());
}

/// A clip that fails is left to its first play, which says why. When no thread could be had, this runs on the
/// caller's once it waits for the clips, and SDL keeps what it leaves behind.
Mixer::Decoded Mixer::DecodeAhead(const std::vector<std::string>& clips, std::thread::id caller) {
    Decoded decoded;
    for (const std::string& clip : clips) {
        if (stopDecoding) break;
        if (Chunk chunk = Load(clip)) decoded.emplace_back(clip, std::move(chunk));
    }
    if (std::this_thread::get_id() != caller) SDL_TLSCleanup();
    return decoded;
}

void Mixer::TakeDecoded(bool wait) {
    if (!ahead.valid() || (!wait && ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) return;
    for (auto& [clip, chunk] : ahead.get()) {
        if (Chunk& known = effects[clip]; !known) known = std::move(chunk);
    }
}

void Mixer::Notice(const SDL_Event& event) {
    // SDL tells of a removal only for a device that is open, and the game opens one to play to.
    if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture && device.open) Lose();
}

/// The clips were decoded for the lost device's format, which the next device need not share: they are decoded again.
void Mixer::Lose() {
    log::Warning("[Audio] the sound device is gone; the game is silent until it can open one again");
    if (IsMusicPlaying()) {
        piece.seconds = MusicPosition();
        piece.at = SDL_GetTicks64();
        piece.length = static_cast<float>(Mix_MusicDuration(music.get()));
        NoteLoopOf(music.get());
    } else {
        piece = {};
    }
    stopDecoding = true;
    TakeDecoded(true);
    stopDecoding = false;
    effects.clear();
    music.reset();
    Mix_CloseAudio();
    device.open = false;
    nextTry = SDL_GetTicks64();
}

void Mixer::Tend() {
    if (!nextTry || SDL_GetTicks64() < *nextTry) return;
    if (!device.Open()) {
        nextTry = SDL_GetTicks64() + kRetryMilliseconds;
        return;
    }
    device.open = true;
    nextTry.reset();
    log::Info("[Audio] a sound device is open again");
    Mix_VolumeMusic(Level(musicVolume));
    if (!expectedFolder.empty()) ExpectEffects(std::string(expectedFolder));
    if (piece.clip.empty()) return;
    // Where the piece would be had the sound never gone; one played to its end in the silence stays ended.
    if (!piece.loop) piece.length = LengthOf(MusicFile(piece.clip));
    if (piece.loop && piece.loopLength <= 0) {
        // A piece asked for while the device was gone could not be loaded, so its loop is learnt only now.
        const std::scoped_lock lock(loading);
        if (const Handle<Mix_Music, Mix_FreeMusic> tagged{Mix_LoadMUS(MusicFile(piece.clip).c_str())}) {
            NoteLoopOf(tagged.get());
        }
    }
    const float seconds = piece.At(SDL_GetTicks64());
    if (!piece.loop && !(seconds < piece.length)) return void(piece = {});
    PlayMusic(std::string(piece.clip), piece.loop, seconds);
}

void Mixer::NoteLoopOf(Mix_Music* tagged) {
    if (Mix_GetMusicLoopLengthTime(tagged) <= 0) return;
    piece.loopStart = static_cast<float>(Mix_GetMusicLoopStartTime(tagged));
    piece.loopLength = static_cast<float>(Mix_GetMusicLoopLengthTime(tagged));
}

float Mixer::ClipLength(std::string_view clip) {
    return LengthOf(EffectFile(clip));
}

float Mixer::LengthOf(const Path& file) {
    try {
        return SoundLengthFromHeader(files.Read(file)).value_or(0);
    } catch (const IoError& error) {
        log::Error("[Audio] {}", error.what());
        return 0;
    }
}

}  // namespace gorvane::sdl
