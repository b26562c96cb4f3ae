#include "workbench/editor/SelectionFilter.h"

#include <QRegularExpression>
#include <QString>
#include <optional>

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/Cp1251.h"

namespace wb::editor {
namespace {

bool matchesPattern(const QString& value, const QString& patterns)
{
    for (const QString& pattern : patterns.split(',')) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(value).hasMatch())
            return true;
    }
    return false;
}

QString stringOf(const resbuf* item)
{
    return QString::fromStdString(db::cp1251ToUtf8(item->resval.rstring ? item->resval.rstring : ""));
}

bool isOperator(const resbuf* item, const char* name)
{
    return item->restype == -4 && item->resval.rstring &&
           QString::fromLatin1(item->resval.rstring).compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0;
}

class Evaluator {
public:
    explicit Evaluator(const AcDbEntity& entity) : m_entity(entity) {}

    // Evaluates tests up to the closing operator `until` (or the end), combining them with AND or OR.
    std::optional<bool> group(const resbuf*& item, const char* until, bool anyOf) const
    {
        bool result = !anyOf;
        bool seen = false;
        while (item) {
            if (until && isOperator(item, until)) {
                item = item->rbnext;
                return seen || !anyOf ? std::optional<bool>(result) : std::nullopt;
            }
            const std::optional<bool> one = test(item);
            if (!one)
                return std::nullopt;
            result = anyOf ? (result || *one) : (result && *one);
            seen = true;
        }
        return until ? std::nullopt : std::optional<bool>(result);
    }

private:
    std::optional<bool> test(const resbuf*& item) const
    {
        const resbuf* here = item;
        item = item->rbnext;
        if (here->restype == -4) {
            if (isOperator(here, "<or"))
                return group(item, "or>", true);
            if (isOperator(here, "<and"))
                return group(item, "and>", false);
            if (isOperator(here, "<not")) {
                const auto inner = group(item, "not>", false);
                return inner ? std::optional<bool>(!*inner) : std::nullopt;
            }
            return std::nullopt;
        }
        if (here->restype == 0 || here->restype == RTDXF0)
            return matchesPattern(QString::fromLatin1(dxfTypeOf(m_entity)), stringOf(here));
        if (here->restype == 8)
            return matchesPattern(QString::fromStdString(db::Access::layer(m_entity)), stringOf(here));
        // A group the entity does not carry cannot match.
        return false;
    }

    const AcDbEntity& m_entity;
};

}  // namespace

const char* dxfTypeOf(const AcDbEntity& entity)
{
    for (const AcRxClass* c = entity.isA(); c; c = c->myParent())
        if (c->dxfName() && *c->dxfName())
            return c->dxfName();
    return "";
}

bool passesFilter(const AcDbEntity& entity, const resbuf* filter)
{
    const resbuf* item = filter;
    return Evaluator(entity).group(item, nullptr, false).value_or(false);
}

}  // namespace wb::editor
