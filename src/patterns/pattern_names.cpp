/*
 * Flattens the command-line faces of the tests' descriptions into one table of names, built on
 * first use, and answers from it: lookups by name, number or option argument, and the combinations
 * of option values. A combination points into that table instead of copying from it, which holds
 * because the table is static and const. Its choice starts from the name's start choice and then
 * applies the values in the options' order.
 */
#include "pattern_names.h"

#include "pattern_description.h"

#include <QCoreApplication>

#include <algorithm>

namespace rastly::patterns {

namespace {

std::vector<PatternName> makeNames()
{
    std::vector<PatternName> names;
    for (const Pattern pattern : AllPatterns)
        for (const CommandLineFace &face : describe(pattern).commandLine)
            names.push_back({QString::fromLatin1(face.name), pattern, face.scales, face.options});
    return names;
}

// "purity, scales, dots, ..., studio".
QString namesText()
{
    QStringList names;
    for (const PatternName &name : patternNames())
        names << name.name;
    return names.join(QStringLiteral(", "));
}

} // namespace

bool PatternName::isStill() const { return describe(pattern).paced == nullptr; }

PatternChoice PatternName::startChoice() const
{
    PatternChoice choice;
    choice.pattern = pattern;
    choice.purity.scales = scales;
    return choice;
}

const PatternOption *PatternName::optionWith(const QString &argument) const
{
    for (const PatternOption &option : options)
        if (option.hasArgument(argument))
            return &option;
    return nullptr;
}

const std::vector<PatternName> &patternNames()
{
    static const std::vector<PatternName> names = makeNames();
    return names;
}

const PatternName *findPatternName(const QString &nameOrNumber)
{
    // Both faces of test 1 carry its number, so the one with scales is kept out of the number
    // match. Tests numbered above NumberedPatterns answer to their name alone.
    for (const PatternName &name : patternNames())
        if (name.name == nameOrNumber || (numberOf(name.pattern) <= NumberedPatterns &&
                                          nameOrNumber == QString::number(numberOf(name.pattern)) && !name.scales))
            return &name;
    return nullptr;
}

QString testWantedText()
{
    return QCoreApplication::translate("PatternNames", "a test: %1, or its number from 1 to 9").arg(namesText());
}

QString noSuchTestText(const QString &given)
{
    return QCoreApplication::translate("PatternNames", "there is no test \"%1\": the tests are %2, or 1 to 9")
        .arg(given, namesText());
}

bool optionArgumentTakesValue(const QString &argument)
{
    // The first test that has the argument decides for all, so an argument shared by several tests
    // must take a value in all of them or in none.
    for (const PatternName &name : patternNames())
        if (const PatternOption *option = name.optionWith(argument))
            return option->takesValue(argument);
    return false;
}

PatternChoice PatternCombination::choice() const
{
    PatternChoice choice = name->startChoice();
    for (const OptionValue *value : values)
        value->apply(choice);
    return choice;
}

QString PatternCombination::fileName() const
{
    QStringList words{QString::number(numberOf(name->pattern)), name->name};
    for (const OptionValue *value : values)
        words << value->fileWord;
    return words.join(QLatin1Char('-')) + QStringLiteral(".png");
}

std::vector<PatternCombination> allPatternCombinations()
{
    std::vector<PatternCombination> combinations;
    for (const PatternName &name : patternNames()) {
        if (!name.isStill())
            continue;
        // Counts through the options' values as the digits of a number, the last option fastest.
        const std::vector<PatternOption> &options = name.options;
        std::vector<std::size_t> digits(options.size(), 0);
        for (;;) {
            PatternCombination combination{&name, {}};
            // Each option needs at least one value, as digit 0 is read here before any size is
            // compared.
            for (std::size_t i = 0; i < digits.size(); ++i)
                combination.values.push_back(&options[i].values[digits[i]]);
            combinations.push_back(std::move(combination));
            std::size_t i = digits.size();
            // Adds one with carry: options of 2 and 3 values run 00, 01, 02, 10, 11, 12. A digit
            // that reaches its size goes back to 0 and the one to its left moves on. i is 0 once
            // the first digit has wrapped, and also for a test without options, which gives
            // exactly one combination.
            while (i > 0 && ++digits[i - 1] == options[i - 1].values.size())
                digits[--i] = 0;
            if (i == 0)
                break;
        }
    }
    return combinations;
}

} // namespace rastly::patterns
