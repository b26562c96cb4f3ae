#include "tools/cp1251_qstring.h"

#include <QList>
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
  for (const uint codePoint : text.toUcs4()) {
    const int byte = UnicodeToCp1251(codePoint);
    if (byte >= 0) {
      out.push_back(static_cast<char>(byte));
      continue;
    }
    char escape[16];
    const int length = std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(codePoint));
    out.append(escape, static_cast<std::size_t>(length));
  }
  return out;
}
