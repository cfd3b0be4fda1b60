/*
 * Builds the options of a test and answers the questions a command-line parser asks of them. The
 * builder functions turn short tables into lists of values, each with a closure that writes its
 * setting into a PatternChoice. The member functions search those lists by exact, case-sensitive
 * text, and the closures run only when a caller invokes them.
 */
#include "command_line_options.h"

#include <QStringList>

#include <algorithm>

namespace rastly::patterns {

QString PatternOption::spelling() const
{
    QStringList alone, valued;
    QString argument;
    for (const OptionValue &v : values) {
        // A start value cannot be typed, so it is left out of the spelling.
        if (v.argument.isEmpty())
            continue;
        if (v.value.isEmpty()) {
            alone << v.argument;
        } else {
            argument = v.argument;
            valued << v.value;
        }
    }
    // Lone arguments take precedence over valued ones. With none, the single argument is followed
    // by its values, as in "--density high|medium|low".
    return alone.isEmpty() ? argument + QLatin1Char(' ') + valued.join(QLatin1Char('|')) : alone.join(QLatin1Char('|'));
}

bool PatternOption::hasArgument(const QString &argument) const
{
    return std::any_of(values.begin(), values.end(), [&](const OptionValue &v) { return v.argument == argument; });
}

const OptionValue *PatternOption::valueOf(const QString &argument, const QString &value) const
{
    // The pointer leads into this option's own vector, so it holds only while the option lives and
    // its values are unchanged.
    for (const OptionValue &v : values)
        if (v.argument == argument && v.value == value)
            return &v;
    return nullptr;
}

bool PatternOption::takesValue(const QString &argument) const
{
    return std::any_of(values.begin(), values.end(),
                       [&](const OptionValue &v) { return v.argument == argument && !v.value.isEmpty(); });
}

PatternOption valuedOption(const char *argument, std::vector<std::pair<const char *, const char *>> valuesAndWords,
                           std::function<void(PatternChoice &, int index)> apply)
{
    PatternOption option;
    // Each closure keeps its own copy of apply and its index, so the option stays usable after
    // this call returns. Table order therefore decides the index that apply receives.
    for (std::size_t i = 0; i < valuesAndWords.size(); ++i)
        option.values.push_back({QString::fromLatin1(argument), QString::fromLatin1(valuesAndWords[i].first),
                                 QString::fromLatin1(valuesAndWords[i].second),
                                 [apply, i](PatternChoice &c) { apply(c, int(i)); }});
    return option;
}

PatternOption switchOption(std::vector<OptionValue> values) { return PatternOption{std::move(values)}; }

PatternOption colourOption(ColourChecks &(*field)(PatternChoice &))
{
    struct Named {
        const char *name;
        ColourChecks checks;
    };
    // Static because the closure below reads the table long after this function has returned. The
    // names come from the same rows, so index 4 is "yellow" in both and sets the first two checks.
    static constexpr Named Colours[] = {{"white", {false, false, false}}, {"red", {true, false, false}},
                                        {"green", {false, true, false}},  {"blue", {false, false, true}},
                                        {"yellow", {true, true, false}},  {"magenta", {true, false, true}},
                                        {"cyan", {false, true, true}}};
    std::vector<std::pair<const char *, const char *>> names;
    for (const Named &colour : Colours)
        names.emplace_back(colour.name, colour.name);
    return valuedOption("--colour", names, [field](PatternChoice &c, int i) { field(c) = Colours[i].checks; });
}

PatternOption highMediumLow(const char *argument, const char *what, int &(*field)(PatternChoice &))
{
    PatternOption option;
    // Choices count from 1, so "medium" stores 2 and, for "density", has the file word
    // "medium-density".
    int choice = 1;
    for (const char *level : {"high", "medium", "low"}) {
        option.values.push_back({QString::fromLatin1(argument), QString::fromLatin1(level),
                                 QStringLiteral("%1-%2").arg(QLatin1String(level), QLatin1String(what)),
                                 [field, choice](PatternChoice &c) { field(c) = choice; }});
        ++choice;
    }
    return option;
}

} // namespace rastly::patterns
