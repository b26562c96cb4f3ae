#pragma once
// The text line's text as the add-on holds it: Windows-1251 bytes, one byte a character, so that
// positions in the line and in the text agree.

#include <QPlainTextEdit>
#include <string>
#include <string_view>

std::string TextLineText(const QPlainTextEdit& line);

// Shows the text without reporting a change; a line that already shows it keeps its caret and
// selection.
void ShowTextLineText(QPlainTextEdit& line, std::string_view text);

// Replaces each character the code page cannot hold by the host's escape \U+XXXX (a character
// beyond the basic plane by the escapes of its two halves), without reporting a change; the
// caret stays after what it followed.
void EscapeUnencodableCharacters(QPlainTextEdit& line);

// A single line never holds a control character: line breaks (a paste of several lines) become
// `lineBreak`, a tab a space, other controls go, without reporting a change; the caret stays
// after what it followed.
void ReplaceControlCharacters(QPlainTextEdit& line, const QString& lineBreak);
