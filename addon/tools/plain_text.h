#pragma once
// Text of a multi-line object taken into a single-line one: no formatting codes. Windows-1251
// bytes in and out.

#include <string>
#include <string_view>

// The words of an MTEXT's contents: font, height, colour and other codes dropped, stacked
// fractions as "a/b", paragraph breaks and no-break spaces as spaces, escaped braces and
// backslashes as the characters. The host's character escapes (\U+XXXX, \M+NXXXX) stay.
std::string PlainMTextText(std::string_view contents);
