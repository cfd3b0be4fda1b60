#include "desktop/page_population.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Shared memory, as the window system's frames are: no page is resident until it is touched.
class FreshMapping : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_start = static_cast<unsigned char *>(
            mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        ASSERT_NE(m_start, MAP_FAILED);
        if (madvise(m_start, Page, MADV_POPULATE_WRITE) != 0)
            GTEST_SKIP() << "this kernel cannot populate pages on request (Linux 5.14 and later can)";
        // That probe made the first page resident; the test starts from the second.
        m_start += Page;
    }
    void TearDown() override { munmap(m_start - Page, Bytes); }

    // Which of the pages from the mapping's second on are resident.
    std::vector<bool> resident(std::size_t pages) const
    {
        std::vector<unsigned char> states(pages);
        mincore(m_start, pages * Page, states.data());
        std::vector<bool> result;
        for (unsigned char state : states)
            result.push_back(state & 1);
        return result;
    }

    static inline const std::size_t Page = std::size_t(sysconf(_SC_PAGESIZE));
    static inline const std::size_t Bytes = 4096 * Page;
    unsigned char *m_start = nullptr;
};

TEST_F(FreshMapping, MakesEveryWholePageOfALargeFrameResidentWithoutChangingIt)
{
    // 3000 pages, in pieces shared between threads; the pages beyond stay untouched.
    rastly::desktop::populatePages(m_start, 3000 * Page);
    const std::vector<bool> states = resident(3200);
    for (std::size_t page = 0; page < 3200; ++page)
        ASSERT_EQ(states[page], page < 3000) << "page " << page;
    for (std::size_t i = 0; i < 3000 * Page; i += Page / 2)
        ASSERT_EQ(m_start[i], 0);
}

TEST_F(FreshMapping, LeavesPagesItCoversOnlyInPartToFault)
{
    // Half a page in and ending half a page early: the two partial pages are another owner's.
    rastly::desktop::populatePages(m_start + Page / 2, 10 * Page);
    const std::vector<bool> states = resident(12);
    for (std::size_t page = 0; page < 12; ++page)
        EXPECT_EQ(states[page], page >= 1 && page <= 9) << "page " << page;
    // Less than a whole page: nothing.
    rastly::desktop::populatePages(m_start + 20 * Page + 1, Page);
    EXPECT_FALSE(resident(22)[20]);
    EXPECT_FALSE(resident(22)[21]);
}

} // namespace
