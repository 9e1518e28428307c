#pragma once

namespace gorvane {

/// Has the allocator give a large block back to the system when it is freed, whatever was freed before it. Left to
/// itself, glibc raises the size it maps apart to that of the largest block freed, and from then on keeps blocks of a
/// decoded picture's or a face's size in its heap, where their pages stay with the process after they are freed.
/// Every thread shares the one heap.
/// Called once, before anything large is allocated; elsewhere than glibc it does nothing.
void KeepLargeBlocksApart();

}  // namespace gorvane
