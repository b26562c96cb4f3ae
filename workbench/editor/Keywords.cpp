/*
 * Compares the answer with the keywords in the order given and returns the first that begins with
 * it, so with Line listed before Layer, "L" gives Line.
 */
#include "workbench/editor/Keywords.h"

#include <QString>

namespace wb::editor {

std::string matchKeyword(const std::string& answer, std::initializer_list<const char*> keywords)
{
    QString typed = QString::fromStdString(answer);
    if (typed.startsWith('_'))
        typed.remove(0, 1);
    // Every keyword starts with an empty string, so without this a lone "_" would pick the first.
    if (typed.isEmpty())
        return {};
    for (const char* keyword : keywords)
        if (QString::fromLatin1(keyword).startsWith(typed, Qt::CaseInsensitive))
            return keyword;
    return {};
}

}  // namespace wb::editor
