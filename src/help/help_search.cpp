/*
 * Ranks a help document's topics against a query: the query is cut into words, a topic drops out
 * at the first word it lacks, and the rest are sorted by score. The result points into the
 * document passed in, so it is good only while that document's topics stay in place.
 */
#include "help_search.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace rastly::help {

namespace {

// One failing word clears a flag for the whole topic, while hits adds up over the words.
struct Score {
    bool wholeWords = true;
    bool inTitle = true;
    qsizetype hits = 0;

    // Tuples compare from the left and true is greater than false: (true, false, 1) ranks above
    // (false, true, 9).
    auto key() const { return std::tuple(wholeWords, inTitle, hits); }
};

qsizetype count(const QString &text, const QRegularExpression &pattern)
{
    qsizetype n = 0;
    for (auto match = pattern.globalMatch(text); match.hasNext(); match.next())
        ++n;
    return n;
}

} // namespace

std::vector<const HelpTopic *> searchTopics(const HelpDocument &document, const QString &query)
{
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    const QStringList words = query.split(separators, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    std::vector<std::pair<Score, const HelpTopic *>> found;
    for (const HelpTopic &topic : document.topics) {
        // The line break keeps the title's last word apart from the text's first, so that both
        // still count as whole words.
        const QString text = topic.title + QLatin1Char('\n') + topic.text;
        Score score;
        bool all = true;
        for (const QString &word : words) {
            const QString escaped = QRegularExpression::escape(word);
            const QRegularExpression part(escaped, QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression whole(QStringLiteral("(?<![\\p{L}\\p{N}])%1(?![\\p{L}\\p{N}])").arg(escaped),
                                           QRegularExpression::CaseInsensitiveOption);
            const qsizetype wholeHits = count(text, whole), partHits = count(text, part);
            if (partHits == 0) {
                all = false;
                break;
            }
            score.wholeWords = score.wholeWords && wholeHits > 0;
            score.inTitle = score.inTitle && count(topic.title, part) > 0;
            score.hits += partHits;
        }
        if (all)
            found.push_back({score, &topic});
    }
    // Stable, so topics with equal keys stay in the document's order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first.key() > b.first.key(); });
    std::vector<const HelpTopic *> topics;
    for (const auto &[score, topic] : found)
        topics.push_back(topic);
    return topics;
}

} // namespace rastly::help
