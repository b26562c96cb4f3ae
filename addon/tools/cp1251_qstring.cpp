#include "tools/cp1251_qstring.h"

#include <cstdio>

#include "tools/cp1251.h"

QString QStringFromCp1251(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) out.append(QChar(Cp1251ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string Cp1251FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // UTF-16 units, not code points: a character beyond the basic plane crosses as the escapes of
  // its two halves, the host's form, which reads exactly four digits an escape.
  for (const QChar unit : text) {
    const int byte = UnicodeToCp1251(unit.unicode());
    if (byte >= 0) {
      out.push_back(static_cast<char>(byte));
      continue;
    }
    char escape[16];
    const int length = std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(unit.unicode()));
    out.append(escape, static_cast<std::size_t>(length));
  }
  return out;
}
