#include "page_population.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace rastly::desktop {

namespace {

// More threads than this gain nothing measurable: the kernel's handing out of pages, not the
// clearing of them, becomes the limit.
constexpr std::size_t Pieces = 4;

// Below this the threads cost more than the faults they spare.
constexpr std::size_t SmallestWorthSharing = std::size_t(1) << 20;

void populate(std::uintptr_t from, std::uintptr_t to)
{
    madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
}

} // namespace

void populatePages(void *start, std::size_t bytes)
{
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Only whole pages: a page shared with what comes before or after is left to fault.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
    if (to <= from)
        return;
    if (to - from < SmallestWorthSharing) {
        populate(from, to);
        return;
    }
    const std::uintptr_t piece = ((to - from) / Pieces + page - 1) / page * page;
    std::vector<std::thread> helpers;
    for (std::uintptr_t begin = from + piece; begin < to; begin += piece) {
        const std::uintptr_t end = std::min(begin + piece, to);
        try {
            helpers.emplace_back(populate, begin, end);
        } catch (const std::system_error &) {
            populate(begin, end); // no thread to spare: this one does it
        }
    }
    populate(from, std::min(from + piece, to));
    for (std::thread &helper : helpers)
        helper.join();
}

} // namespace rastly::desktop
