#include "tools/cp1251_qstring.h"

#include <cstdio>
#include <cstring>

#include "tools/cp1251.h"

QString QStringFromCp1251(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) out.append(QChar(Cp1251ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string Cp1251FromQString(const QString& text) {
  // Written byte by byte into place: the text line converts its whole text on every keystroke.
  std::string out(static_cast<std::size_t>(text.size()), '\0');
  std::size_t length = 0;
  // UTF-16 units, not code points: a character beyond the basic plane crosses as the escapes of
  // its two halves, the host's form, which reads exactly four digits an escape.
  for (const QChar unit : text) {
    const int byte = UnicodeToCp1251(unit.unicode());
    if (byte >= 0) {
      out[length++] = static_cast<char>(byte);
      continue;
    }
    char escape[16];
    const int escapeLength = std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(unit.unicode()));
    out.resize(out.size() + static_cast<std::size_t>(escapeLength) - 1);  // one byte was kept for it
    std::memcpy(&out[length], escape, static_cast<std::size_t>(escapeLength));
    length += static_cast<std::size_t>(escapeLength);
  }
  out.resize(length);
  return out;
}
