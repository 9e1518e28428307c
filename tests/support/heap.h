#pragma once

#include <string>

#if defined(__has_feature)
// Each of these puts its own allocator in glibc's place, which takes no settings.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ALLOCATOR_OF_THE_SANITIZER 1
#endif
#endif

namespace gorvane::testing {

/// Whether the allocator is glibc's own, which the game tunes.
constexpr bool kTunableHeap =
#if defined(__GLIBC__) && !defined(ALLOCATOR_OF_THE_SANITIZER)
    true;
#else
    false;
#endif

/// What went otherwise than a face's block given back to the system would go, with the allocator as it is set now;
/// empty when nothing did. To be asked in a process of its own: blocks freed before, as by other tests, leave the heap
/// room enough for a face.
std::string WhereAFaceStays();
/// How many heaps the allocator keeps, one for each thread that it gave a heap of its own.
int Heaps();

}  // namespace gorvane::testing
