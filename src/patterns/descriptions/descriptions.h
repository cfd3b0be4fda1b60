/*
 * Declares one accessor for each test's description. They return const references, so callers
 * share the object without owning it; the balance, bars, circles and dots accessors build theirs
 * on the first call.
 */
#pragma once

#include "patterns/pattern_description.h"

#include <QCoreApplication>

namespace rastly::patterns {

// Each test's description, in a file of its own.
const PatternDescription &purityDescription();
const PatternDescription &dotsDescription();
const PatternDescription &linesDescription();
const PatternDescription &circlesDescription();
const PatternDescription &balanceDescription();
const PatternDescription &gratingDescription();
const PatternDescription &typeDescription();
const PatternDescription &barsDescription();
const PatternDescription &studioDescription();
const PatternDescription &gammaDescription();
const PatternDescription &refreshDescription();
const PatternDescription &motionDescription();

} // namespace rastly::patterns
