#include "workbench/editor/PointPrompt.h"

#include <cmath>

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/PointInput.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {

std::optional<AcGePoint3d> parseTypedPoint(Host& host, const std::string& text)
{
    const std::optional<AcGePoint3d> point = parsePoint(text, host.variables().point("LASTPOINT"));
    if (point)
        host.variables().put("LASTPOINT", *point);
    return point;
}

PointAnswer askPoint(Host& host, const AcGePoint3d* base, const std::string& prompt,
                     std::initializer_list<const char*> keywords)
{
    SystemVariables& variables = host.variables();
    for (;;) {
        const Reply reply = host.commandLine().ask(prompt, Terminator::SpaceOrEnter,
                                                   base ? std::optional<AcGePoint3d>(*base) : std::nullopt);
        if (!reply.isText())
            return {};
        if (reply.text.empty())
            return {PointAnswer::Kind::Enter, {}, {}};
        if (keywords.size() > 0) {
            if (std::string keyword = matchKeyword(reply.text, keywords); !keyword.empty())
                return {PointAnswer::Kind::Keyword, {}, std::move(keyword)};
        }
        std::optional<AcGePoint3d> point = parsePoint(reply.text, variables.point("LASTPOINT"));
        if (!point) {
            host.transcript().write("\nPoint or option keyword required.");
            continue;
        }
        if (base && variables.integer("ORTHOMODE") == 1) {
            if (std::fabs(point->x - base->x) >= std::fabs(point->y - base->y))
                point->y = base->y;
            else
                point->x = base->x;
        }
        variables.put("LASTPOINT", *point);
        return {PointAnswer::Kind::Point, *point, {}};
    }
}

}  // namespace wb::editor
