/*
 * Does the simulated device's less simple work: it notes sounds by name, reads their lengths from
 * the headers of real files, fails disk writes on demand and assembles the host. The picture
 * picker works in two calls, one to open it and store the handlers, one to run the handler that
 * fits the answer, so the test decides when the answer comes.
 */
#include "support/simulated_device.h"

#include <fstream>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/media_header.h"
#include "platform/base/text.h"

namespace gorvane::testing {
namespace {

constexpr std::size_t kEffectsRemembered = 4096;
// What a phone's host reports as its data folder; the files come from the real folder, through
// SimulatedPhone's asset calls.
constexpr std::string_view kPackagedDataFolder = "jar:file:///data/app/gorvane.apk!/assets";

}  // namespace

void SimulatedDisplay::EnterFullscreenWindow() {
    mode = WindowMode::FullscreenWindow;
    size = nativeSize;
}

void SimulatedDisplay::EnterWindow(Vec2 windowSize) {
    mode = WindowMode::Windowed;
    size = windowSize;
}

void SimulatedAudio::PlayMusic(std::string_view clip, bool /*loop*/, float startSeconds) {
    // The length is not used; asking for it gets a missing clip logged.
    LengthOf(clip, ".ogg");
    music = FileStem(clip);
    musicPosition = startSeconds;
}

void SimulatedAudio::PlayEffect(std::string_view clip, float volume) {
    ClipLength(clip);
    // At 4096 names the oldest 2048 go at once, so the list stays bounded without shifting on each
    // further effect.
    if (effects.size() == kEffectsRemembered) effects.erase(effects.begin(), effects.begin() + kEffectsRemembered / 2);
    effects.emplace_back(FileStem(clip));
    lastEffectVolume = volume;
}

float SimulatedAudio::ClipLength(std::string_view clip) {
    return LengthOf(clip, ".wav");
}

float SimulatedAudio::LengthOf(std::string_view clip, std::string_view extension) {
    if (const auto known = lengths.find(clip); known != lengths.end()) return known->second;
    // The entry exists, as 0, before the file is read, so a clip that cannot be read keeps length
    // 0 and is logged once, not at each request.
    float& length = lengths[std::string(clip)];
    try {
        length = SoundLengthFromHeader(FileSystem().Read((folder / clip) += extension)).value_or(0);
    } catch (const IoError& error) {
        log::Error("[Audio] {}", error.what());
    }
    return length;
}

void SimulatedPhone::OpenImagePicker(std::string_view pluginClass, std::string_view method,
                                     const PickedHandler& onPicked, const std::function<void()>& onCancelled) {
    openPicker = fmt::format("{}.{}", pluginClass, method);
    pickedHandler = onPicked;
    cancelledHandler = onCancelled;
}

void SimulatedPhone::AnswerPicker(const std::optional<Path>& picked) {
    // The name is cleared before a handler runs, so one opening takes one answer and a second
    // throws.
    if (std::exchange(openPicker, {}).empty()) throw std::logic_error("no picker is open");
    picked ? pickedHandler(*picked) : cancelledHandler();
}

void SimulatedDisk::Write(const Path& file, std::string_view bytes) {
    // Thrown before the file is opened, so its old content survives.
    if (full) throw IoError(file.string() + ": No space left on device");
    if (!(std::ofstream(file, std::ios::binary) << bytes)) throw IoError(file.string() + ": cannot write");
}

// The host comes last among the members because its initializer calls into offscreen, which must
// be built by then.
SimulatedDevice::SimulatedDevice(const Path& dataFolder, const Path& mediaFolder, const Path& userFolder, bool isPhone)
    : audio(mediaFolder),
      phone(dataFolder),
      host{.display = display,
           .audio = audio,
           .input = input,
           .typefaces = offscreen.Typefaces(),
           .files = disk,
           .bridge = isPhone ? phone : desktop,
           .dataFolder = isPhone ? kPackagedDataFolder : dataFolder,
           .mediaFolder = mediaFolder,
           .userFolder = userFolder,
           .isPhone = isPhone} {}

}  // namespace gorvane::testing
