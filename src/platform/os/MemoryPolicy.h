#pragma once
// How the process keeps the memory it frees. A report's result of tens of
// thousands of rows is freed when the report runs again; by default the C
// library hands those pages back to the system at once, and the next run
// pays again for fresh pages, which costs more than the query itself on a
// busy machine. Keeping up to a few hundred megabytes for reuse removes that.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Os {

inline void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the library's upper bound
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace Os
