#include "support/heap.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gorvane::testing {

std::string WhereAFaceStays() {
#ifdef __GLIBC__
    constexpr std::size_t kFace = std::size_t{4} << 20;
    // Called through a volatile pointer, so that no allocation below is left out.
    void* (*volatile allocate)(std::size_t) = std::malloc;
    // A larger block freed first, as the faces' buffers are while they grow, would teach glibc to keep the next one.
    std::free(allocate(2 * kFace));
    const std::size_t mapped = mallinfo2().hblkhd;
    void* face = allocate(kFace);
    const std::size_t held = mallinfo2().hblkhd;
    std::free(face);
    const std::size_t after = mallinfo2().hblkhd;
    if (held < mapped + kFace) return fmt::format("the face was not mapped apart: {} bytes, then {}", mapped, held);
    if (after != mapped) return fmt::format("the face was not given back: {} bytes, then {}", mapped, after);
    return "";
#else
    return "not glibc";
#endif
}

int Heaps() {
#ifdef __GLIBC__
    char* report = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&report, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    int heaps = 0;
    for (std::string_view rest(report, size); rest.find("<heap nr=") != std::string_view::npos; ++heaps) {
        rest.remove_prefix(rest.find("<heap nr=") + 1);
    }
    std::free(report);
    return heaps;
#else
    return 0;
#endif
}

}  // namespace gorvane::testing
