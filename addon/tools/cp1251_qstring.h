#pragma once
// Crossing between the Qt controls (Unicode) and the add-on's Windows-1251 text.

#include <QString>
#include <string>
#include <string_view>

QString QStringFromCp1251(std::string_view text);

// A character the code page cannot hold becomes the host's escape "\U+XXXX" (at least four
// upper-case hex digits), which the host draws as that character, so nothing typed is lost.
std::string Cp1251FromQString(const QString& text);
