/*
 * Holds the fixed table of tests and answers lookups by test number, giving nullptr outside the
 * range. The table keeps the names untranslated; translation happens when a list text is asked
 * for, so it follows the translator installed at that moment.
 */
#include "catalogue.h"

#include <QCoreApplication>

namespace rastly::patterns {

namespace {

constexpr TestEntry Catalogue[] = {
    {1, QT_TRANSLATE_NOOP("Catalogue", "Color Purity/Scales"), "Purity", ClearFirst::No},
    {2, QT_TRANSLATE_NOOP("Catalogue", "Static Convergence"), "Dots", ClearFirst::Yes},
    {3, QT_TRANSLATE_NOOP("Catalogue", "Dynamic Convergence"), "Lines", ClearFirst::UnlessCrosshair},
    {4, QT_TRANSLATE_NOOP("Catalogue", "Aspect Ratio"), "Ratio", ClearFirst::Yes},
    {5, QT_TRANSLATE_NOOP("Catalogue", "White Balance"), "Balance", ClearFirst::No},
    {6, QT_TRANSLATE_NOOP("Catalogue", "Resolution"), "Resolution", ClearFirst::Yes},
    {7, QT_TRANSLATE_NOOP("Catalogue", "Readability"), "Type", ClearFirst::No},
    {8, QT_TRANSLATE_NOOP("Catalogue", "Color bars"), "Bars", ClearFirst::No},
    {9, "", "", ClearFirst::No},
};

} // namespace

const TestEntry *catalogueEntry(int test)
{
    if (test < FirstTest || test > LastTest)
        return nullptr;
    // The number is the index plus one, so rows must stay in test order without gaps.
    return &Catalogue[test - FirstTest];
}

QString listEntryText(const TestEntry &entry) { return QCoreApplication::translate("Catalogue", entry.listEntry); }

} // namespace rastly::patterns
