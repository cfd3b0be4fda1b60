#include "catalogue.h"

namespace rastly::patterns {

namespace {

constexpr TestEntry Catalogue[] = {
    {1, "Color Purity/Scales", "Purity", ClearFirst::No},
    {2, "Static Convergence", "Dots", ClearFirst::Yes},
    {3, "Dynamic Convergence", "Lines", ClearFirst::UnlessCrosshair},
    {4, "Aspect Ratio", "Ratio", ClearFirst::Yes},
    {5, "White Balance", "Balance", ClearFirst::No},
    {6, "Resolution", "Resolution", ClearFirst::Yes},
    {7, "Readability", "Type", ClearFirst::No},
    {8, "Color bars", "Bars", ClearFirst::No},
    {9, "", "", ClearFirst::No},
};

} // namespace

const TestEntry *catalogueEntry(int test)
{
    if (test < FirstTest || test > LastTest)
        return nullptr;
    return &Catalogue[test - FirstTest];
}

} // namespace rastly::patterns
