/*
 * Splits a line at blanks from front to back. The words are views into the caller's text, which
 * must outlive them, and rest_ is what is still to be read.
 */
#include "script/Words.h"

#include <algorithm>
#include <utility>

namespace evermarch {

std::string_view Words::Next(std::string_view what) {
    if (Empty()) {
        throw BadLine(std::string(what) + " is missing");
    }
    rest_.remove_prefix(rest_.find_first_not_of(blanks));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
    rest_.remove_prefix(word.size());
    return word;
}

bool Words::Take(std::string_view word) {
    // The look ahead is made on a copy, so a word that does not match stays unread.
    Words ahead = *this;
    if (Empty() || ahead.Next("") != word) {
        return false;
    }
    *this = ahead;
    return true;
}

std::string_view Words::Rest() {
    const std::string_view rest = std::exchange(rest_, {});
    // Drops one character, which after a Next is the blank that ended the word; further blanks
    // belong to the text.
    return rest.substr(std::min<std::size_t>(1, rest.size()));
}

void Words::ExpectEnd() const {
    if (!Empty()) {
        throw BadLine("'" + std::string(Words(*this).Next("")) + "' is a word too many");
    }
}

} // namespace evermarch
