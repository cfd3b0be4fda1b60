/*
 * Reads the command line of a picture request into a RenderRequest, or into the first error found.
 * tokensOf() pairs each argument with its value, readRenderArguments() settles which of the two
 * commands is meant, and a Reader then checks the tokens one by one. For a single picture the
 * Reader looks up the test first, because the test decides which further options exist and what
 * they start from. The checks share one habit: they store the message through fail() and return
 * false, and read() stops there.
 */
#include "render_arguments.h"

#include "patterns/pattern_names.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace rastly::app {

namespace {

const QString Render = QStringLiteral("--render");
const QString RenderAll = QStringLiteral("--render-all");
const QString Size = QStringLiteral("--size");
const QString Output = QStringLiteral("--output");
const QString OutputDir = QStringLiteral("--output-dir");

// An argument, with its value when it takes one: the next argument, or what follows "=".
struct Token {
    QString name;
    QString value;
    bool hasValue = false;
};

// --render-all is absent, so a word after it becomes a token of its own and is rejected later as
// an unknown option.
bool takesValue(const QString &name)
{
    return name == Render || name == Size || name == Output || name == OutputDir ||
           patterns::optionArgumentTakesValue(name);
}

// Makes both spellings alike: "--size 640x480" and "--size=640x480" each give the name "--size"
// with the value "640x480". The program's name at index 0 is skipped.
std::vector<Token> tokensOf(const QStringList &arguments)
{
    std::vector<Token> tokens;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        Token token;
        // Only an argument starting with "--" is split, so a bare "a=b" stays whole. "--size="
        // counts as having a value, an empty one, which valueGiven() turns down later.
        const qsizetype equals = argument.startsWith(QLatin1String("--")) ? argument.indexOf(QLatin1Char('=')) : -1;
        if (equals > 0) {
            token.name = argument.left(equals);
            token.value = argument.mid(equals + 1);
            token.hasValue = true;
        } else {
            token.name = argument;
            // A value never starts with "--": that is the next argument, and this one's value is missing.
            if (takesValue(argument) && i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
                token.value = arguments[++i];
                token.hasValue = true;
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

// What the arguments of one picture or of all pictures give, and the first thing wrong.
class Reader {
    Q_DECLARE_TR_FUNCTIONS(RenderArguments)

public:
    // Keeps a reference to the tokens, which must outlive the Reader.
    Reader(const std::vector<Token> &tokens, bool all) : m_tokens(tokens) { m_arguments.request.all = all; }

    // Makes two passes for --render: the first finds the test, the second reads the rest. That
    // lets a test's options stand before --render on the command line. Size and output are checked
    // for absence last, when every token has been seen.
    RenderArguments read()
    {
        if (!m_arguments.request.all && !readTest())
            return m_arguments;
        for (const Token &token : m_tokens)
            if (!readToken(token))
                return m_arguments;
        const QString command = m_arguments.request.all ? RenderAll : Render;
        if (!m_arguments.request.size.isValid())
            return fail(tr("%1 needs --size WIDTHxHEIGHT").arg(command));
        if (m_arguments.request.output.isEmpty())
            return fail(m_arguments.request.all ? tr("--render-all needs --output-dir FOLDER")
                                                : tr("--render needs --output FILE"));
        return m_arguments;
    }

private:
    RenderArguments fail(const QString &error)
    {
        m_arguments.error = error;
        return m_arguments;
    }

    // Needs a --render token among the tokens, since m_test is set only in the loop and used right
    // after it. The loop runs on after a match to catch a second --render. The test's starting
    // choice goes into the request here, so that readOption() can change it option by option.
    bool readTest()
    {
        for (const Token &token : m_tokens) {
            if (token.name != Render)
                continue;
            if (m_test) {
                fail(givenTwice(Render));
                return false;
            }
            if (!token.hasValue || token.value.isEmpty()) {
                fail(needsValue(Render, patterns::testWantedText()));
                return false;
            }
            if (!(m_test = patterns::findPatternName(token.value))) {
                fail(patterns::noSuchTestText(token.value));
                return false;
            }
            if (!m_test->isStill()) {
                fail(tr("%1 changes at every refresh of the screen: it has no picture for a file").arg(m_test->name));
                return false;
            }
        }
        m_arguments.request.choice = m_test->startChoice();
        return true;
    }

    // Returns false exactly when an error has been stored. The --render token passes unexamined
    // because readTest() has already checked its value and its number.
    bool readToken(const Token &token)
    {
        RenderRequest &request = m_arguments.request;
        if (token.name == Render)
            return true;
        if (token.name == RenderAll)
            return takesNoValue(token);
        if (token.name == Size) {
            if (!once(token, m_sizeGiven) || !valueGiven(token, tr("a size, WIDTHxHEIGHT")))
                return false;
            request.size = pictureSizeOf(token.value);
            if (!request.size.isValid())
                fail(tr("the size \"%1\" is not WIDTHxHEIGHT from 1x1 to %2x%2")
                         .arg(token.value)
                         .arg(LargestPictureSide));
            return request.size.isValid();
        }
        // Only the output option of the command in hand matches. --output given with --render-all
        // falls through to the error at the end, as does --output-dir with --render.
        if (token.name == (request.all ? OutputDir : Output)) {
            if (!once(token, m_outputGiven) || !valueGiven(token, request.all ? tr("a folder") : tr("a file name")))
                return false;
            request.output = token.value;
            return true;
        }
        // With --render-all m_test stays null, so no test's option is accepted there.
        if (const patterns::PatternOption *option = m_test ? m_test->optionWith(token.name) : nullptr)
            return readOption(token, *option);
        if (request.all)
            fail(tr("\"%1\" is not an option of --render-all, which takes --size and --output-dir").arg(token.name));
        else
            fail(tr("\"%1\" is not an option of --render %2, which takes %3")
                     .arg(token.name, m_test->name, takenByTest()));
        return false;
    }

    // "--size, --output, --density high|medium|low, --colour white|red|..."
    QString takenByTest() const
    {
        QStringList taken{Size, Output};
        for (const patterns::PatternOption &option : m_test->options)
            taken << option.spelling();
        return taken.join(QStringLiteral(", "));
    }

    // Applies one option to the choice, at most once. The map is keyed by the option and not by
    // the argument's name, so two different arguments that set the same option collide too; the
    // stored name tells which of the two messages fits.
    bool readOption(const Token &token, const patterns::PatternOption &option)
    {
        if (const auto earlier = m_optionArguments.find(&option); earlier != m_optionArguments.end()) {
            fail(earlier->second == token.name
                     ? givenTwice(token.name)
                     : tr("%1 and %2 set the same option: give one of them").arg(earlier->second, token.name));
            return false;
        }
        m_optionArguments[&option] = token.name;
        const patterns::OptionValue *value = nullptr;
        if (option.takesValue(token.name)) {
            if (!valueGiven(token, tr("a value: %1").arg(option.spelling())))
                return false;
            if (!(value = option.valueOf(token.name, token.value))) {
                fail(tr("%1 does not take \"%2\": give %3").arg(token.name, token.value, option.spelling()));
                return false;
            }
        } else {
            if (!takesNoValue(token))
                return false;
            // The bare argument itself names the value, so valueOf() gets an empty text. The
            // result is applied without a check: an argument that takes no value must have one in
            // its option's table.
            value = option.valueOf(token.name, {});
        }
        value->apply(m_arguments.request.choice);
        return true;
    }

    // Sets the flag and returns true only for the first call with it; std::exchange hands back the
    // earlier state while storing the new one.
    bool once(const Token &token, bool &given)
    {
        if (given)
            fail(givenTwice(token.name));
        return !std::exchange(given, true);
    }

    bool valueGiven(const Token &token, const QString &what)
    {
        if (!token.hasValue || token.value.isEmpty())
            fail(needsValue(token.name, what));
        return token.hasValue && !token.value.isEmpty();
    }

    bool takesNoValue(const Token &token)
    {
        if (token.hasValue)
            fail(tr("%1 takes no value").arg(token.name));
        return !token.hasValue;
    }

    static QString needsValue(const QString &name, const QString &what) { return tr("%1 needs %2").arg(name, what); }
    static QString givenTwice(const QString &name) { return tr("%1 is given twice").arg(name); }

    const std::vector<Token> &m_tokens;
    RenderArguments m_arguments;
    const patterns::PatternName *m_test = nullptr;
    bool m_sizeGiven = false;
    bool m_outputGiven = false;
    std::map<const patterns::PatternOption *, QString> m_optionArguments;
};

// The "=" is part of the comparison so that "--render-all" does not pass for "--render": it equals
// neither "--render" nor begins with "--render=".
bool isArgument(const QString &argument, const QString &name)
{
    return argument == name || argument.startsWith(name + QLatin1Char('='));
}

} // namespace

bool asksForRender(const QStringList &arguments)
{
    // Starts after the program's name; the minimum keeps the start within an empty list.
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [](const QString &a) { return isArgument(a, Render) || isArgument(a, RenderAll); });
}

RenderArguments readRenderArguments(const QStringList &arguments)
{
    const std::vector<Token> tokens = tokensOf(arguments);
    // Looks at token names, so a word that was taken as another option's value does not count as a
    // command.
    const auto given = [&](const QString &name) {
        return std::any_of(tokens.begin(), tokens.end(), [&](const Token &t) { return t.name == name; });
    };
    if (given(Render) && given(RenderAll))
        return {{}, Reader::tr("--render and --render-all cannot be given together")};
    return Reader(tokens, given(RenderAll)).read();
}

QSize pictureSizeOf(const QString &text)
{
    // \z, not $: a size followed by a line feed is not a size.
    static const QRegularExpression Pattern(QStringLiteral("\\A([0-9]{1,5})x([0-9]{1,5})\\z"));
    // Five digits at most let 16384 through and keep toInt() far from overflow. "640x480" gives
    // 640 and 480; "16385x1" and "0x5" fit the pattern too and are turned down by the range check
    // below.
    const QRegularExpressionMatch match = Pattern.match(text);
    if (!match.hasMatch())
        return {};
    const int width = match.captured(1).toInt(), height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > LargestPictureSide || height > LargestPictureSide)
        return {};
    return {width, height};
}

} // namespace rastly::app
