#include "workbench/render/MLeaders.h"

#include <cmath>

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/RecordQuery.h"

namespace wb::render {

namespace {

using geom::Vec2;
using wb::dxf::Document;
using wb::dxf::TagIndex;

}  // namespace

std::optional<MLeaderLines> mleaderOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity)
{
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db);
    const AcDbStub* stub = wb::db::Access::stub(entity);
    if (!source || !stub || stub->sourceRecord == UINT32_MAX)
        return std::nullopt;
    const Document& doc = source->document;
    if (doc.recordType(stub->sourceRecord) != "MULTILEADER")
        return std::nullopt;
    const wb::dxf::Record own = wb::dxf::ownData(doc, doc.record(stub->sourceRecord));
    MLeaderLines out;
    double scale = 1.0;
    bool inContext = false, inLeader = false, inLine = false;
    std::vector<std::vector<Vec2>> leaderLines;  // of the leader being read
    Vec2 landing, dogleg;
    double doglegLength = 0.0;
    double x = 0.0;
    bool haveX = false;  // an x read, waiting for its y
    const auto real = [&](TagIndex i) {
        const auto value = doc.real(i);
        return value && std::isfinite(*value) ? *value : 0.0;
    };
    for (TagIndex i = own.begin + 1; i < own.end; ++i) {
        const int code = doc.code(i);
        const std::string_view value = doc.value(i);
        if (code == 300 && value == "CONTEXT_DATA{") {
            inContext = true;
        } else if (code == 301 && inContext) {
            inContext = false;
        } else if (code == 302 && inContext) {
            inLeader = true;
            leaderLines.clear();
            doglegLength = 0.0;
        } else if (code == 304 && inLeader && value == "LEADER_LINE{") {
            inLine = true;
            leaderLines.emplace_back();
        } else if (code == 305 && inLine) {
            inLine = false;
        } else if (code == 303 && inLeader) {
            inLeader = false;
            // Each line runs on to the landing point, and the dogleg from there.
            for (std::vector<Vec2>& line : leaderLines) {
                line.push_back(landing);
                if (doglegLength > 0.0)
                    line.push_back(landing + dogleg * (doglegLength * scale / std::max(geom::length(dogleg), 1e-300)));
                if (line.size() > 1)
                    out.lines.push_back(std::move(line));
            }
        } else if (code == 10 || code == 11) {
            x = real(i);
            haveX = true;
        } else if ((code == 20 || code == 21) && haveX) {
            const Vec2 p{x, real(i)};
            haveX = false;
            if (inLine && code == 20)
                leaderLines.back().push_back(p);
            else if (inLeader && !inLine && code == 20)
                landing = p;
            else if (inLeader && !inLine)
                dogleg = p;
        } else if (code == 40 && inLeader && !inLine) {
            doglegLength = real(i);
        } else if (code == 40 && inContext && !inLeader) {
            scale = real(i) > 0.0 ? real(i) : 1.0;
        } else if (code == 140 && inContext && !inLeader) {
            out.arrowSize = real(i);
        }
    }
    if (out.lines.empty())
        return std::nullopt;
    return out;
}

}  // namespace wb::render
