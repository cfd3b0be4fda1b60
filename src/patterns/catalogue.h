#pragma once

#include <QString>

namespace rastly::patterns {

constexpr int FirstTest = 1;
constexpr int LastTest = 9;
constexpr int ListedTests = 8; // test 9 has no list entry and no key

enum class ClearFirst { No, Yes, UnlessCrosshair };

struct TestEntry {
    int test;
    const char *listEntry;   // empty for the unlisted test
    const char *helpKeyword; // empty for the unlisted test
    ClearFirst clearFirst;   // whether the display is cleared before the test draws
};

// The entry of a test, or nullptr for a number outside 1..9.
const TestEntry *catalogueEntry(int test);
// The test's name as the list shows it, in the user's language.
QString listEntryText(const TestEntry &entry);

} // namespace rastly::patterns
