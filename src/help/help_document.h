#pragma once

#include <QString>

#include <vector>

namespace rastly::help {

// A help file in the program's own format: UTF-8 text, read line by line.
//
//   @title TEXT            the manual's title (once, before the topics)
//   @index TITLE           starts the index topic, shown when no topic is asked for
//   @topic KEYWORD TITLE   starts the topic found by KEYWORD (one word, any letter case)
//   # ...                  a comment line, ignored
//
// Any other line belongs to the topic above it, up to MaximumTopicLength characters of text a
// topic (a manual's topics are a few thousand; a longer one is cut there). In a topic's text,
// blank lines separate paragraphs, a line starting with "- " is an item of a list, and
// [[KEYWORD]] or [[KEYWORD|words]] links to another topic. Lines before the first topic are
// ignored.
struct HelpTopic {
    QString keyword; // empty for the index
    QString title;
    QString text;
};

struct HelpDocument {
    QString title;
    std::vector<HelpTopic> topics;

    // The topic of a keyword, compared without regard to letter case, or nullptr.
    const HelpTopic *topic(const QString &keyword) const;
    // The index topic, or nullptr when the file has none.
    const HelpTopic *index() const;
};

constexpr qsizetype MaximumTopicLength = 32 * 1024;
HelpDocument parseHelpDocument(const QString &text);

// A topic's text as HTML, with links of the form "topic:KEYWORD".
QString topicHtml(const HelpTopic &topic);
// A link of that form to the keyword's topic (the index for an empty one), reading the words.
QString topicLinkHtml(const QString &keyword, const QString &words);

} // namespace rastly::help
