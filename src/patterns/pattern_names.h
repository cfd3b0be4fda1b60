#pragma once

#include "command_line_options.h"
#include "pattern_choice.h"

#include <QString>

#include <vector>

namespace rastly::patterns {

// The tests by the names the command line gives them, and the names of the files that hold
// their pictures: the names and options of the tests' descriptions.

// A test by its name.
struct PatternName {
    QString name; // "purity", "scales", "dots", ...
    Pattern pattern;
    bool scales; // test 1 with "Scales" checked: "purity" and "scales" are the two faces of test 1
    std::vector<PatternOption> options;

    // Whether it is one picture, as a file holds it, rather than frames.
    bool isStill() const;
    // What the program starts with on this test.
    PatternChoice startChoice() const;
    // The option that has this argument, or nullptr.
    const PatternOption *optionWith(const QString &argument) const;
};

// The names, in the order of the tests.
const std::vector<PatternName> &patternNames();
// The test of this name or number; the number 1 names the purity field. nullptr for neither.
const PatternName *findPatternName(const QString &nameOrNumber);
// For messages: what a test is given as, and that one given is not a test.
QString testWantedText();
QString noSuchTestText(const QString &given);
// Whether the argument of some test's option takes a value ("--colour red").
bool optionArgumentTakesValue(const QString &argument);

// A test with one value of each of its options: one picture.
struct PatternCombination {
    const PatternName *name;
    std::vector<const OptionValue *> values; // one for each option, in the options' order
    PatternChoice choice() const;
    // "2-dots-high-density-red.png": the test's number and name, then the values.
    QString fileName() const;
};

// Every test with every combination of its options' values.
std::vector<PatternCombination> allPatternCombinations();

} // namespace rastly::patterns
