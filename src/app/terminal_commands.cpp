/*
 * Answers the command-line requests that need no window: help, version and rendering to picture
 * files. isTerminalCommand recognises them, and runTerminalCommand then tests in a fixed order,
 * help before version before rendering, so the first match wins when several are given. Rendering
 * goes through readRenderArguments and runRender, which both report trouble as a text that is
 * empty on success. The help's list of tests is built from the patterns' own table of names, so it
 * follows that table.
 */
#include "terminal_commands.h"

#include "render_arguments.h"
#include "render_command.h"

#include "patterns/pattern_names.h"
#include "patterns/shared_settings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace rastly::app {

namespace {

const QString Help = QStringLiteral("--help");
const QString Version = QStringLiteral("--version");

// The context of this file's texts in the translations.
class TerminalCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(TerminalCommands)
};

bool given(const QStringList &arguments, const QString &name)
{
    // The size is tested first because begin() + 1 on an empty list would lie past its end. The
    // match is exact: "--help" counts at any place after the program's name, "--Help" or
    // "--help=x" does not.
    return arguments.size() > 1 && std::find(arguments.begin() + 1, arguments.end(), name) != arguments.end();
}

// "  dots (2)      --density high|medium|low", and each further option on a line of its own.
QString testsText()
{
    QString text;
    for (const patterns::PatternName &name : patterns::patternNames()) {
        QStringList options;
        for (const patterns::PatternOption &option : name.options)
            options << option.spelling();
        if (options.isEmpty())
            options << TerminalCommandTexts::tr("no options");
        // A test with scales, or with a number above NumberedPatterns, is listed by its name
        // alone.
        const bool numbered = !name.scales && patterns::numberOf(name.pattern) <= patterns::NumberedPatterns;
        const QString number = numbered ? QStringLiteral(" (%1)").arg(patterns::numberOf(name.pattern)) : QString();
        // The negative width pads on the right to 13 characters. With two spaces before and one
        // after, the options begin at column 16, the indent of the joined lines: "dots (2)" has 8
        // characters and gets 5 spaces more.
        text += QStringLiteral("  %1 %2\n")
                    .arg(name.name + number, -13)
                    .arg(options.join(QStringLiteral("\n                ")));
    }
    return text;
}

// The UTF-8 bytes are a temporary that lives until the whole call ends, long enough for fputs. No
// line end is added, so the text must bring its own.
void print(std::FILE *stream, const QString &text) { std::fputs(qUtf8Printable(text), stream); }

} // namespace

bool isTerminalCommand(const QStringList &arguments)
{
    // A command added here needs its own branch in runTerminalCommand ahead of the rendering,
    // which takes whatever is left.
    return given(arguments, Help) || given(arguments, Version) || asksForRender(arguments);
}

QString usageText()
{
    // The list of tests is joined on after the translation, so a new test leaves the translated
    // text valid.
    return TerminalCommandTexts::tr("Usage:\n"
                                    "  rastly [--screen SCREEN] [--test TEST] [/auto]\n"
                                    "  rastly --list-screens\n"
                                    "  rastly --render TEST [OPTIONS] --size WIDTHxHEIGHT --output FILE\n"
                                    "  rastly --render-all --size WIDTHxHEIGHT --output-dir FOLDER\n"
                                    "  rastly --help | --version\n"
                                    "\n"
                                    "Covers the screen with a test pattern to adjust and judge a monitor, and floats\n"
                                    "a control panel above it that chooses the test and its options.\n"
                                    "\n"
                                    "  /auto                an unattended demonstration of random tests\n"
                                    "  --screen SCREEN      cover this screen: its name, or its number in the list\n"
                                    "  --list-screens       print the list of screens and end\n"
                                    "  --test TEST          start on this test instead of the colour bars\n"
                                    "  --render TEST        write the test's picture to a PNG file, pixel for pixel\n"
                                    "                       what the display shows on a screen of that size\n"
                                    "  --render-all         write every test in every combination of its options,\n"
                                    "                       one PNG file each, named after the test and the options\n"
                                    "  --size WIDTHxHEIGHT  the pictures' size in pixels, 1x1 to 16384x16384\n"
                                    "  --output FILE        the file --render writes; - for standard output\n"
                                    "  --output-dir FOLDER  the folder --render-all writes into, made if need be\n"
                                    "  --help, --version    print this or the version, and end\n"
                                    "\n"
                                    "The tests, by name or number, and their options (an option not given has the\n"
                                    "value the program starts with):\n") +
           testsText();
}

int runTerminalCommand(const QStringList &arguments)
{
    if (given(arguments, Help)) {
        print(stdout, usageText());
        return 0;
    }
    if (given(arguments, Version)) {
        print(stdout, QStringLiteral("rastly %1\n").arg(patterns::AppVersion));
        return 0;
    }
    const RenderArguments render = readRenderArguments(arguments);
    QString error = render.error;
    // Nothing is rendered from arguments that failed to parse; either failure ends in the same
    // message and status.
    if (error.isEmpty())
        error = runRender(render.request);
    if (error.isEmpty())
        return 0;
    print(stderr, QStringLiteral("rastly: %1\n").arg(error));
    return 2;
}

} // namespace rastly::app
