// Preloaded into an SDL program, this prints a line for every picture: when the program last woke from its sleep
// between frames, when the picture had been presented, and how many times that thread had slept since the last
// picture. The loop sleeps once a frame when it keeps up, so the sleeps count the frames that were on time.

#include <chrono>
#include <cstdio>

#include <dlfcn.h>

namespace {

thread_local double woke = 0;
thread_local int sleeps = 0;

double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Presented() {
    std::printf("%.6f %.6f %d\n", woke, Now(), sleeps);
    std::fflush(stdout);
    woke = Now();
    sleeps = 0;
}

}  // namespace

extern "C" int nanosleep(const timespec* duration, timespec* remaining) {
    static const auto real = Real<int(const timespec*, timespec*)>("nanosleep");
    const int result = real(duration, remaining);
    woke = Now();
    ++sleeps;
    return result;
}

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto real = Real<void(void*)>("SDL_RenderPresent");
    real(renderer);
    Presented();
}

/// How a window painted in software shows the parts of a frame that changed.
extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static const auto real = Real<int(void*, const void*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    Presented();
    return result;
}
