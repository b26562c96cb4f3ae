#include "workbench/render/MLeaders.h"

#include <cmath>
#include <cstdlib>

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

// Colours in content data: the kind in the top byte, then the index or the RGB value.
std::optional<Colour> contentColour(std::int64_t raw)
{
    const auto value = static_cast<std::uint32_t>(raw);
    switch (value >> 24) {
    case 0xC0:
        return Colour{Colour::BY_LAYER, {}};
    case 0xC2:
        return Colour{Colour::FOREGROUND, value & 0xFFFFFF};
    case 0xC3:
        if (const int aci = static_cast<int>(value & 0xFF); aci >= 1 && aci <= 255)
            return Colour{aci, {}};
        return std::nullopt;
    default:
        return std::nullopt;  // by block: the leader's own
    }
}

AcDbObjectId byHandle(const wb::db::DatabaseImpl& db, std::string_view handle)
{
    const AcDbObjectId id = db.byHandle(std::strtoull(std::string(handle).c_str(), nullptr, 16));
    return !id.isNull() && !db.isErased(id) ? id : AcDbObjectId{};
}

}  // namespace

std::optional<MLeader> mleaderOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity)
{
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db);
    const AcDbStub* stub = wb::db::Access::stub(entity);
    if (!source || !stub || stub->sourceRecord == UINT32_MAX)
        return std::nullopt;
    const Document& doc = source->document;
    if (doc.recordType(stub->sourceRecord) != "MULTILEADER")
        return std::nullopt;
    const wb::dxf::Record own = wb::dxf::ownData(doc, doc.record(stub->sourceRecord));
    MLeader out;
    MLeaderText text;
    MLeaderBlock block;
    bool hasText = false, hasBlock = false;
    Vec2 textDirection{1.0, 0.0};
    double scale = 1.0;
    bool inContext = false, inLeader = false, inLine = false;
    std::vector<std::vector<Vec2>> leaderLines;  // of the leader being read
    Vec2 landing, dogleg;
    double doglegLength = 0.0;
    double x[7] = {};  // the x of points 10 to 16, waiting for their y
    const auto real = [&](TagIndex i) {
        const auto value = doc.real(i);
        return value && std::isfinite(*value) ? *value : 0.0;
    };
    const auto integer = [&](TagIndex i) { return doc.integer(i).value_or(0); };
    for (TagIndex i = own.begin + 1; i < own.end; ++i) {
        const int code = doc.code(i);
        const std::string_view value = doc.value(i);
        const bool inContent = inContext && !inLeader;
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
        } else if (code >= 10 && code <= 16) {
            x[code - 10] = real(i);
        } else if (code >= 20 && code <= 26) {
            const Vec2 p{x[code - 20], real(i)};
            if (inLine && code == 20)
                leaderLines.back().push_back(p);
            else if (inLeader && !inLine && code == 20)
                landing = p;
            else if (inLeader && !inLine && code == 21)
                dogleg = p;
            else if (inContent && code == 22)
                text.location = p;
            else if (inContent && code == 23)
                textDirection = p;
            else if (inContent && code == 25)
                block.position = p;
            else if (inContent && code == 26)
                block.scale = p;
        } else if (code == 40 && inLeader && !inLine) {
            doglegLength = real(i);
        } else if (!inContent) {
            continue;
        } else if (code == 40) {
            scale = real(i) > 0.0 ? real(i) : 1.0;
        } else if (code == 140) {
            out.arrowSize = real(i);
        } else if (code == 41) {
            text.height = real(i);
        } else if (code == 290) {
            hasText = integer(i) != 0;
        } else if (code == 304) {
            text.contents = source->codec.decode(value);
        } else if (code == 340) {
            text.style = byHandle(db, value);
        } else if (code == 43) {
            text.width = real(i);
        } else if (code == 45) {
            text.lineSpacingFactor = real(i) > 0.0 ? real(i) : 1.0;
        } else if (code == 90) {
            text.colour = contentColour(integer(i));
        } else if (code == 171) {
            text.attachment = static_cast<int>(integer(i));
        } else if (code == 296) {
            hasBlock = integer(i) != 0;
        } else if (code == 341) {
            block.block = byHandle(db, value);
        } else if (code == 46) {
            block.rotation = real(i);
        } else if (code == 93) {
            block.colour = contentColour(integer(i));
        }
    }
    if (hasText && !text.contents.empty() && text.height > 0.0) {
        text.width *= scale;
        if (text.attachment < 1 || text.attachment > 3)
            text.attachment = 1;
        if (geom::length(textDirection) > 0.0)
            text.rotation = std::atan2(textDirection.y, textDirection.x);
        out.text = std::move(text);
    }
    if (hasBlock && !block.block.isNull())
        out.block = block;
    if (out.lines.empty() && !out.text && !out.block)
        return std::nullopt;
    return out;
}

}  // namespace wb::render
