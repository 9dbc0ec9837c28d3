#include "engine/core/Heap.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::Heap {

// Above this, a block is mapped on its own. glibc starts at 128 KiB but raises
// the threshold every time a mapped block is freed (up to 32 MiB), after which
// rasters live in the heap; a fixed value keeps it from moving. A 256 x 256
// raster is this size.
constexpr int kOwnMappingBytes = 256 * 1024;

void ReturnLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void Trim() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine::Heap
