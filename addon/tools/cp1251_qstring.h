#pragma once
// Crossing between the Qt controls (Unicode) and the add-on's Windows-1251 text.

#include <QString>
#include <string>
#include <string_view>

QString QStringFromCp1251(std::string_view text);

// A character the code page cannot hold becomes the host's escape "\U+XXXX" (four upper-case hex
// digits; beyond the basic plane one escape for each half of the surrogate pair), which the host
// draws as that character, so nothing typed is lost.
std::string Cp1251FromQString(const QString& text);
