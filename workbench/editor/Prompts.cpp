#include "workbench/editor/Prompts.h"

#include "host/adsdef.h"
#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/SymbolName.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointInput.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/View.h"

namespace wb::editor {
namespace {

AcDbObjectId currentSpace(Host& host)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    return host.variables().integer("TILEMODE") == 0 ? db.paperSpace() : db.modelSpace();
}

}  // namespace

AcDbObjectId Prompts::space() const { return currentSpace(m_host); }

// The origin of the current space's UCS: UCSORG in model space, PUCSORG in paper space.
AcGePoint3d Prompts::ucsOrigin() const { return m_host.variables().point("UCSORG"); }

AcGePoint3d Prompts::toWorld(const AcGePoint3d& ucs) const
{
    const AcGePoint3d origin = ucsOrigin();
    return {ucs.x + origin.x, ucs.y + origin.y, ucs.z + origin.z};
}

AcGePoint3d Prompts::toUcs(const AcGePoint3d& world) const
{
    const AcGePoint3d origin = ucsOrigin();
    return {world.x - origin.x, world.y - origin.y, world.z - origin.z};
}

int Prompts::getPoint(const AcGePoint3d* base, const std::string& prompt, AcGePoint3d& result)
{
    const PointAnswer answer = askPoint(m_host, base, prompt);
    switch (answer.kind) {
    case PointAnswer::Kind::Point:
        result = answer.point;
        return RTNORM;
    case PointAnswer::Kind::Enter:
        return RTNONE;
    default:
        return RTCAN;
    }
}

std::optional<Pick> Prompts::pickAtUcsPoint(const AcGePoint3d& ucs) const
{
    Host& host = m_host;
    const AcGePoint3d world = toWorld(ucs);
    const double aperture = host.variables().integer("PICKBOX") * host.view().pixelSize();
    return wb::editor::pickAt(wb::db::impl(host.drawing()), currentSpace(host), {world.x, world.y}, aperture);
}

int Prompts::pickHere(const AcGePoint3d& ucs, EntityPick& result)
{
    const std::optional<Pick> pick = pickAtUcsPoint(ucs);
    if (!pick) {
        m_host.variables().put("ERRNO", ERRNO_NOTHING_PICKED);
        return RTERROR;
    }
    m_host.variables().put("LASTPOINT", ucs);
    result = {*pick, ucs};
    return RTNORM;
}

std::optional<EntityPick> Prompts::lastEntity() const
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    const std::vector<AcDbObjectId>& ids = db.entitiesOf(currentSpace(m_host));
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (!db.isErased(*it))
            return EntityPick{Pick{*it, {}, *it, {}}, AcGePoint3d::kOrigin};
    return std::nullopt;
}

int Prompts::pickEntity(const std::string& prompt, const AcGePoint3d* given, EntityPick& result)
{
    if (given)
        return pickHere(*given, result);
    for (;;) {
        const Reply reply = m_host.commandLine().ask(prompt);
        if (!reply.isText())
            return RTCAN;
        if (reply.text.empty()) {
            m_host.variables().put("ERRNO", ERRNO_NO_INPUT);
            return RTERROR;
        }
        if (db::sameSymbolName(reply.text, "L") || db::sameSymbolName(reply.text, "Last")) {
            if (const auto last = lastEntity()) {
                result = *last;
                return RTNORM;
            }
            m_host.variables().put("ERRNO", ERRNO_NOTHING_PICKED);
            return RTERROR;
        }
        if (const auto point = parsePoint(reply.text, m_host.variables().point("LASTPOINT")))
            return pickHere(*point, result);
        m_host.transcript().write("\n*Invalid selection*\nExpects a point or Last");
    }
}

}  // namespace wb::editor
