#pragma once

#include "pattern_choice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace rastly::patterns {

// The tests and their options by the names the command line gives them, and the names of the
// files that hold their pictures.

// One value of an option: "--colour red" (an argument and its value) or "--vertical" (an
// argument alone).
struct OptionValue {
    QString argument; // empty: the start value, which has no spelling of its own ("not --invert")
    QString value;    // empty for an argument alone
    QString fileWord; // the value in a file name: "red", "high-density", "white-on-black"
    std::function<void(PatternChoice &)> apply;
};

// One option of a test: values of which exactly one holds.
struct PatternOption {
    std::vector<OptionValue> values;
    // How the command line gives it: "--colour red|green|blue", "--horizontal|--vertical".
    QString spelling() const;
    bool hasArgument(const QString &argument) const;
    // The value of "argument value" or of the argument alone; nullptr when it has none such.
    const OptionValue *valueOf(const QString &argument, const QString &value) const;
    // Whether the argument is given with a value ("--colour red") rather than alone.
    bool takesValue(const QString &argument) const;
};

// A test by its name.
struct PatternName {
    QString name; // "purity", "scales", "dots", ...
    int test;     // 1..9; "purity" and "scales" are the two faces of test 1
    bool scales;  // test 1 with "Scales" checked
    std::vector<PatternOption> options;

    // What the program starts with on this test.
    PatternChoice startChoice() const;
    // The option that has this argument, or nullptr.
    const PatternOption *optionWith(const QString &argument) const;
};

// The ten names, in the order of the tests.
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
