// The demonstration left running for a long time: its steps driven one after another instead
// of every 5 to 15 seconds.
#include "app/program.h"
#include "support/program_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace rastly {
namespace {

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(DemonstrationSoak, TenThousandStepsKeepTheMemoryTheyStartedWith)
{
    rastly::testing::ProgramDirectory directory;
    app::Program program(directory.path());
    ASSERT_EQ(program.start(QStringLiteral("/auto")), app::Program::Start::Running);
    auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            program.display().demonstrationStep();
            ASSERT_FALSE(program.settings().busy);
            ASSERT_TRUE(program.display().isVisible()) << "the demonstration ended by itself";
        }
    };
    steps(1000); // every test and option has been drawn: the caches are full
    const long before = residentKb();
    steps(9000);
    const long grown = residentKb() - before;
#if defined(__SANITIZE_ADDRESS__)
    // Freed memory waits in the sanitizer's quarantine; its leak check at the end counts here.
    (void)grown;
#else
    EXPECT_LT(grown, 2048) << "resident memory grew by " << grown << " KB over 9000 steps";
#endif
}

} // namespace
} // namespace rastly
