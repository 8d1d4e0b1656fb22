#include "app/memoriaprocesso.h"

// The C library names itself (__GLIBC__) in its own headers: one of them
// comes before the test of that name, or the test fails on every system and
// the settings below are never made.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace MemoriaProcesso {

void trattieniMemoriaLiberata()
{
#if defined(__GLIBC__)
    // Free memory at the heap's top beyond this goes back to the system.
    constexpr int trattenuta = 512 * 1024 * 1024;
    // Blocks from this size up get a mapping of their own: the largest the
    // library allows on a 64-bit system.
    constexpr int soglia = 32 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, trattenuta);
    mallopt(M_MMAP_THRESHOLD, soglia);
#endif
}

}  // namespace MemoriaProcesso
