#pragma once

#include "pattern_choice.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace rastly::patterns {

// A test's options as the command line gives them, and as the names of picture files spell them.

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

// "--colour red|green|blue": one argument and its values with their file words; apply gets
// the index of the value given.
PatternOption valuedOption(const char *argument, std::vector<std::pair<const char *, const char *>> valuesAndWords,
                           std::function<void(PatternChoice &, int index)> apply);
// "--horizontal|--vertical": arguments alone (an empty one for a start value without a
// spelling), each with its file word and what it sets.
PatternOption switchOption(std::vector<OptionValue> values);
// The seven colours of the three colour check boxes, white first.
PatternOption colourOption(ColourChecks &(*field)(PatternChoice &));
// "high", "medium", "low" of the option buttons, as choice 1..3; the file word is the level
// and what it is of ("high-density").
PatternOption highMediumLow(const char *argument, const char *what, int &(*field)(PatternChoice &));

} // namespace rastly::patterns
