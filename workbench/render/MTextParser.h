// Reads MTEXT contents: \P paragraphs (\N and \X break the same way), braces that keep format
// changes local, \f and \F fonts, \H height (absolute, or relative with "x"), \W width factor,
// \Q obliquing, \T tracking, \A alignment within the line, \C and \c colours, \L \l underline,
// \O \o overline, \K \k strike-through, \S stacks (a^b, a/b, a#b), \pq paragraph alignment,
// \~ a non-breaking space, \\ \{ \} the characters themselves, \U+XXXX, and the %% codes.
//
// Nothing typed disappears: a code that needs an argument but finds no ";" before the end, an
// unknown code and a lone backslash at the end are drawn as written. A "}" without its "{" is
// ignored.
#pragma once
#include <string_view>

#include "workbench/render/CodePage.h"
#include "workbench/render/MTextDocument.h"

namespace wb::render {

// `height` is the entity's text height, which \H changes from.
MTextDocument parseMText(std::string_view utf8, double height, const CodePage& codePage);

}  // namespace wb::render
