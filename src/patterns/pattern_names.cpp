#include "pattern_names.h"

#include "color_bars.h"
#include "test_colour.h"

#include <QCoreApplication>

#include <algorithm>

namespace rastly::patterns {

namespace {

QString q(const char *text) { return QString::fromLatin1(text); }

// "--colour red|green|blue": one argument and the values it takes.
PatternOption valuedOption(const char *argument, std::vector<std::pair<QString, QString>> valuesAndWords,
                           std::function<void(PatternChoice &, int)> apply)
{
    PatternOption option;
    for (std::size_t i = 0; i < valuesAndWords.size(); ++i)
        option.values.push_back({q(argument), valuesAndWords[i].first, valuesAndWords[i].second,
                                 [apply, i](PatternChoice &c) { apply(c, int(i)); }});
    return option;
}

// The seven colours of the three colour check boxes.
PatternOption colourOption()
{
    struct Named {
        const char *name;
        bool red, green, blue;
    };
    static constexpr Named Colours[] = {{"white", false, false, false}, {"red", true, false, false},
                                        {"green", false, true, false},  {"blue", false, false, true},
                                        {"yellow", true, true, false},  {"magenta", true, false, true},
                                        {"cyan", false, true, true}};
    std::vector<std::pair<QString, QString>> names;
    for (const Named &colour : Colours)
        names.emplace_back(q(colour.name), q(colour.name));
    return valuedOption("--colour", names, [](PatternChoice &c, int i) {
        c.colour = testColourOf(Colours[i].red, Colours[i].green, Colours[i].blue);
    });
}

// "High", "Medium", "Low" of the option buttons, as choice 1..3.
PatternOption highMediumLow(const char *argument, const char *what, void (*apply)(PatternChoice &, int choice))
{
    std::vector<std::pair<QString, QString>> names;
    for (const char *level : {"high", "medium", "low"})
        names.emplace_back(q(level), q(level) + QLatin1Char('-') + q(what));
    return valuedOption(argument, names, [apply](PatternChoice &c, int i) { apply(c, i + 1); });
}

std::vector<PatternName> makeNames()
{
    const PatternOption density =
        highMediumLow("--density", "density", [](PatternChoice &c, int choice) { c.density = choice; });
    std::vector<std::pair<QString, QString>> shifts;
    for (int times = 0; times < 6; ++times)
        shifts.emplace_back(QString::number(times), QStringLiteral("shift-%1").arg(times));
    return {
        {q("purity"),
         1,
         false,
         {valuedOption("--colour", {{q("red"), q("red")}, {q("green"), q("green")}, {q("blue"), q("blue")}},
                       [](PatternChoice &c, int i) { c.purityColor = i + 1; })}},
        {q("scales"), 1, true, {colourOption()}},
        {q("dots"), 2, false, {density, colourOption()}},
        {q("lines"), 3, false, {density, colourOption()}},
        {q("circles"),
         4,
         false,
         {highMediumLow("--detail", "detail", [](PatternChoice &c, int choice) { c.ratioDetail = choice; })}},
        {q("balance"),
         5,
         false,
         {valuedOption("--level", {{q("white"), q("white")}, {q("2/3"), q("two-thirds")}, {q("1/3"), q("one-third")}},
                       [](PatternChoice &c, int i) { c.balanceLevel = i + 1; })}},
        {q("grating"),
         6,
         false,
         {{{{q("--horizontal"), {}, q("horizontal"), [](PatternChoice &c) { c.grating.vertical = false; }},
            {q("--vertical"), {}, q("vertical"), [](PatternChoice &c) { c.grating.vertical = true; }}}},
          valuedOption("--width", {{q("1"), q("1-pixel-lines")}, {q("2"), q("2-pixel-lines")}},
                       [](PatternChoice &c, int i) { c.grating.onePixel = i == 0; })}},
        {q("type"),
         7,
         false,
         {{{{{}, {}, q("black-on-white"), [](PatternChoice &c) { c.invertType = false; }},
            {q("--invert"), {}, q("white-on-black"), [](PatternChoice &c) { c.invertType = true; }}}}}},
        {q("bars"),
         8,
         false,
         {{{{q("--vertical"), {}, q("vertical"), [](PatternChoice &c) { c.bars.vertical = true; }},
            {q("--horizontal"), {}, q("horizontal"), [](PatternChoice &c) { c.bars.vertical = false; }}}},
          valuedOption("--separators",
                       {{q("black"), q("black-separators")},
                        {q("white"), q("white-separators")},
                        {q("none"), q("no-separators")}},
                       [](PatternChoice &c, int i) {
                           c.bars.separators = i != 2;
                           c.bars.blackSeparators = i == 0;
                       }),
          // As often as "shift" is pressed: each press moves every colour one bar on.
          valuedOption("--shift", shifts,
                       [](PatternChoice &c, int times) {
                           for (int i = 0; i < times; ++i)
                               shiftBarColors(c.bars.order);
                       })}},
        {q("studio"), 9, false, {}},
    };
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

QString PatternOption::spelling() const
{
    QStringList alone, valued;
    QString argument;
    for (const OptionValue &v : values) {
        if (v.argument.isEmpty())
            continue;
        if (v.value.isEmpty()) {
            alone << v.argument;
        } else {
            argument = v.argument;
            valued << v.value;
        }
    }
    return alone.isEmpty() ? argument + QLatin1Char(' ') + valued.join(QLatin1Char('|')) : alone.join(QLatin1Char('|'));
}

bool PatternOption::hasArgument(const QString &argument) const
{
    return std::any_of(values.begin(), values.end(), [&](const OptionValue &v) { return v.argument == argument; });
}

const OptionValue *PatternOption::valueOf(const QString &argument, const QString &value) const
{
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

PatternChoice PatternName::startChoice() const
{
    PatternChoice choice;
    choice.test = test;
    choice.scales = scales;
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
    for (const PatternName &name : patternNames())
        if (name.name == nameOrNumber || (nameOrNumber == QString::number(name.test) && !name.scales))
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
    QStringList words{QString::number(name->test), name->name};
    for (const OptionValue *value : values)
        words << value->fileWord;
    return words.join(QLatin1Char('-')) + QStringLiteral(".png");
}

std::vector<PatternCombination> allPatternCombinations()
{
    std::vector<PatternCombination> combinations;
    for (const PatternName &name : patternNames()) {
        // Counts through the options' values as the digits of a number, the last option fastest.
        std::vector<std::size_t> digits(name.options.size(), 0);
        for (;;) {
            PatternCombination combination{&name, {}};
            for (std::size_t i = 0; i < digits.size(); ++i)
                combination.values.push_back(&name.options[i].values[digits[i]]);
            combinations.push_back(std::move(combination));
            std::size_t i = digits.size();
            while (i > 0 && ++digits[i - 1] == name.options[i - 1].values.size())
                digits[--i] = 0;
            if (i == 0)
                break;
        }
    }
    return combinations;
}

} // namespace rastly::patterns
