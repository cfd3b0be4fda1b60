/*
 * Reads the manual's text format into topics and renders a topic as HTML. parseHelpDocument()
 * fills a HelpDocument, whose lookups hand out pointers into its own topic vector, so they last
 * only while that vector is unchanged. topicHtml() splits a topic's text into paragraphs and lists
 * and passes their text through inlineHtml(), which escapes the plain words and turns link marks
 * into anchors.
 */
#include "help_document.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace rastly::help {

const HelpTopic *HelpDocument::topic(const QString &keyword) const
{
    // The index has an empty keyword, so without this test an empty request would find it.
    if (keyword.isEmpty())
        return nullptr;
    for (const HelpTopic &t : topics)
        if (t.keyword.compare(keyword, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const HelpTopic *HelpDocument::index() const
{
    for (const HelpTopic &t : topics)
        if (t.keyword.isEmpty())
            return &t;
    return nullptr;
}

namespace {

// Whether the line is the directive, alone or followed by a space and its words.
bool isDirective(const QString &line, QLatin1String directive)
{
    return line.startsWith(directive) &&
           (line.size() == directive.size() || line.at(directive.size()) == QLatin1Char(' '));
}

} // namespace

HelpDocument parseHelpDocument(const QString &text)
{
    HelpDocument document;
    // Points into document.topics, whose push_back() may move the elements, so it is set anew
    // after each one.
    HelpTopic *current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (isDirective(line, QLatin1String("@title"))) {
            document.title = line.mid(6).trimmed();
        } else if (isDirective(line, QLatin1String("@index"))) {
            document.topics.push_back({QString(), line.mid(6).trimmed(), QString()});
            current = &document.topics.back();
        } else if (isDirective(line, QLatin1String("@topic"))) {
            // "@topic keys Using the keys" gives the keyword "keys" and the title "Using the
            // keys"; a keyword alone is its own title.
            const QString rest = line.mid(6).trimmed();
            const qsizetype space = rest.indexOf(QLatin1Char(' '));
            const QString keyword = space < 0 ? rest : rest.left(space);
            const QString title = space < 0 ? rest : rest.mid(space + 1).trimmed();
            // Lines under a topic without a keyword are dropped rather than added to the topic
            // before it.
            if (keyword.isEmpty()) {
                current = nullptr;
                continue;
            }
            document.topics.push_back({keyword, title, QString()});
            current = &document.topics.back();
        } else if (current && current->text.size() < MaximumTopicLength) {
            // The viewer's layout time grows with the square of a paragraph's length.
            current->text += line.left(MaximumTopicLength - current->text.size()) + QLatin1Char('\n');
        }
    }
    return document;
}

namespace {

QString inlineHtml(const QString &text)
{
    // [[keys|the keyboard]] captures "keys" and "the keyboard"; where the second part is missing
    // or empty, the keyword is shown.
    static const QRegularExpression link(QStringLiteral("\\[\\[([^\\]|]+)(?:\\|([^\\]]*))?\\]\\]"));
    QString html;
    qsizetype at = 0;
    for (auto match = link.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        html += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
        const QString keyword = m.captured(1).trimmed();
        const QString words = m.captured(2).isEmpty() ? keyword : m.captured(2);
        html += topicLinkHtml(keyword, words);
        at = m.capturedEnd();
    }
    return html + text.mid(at).toHtmlEscaped();
}

} // namespace

QString topicLinkHtml(const QString &keyword, const QString &words)
{
    // Both values go in by one arg() call: with a second call, a %20 in the encoded keyword would
    // be taken for a marker.
    return QStringLiteral("<a href=\"topic:%1\">%2</a>")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(keyword)), words.toHtmlEscaped());
}

QString topicHtml(const HelpTopic &topic)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(topic.title.toHtmlEscaped());
    QString paragraph;
    bool inList = false;
    auto endParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>").arg(inlineHtml(paragraph.trimmed()));
        paragraph.clear();
    };
    auto endList = [&] {
        if (inList)
            html += QStringLiteral("</ul>");
        inList = false;
    };
    for (const QString &line : topic.text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("- "))) {
            endParagraph();
            if (!inList)
                html += QStringLiteral("<ul>");
            inList = true;
            html += QStringLiteral("<li>%1</li>").arg(inlineHtml(line.mid(2).trimmed()));
        } else if (line.trimmed().isEmpty()) {
            endParagraph();
            endList();
        } else if (inList) {
            // A continuation line of the last item.
            html.chop(5);
            // While inList holds, html ends in the item's closing tag; those five characters were
            // just cut and go back after the new text.
            html += QLatin1Char(' ') + inlineHtml(line.trimmed()) + QStringLiteral("</li>");
        } else {
            // Lines are joined before inlineHtml() sees them, so a link may run over a line end in
            // a paragraph; in a list item it may not.
            paragraph += line + QLatin1Char(' ');
        }
    }
    // Text without a final line end still has its last paragraph or list open here.
    endParagraph();
    endList();
    return html;
}

} // namespace rastly::help
