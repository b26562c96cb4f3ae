/*
 * Carries a selection through a transform, either the entities themselves or fresh copies, and
 * reports what could not follow. Both forms go through place, which opens, transforms and closes
 * one entity and notes refusals in the shared Placed result. Commands first get the entities and
 * base point from selectWithBasePoint, or choose them on their own, and pass the result to
 * sayRefused at the end. One entity's refusal does not stop the others.
 */
#include "workbench/editor/commands/PlacedEntities.h"

#include "host/dbmain.h"
#include "workbench/db/EntityCopy.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/ObjectSelection.h"

namespace wb::editor {
namespace {

// Opens `id` for write and carries it; the type it has when it cannot be carried.
bool place(AcDbObjectId id, const db::Transform& t, Placed& placed)
{
    AcDbEntity* entity = nullptr;
    // An entity that cannot be opened has no type to name, so only the count goes up.
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk) {
        ++placed.refused;
        return false;
    }
    const bool done = db::transformEntity(*entity, t) == Acad::eOk;
    if (!done) {
        ++placed.refused;
        // The name is taken while the entity is still open. The set holds each type once, however
        // many entities of it are refused.
        placed.refusedTypes.insert(db::entityTypeName(*entity));
    }
    entity->close();
    return done;
}

}  // namespace

Placed placeEntities(const std::vector<AcDbObjectId>& ids, const db::Transform& t)
{
    Placed placed;
    for (AcDbObjectId id : ids)
        if (place(id, t, placed))
            placed.entities.push_back(id);
    return placed;
}

Placed placeCopies(const std::vector<AcDbObjectId>& ids, const db::Transform& t)
{
    Placed placed;
    for (AcDbObjectId id : ids) {
        AcDbEntity* source = nullptr;
        if (acdbOpenAcDbEntity(source, id, AcDb::kForRead) != Acad::eOk) {
            ++placed.refused;
            continue;
        }
        // Tested on the source before copying, so that a type that cannot be carried leaves no
        // stray copy lying on top of it.
        const bool carried = db::canTransform(*source, t);
        if (!carried) {
            ++placed.refused;
            placed.refusedTypes.insert(db::entityTypeName(*source));
        }
        // Closed on both paths, before the copy is made from its id.
        source->close();
        AcDbObjectId copy;
        if (!carried || db::appendCopy(id, copy) != Acad::eOk)
            continue;
        if (place(copy, t, placed))
            placed.entities.push_back(copy);
    }
    return placed;
}

std::optional<SelectionAtBase> selectWithBasePoint(Host& host)
{
    auto chosen = selectObjects(host);
    if (!chosen || chosen->empty())
        return std::nullopt;
    const PointAnswer base = askPoint(host, nullptr, "\nSpecify base point: ");
    // Enter gives no base point and ends the command like a cancel.
    if (base.kind != PointAnswer::Kind::Point)
        return std::nullopt;
    return SelectionAtBase{std::move(*chosen), base.point};
}

void placeByMeasure(Host& host, const SelectionAtBase& chosen, const std::function<MeasureAnswer()>& ask,
                    std::optional<double> onEnter, const std::string& copyNote,
                    const std::function<db::Transform(double)>& placement, const std::string& participle)
{
    bool copies = false;
    for (;;) {
        const MeasureAnswer answer = ask();
        if (answer.kind == MeasureAnswer::Kind::Cancel)
            return;
        // The keyword's text is not compared: any keyword switches to copies, so ask must offer
        // Copy alone. The switch lasts until a value is given.
        if (answer.kind == MeasureAnswer::Kind::Keyword) {
            copies = true;
            host.transcript().write("\n" + copyNote);
            continue;
        }
        if (answer.kind == MeasureAnswer::Kind::Enter && !onEnter) {
            host.transcript().write("\nRequires numeric distance or second point.");
            continue;
        }
        // Enter reaches this line only when onEnter holds a value, as the test above sends it back
        // otherwise.
        const db::Transform t = placement(answer.kind == MeasureAnswer::Kind::Value ? answer.value : *onEnter);
        sayRefused(host, copies ? placeCopies(chosen.ids, t) : placeEntities(chosen.ids, t), participle);
        return;
    }
}

void sayRefused(Host& host, const Placed& placed, const std::string& participle)
{
    if (placed.refused == 0)
        return;
    std::string types;
    // Types come out sorted and joined by commas. If none of the refused entities could be opened
    // the list is empty and the message stops after the count, as in "2 not moved."
    for (const std::string& type : placed.refusedTypes)
        types += (types.empty() ? "" : ", ") + type;
    host.transcript().write("\n" + std::to_string(placed.refused) + " not " + participle +
                            (types.empty() ? std::string(".")
                                           : ": " + types + " cannot be " + participle + " (kept as the file has it)."));
}

}  // namespace wb::editor
