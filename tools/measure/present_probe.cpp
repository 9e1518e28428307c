// Preloaded into an SDL program, this prints the monotonic time of every picture that the program presents.

#include <chrono>
#include <cstdio>

#include <dlfcn.h>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    std::printf("%.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
}
