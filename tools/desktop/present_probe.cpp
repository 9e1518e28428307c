// Preloaded into an SDL program, this prints two times for every picture: when the program last woke from its
// sleep between frames, and when the picture had been presented.

#include <chrono>
#include <cstdio>

#include <dlfcn.h>

namespace {

thread_local double woke = 0;

double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int nanosleep(const timespec* duration, timespec* remaining) {
    static const auto real = Real<int(const timespec*, timespec*)>("nanosleep");
    const int result = real(duration, remaining);
    woke = Now();
    return result;
}

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto real = Real<void(void*)>("SDL_RenderPresent");
    real(renderer);
    std::printf("%.6f %.6f\n", woke, Now());
    std::fflush(stdout);
    woke = Now();
}
