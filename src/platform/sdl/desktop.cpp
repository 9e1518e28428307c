#include "platform/sdl/desktop.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/allocator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/mixer.h"

namespace gorvane::sdl {
namespace {

struct Library {
    Library() {
        KeepLargeBlocksApart();
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    }
    ~Library() { SDL_Quit(); }
};

Path TakePath(char* path, const std::string& failure) {
    const Handle<char, SDL_free> owned(path);
    Require(owned != nullptr, failure);
    return Path(owned.get()).parent_path();
}

Path DataFolder() {
    Path folder = ProgramFolder() / "data";
    // Without its layouts the game would be a black window that says nothing.
    if (!std::filesystem::is_directory(folder / "Scenes")) {
        throw std::runtime_error("The data folder is missing or incomplete: " + folder.string());
    }
    return folder;
}

#ifdef __unix__
/// Makes the folder and whichever of its parents are missing, each open to its owner only.
void MakePrivateFolder(const Path& folder) {
    if (std::filesystem::is_directory(folder)) return;
    if (folder.parent_path() != folder) MakePrivateFolder(folder.parent_path());
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}
#endif

Path OpenUserFolder(const std::string& id) {
#ifdef __unix__
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const Path base = DataHome(dataHome ? dataHome : "", home ? home : "");
    if (base.empty())
        throw std::runtime_error("Cannot create the folder for saves: neither XDG_DATA_HOME nor HOME names a folder");
    Path folder = base / id;
    try {
        MakePrivateFolder(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error("Cannot create the folder for saves: " + error.path1().string() + ": " +
                                 error.code().message());
    }
#else
    Path folder = TakePath(SDL_GetPrefPath(nullptr, id.c_str()), "Cannot create the folder for saves");
#endif
    log::Open(folder / "debug.log");
    return folder;
}

std::string SystemLanguage() {
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "";
}

}  // namespace

Path DataHome(std::string_view dataHome, std::string_view home) {
    // The rules for these variables count an empty or relative one as unset: saves must not follow the working folder.
    if (Path given(dataHome); given.is_absolute()) return given;
    if (const Path given(home); given.is_absolute()) return given / ".local/share";
    return {};
}

Path ProgramFolder() {
    return TakePath(SDL_GetBasePath(), "Cannot find the program's folder");
}

struct Desktop::Devices {
    explicit Devices(const Application& application)
        : userFolder(OpenUserFolder(application.id)), window(application.title, dataFolder / application.icon, fonts) {}

    Library library;
    FileSystem files;
    NativeBridge bridge;
    Path dataFolder = DataFolder();
    Path userFolder;
    Fonts fonts{ProgramFolder() / "fonts"};
    // Closing the sound waits for its last buffers to play out: the window goes first, so that a quit looks instant.
    Mixer mixer{files, dataFolder};
    Window window;
    EventPump events{window, mixer};
    Host host{.display = window,
              .audio = mixer,
              .input = events,
              .typefaces = fonts,
              .files = files,
              .bridge = bridge,
              .dataFolder = dataFolder,
              .mediaFolder = dataFolder,
              .userFolder = userFolder,
              .systemLanguage = SystemLanguage(),
              .randomSeed = EntropySeed()};
};

Desktop::Desktop(const Application& application) : devices(std::make_unique<Devices>(application)) {}

Desktop::~Desktop() = default;

Host& Desktop::AsHost() {
    return devices->host;
}

void ReportFatalError(const std::string& title, const std::string& message) {
    // A desktop launcher shows no standard error, and the box is gone once closed: the log keeps the reason. Standard
    // error has it once, below.
    log::WriteToFile(log::Level::Error, "[Fatal] " + message);
    fmt::print(stderr, "{}: {}\n", title, message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace gorvane::sdl
