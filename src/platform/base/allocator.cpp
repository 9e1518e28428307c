#include "platform/base/allocator.h"

// Any header of the C library says which library it is.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gorvane {

void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace gorvane
