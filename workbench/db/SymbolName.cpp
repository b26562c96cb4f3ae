#include "workbench/db/SymbolName.h"

#include <QString>

namespace wb::db {

bool sameSymbolName(const std::string& utf8a, const std::string& utf8b)
{
    if (utf8a.size() == utf8b.size() && utf8a == utf8b)
        return true;
    return QString::fromUtf8(utf8a.data(), static_cast<qsizetype>(utf8a.size()))
               .compare(QString::fromUtf8(utf8b.data(), static_cast<qsizetype>(utf8b.size())),
                        Qt::CaseInsensitive) == 0;
}

}  // namespace wb::db
