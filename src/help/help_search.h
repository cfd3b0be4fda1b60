#pragma once

#include "help_document.h"

#include <QString>

#include <vector>

namespace rastly::help {

// The topics of the document that hold every word of the query (letters and digits, any
// letter case), best first: topics where each word stands as a whole word before those where
// a word is only part of a longer one; among them, those whose title holds the words, then
// those with the most hits. The index is searched like any topic; an empty query finds none.
std::vector<const HelpTopic *> searchTopics(const HelpDocument &document, const QString &query);

} // namespace rastly::help
