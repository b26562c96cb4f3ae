// Drawings built as a reader builds them (the editor tests' fixture), and the graphics the view
// makes of their entities.
#pragma once
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "../editor/editor_fixture.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/db/Stub.h"
#include "workbench/gui/GraphicsBuilder.h"
#include "workbench/gui/HiddenLayers.h"
#include "workbench/render/DrawingContext.h"
#include "workbench/render/FontLibrary.h"

class GraphicsFixture : public EditorFixture {
protected:
    wb::gui::BuiltGraphics built(AcDbObjectId id)
    {
        const wb::gui::HiddenLayers hidden(wb::db::impl(drawing()).layers());
        const wb::render::DrawingContext text(drawing(), wb::render::FontLibrary::shared());
        return wb::gui::buildGraphics(wb::db::impl(drawing()), id, wb::gui::GraphicsSources{hidden, text});
    }
    wb::gui::EntityGraphics graphicsOf(AcDbObjectId id) { return built(id).graphics; }

    // Runs lines a dock typed as the window's command line would: the command, then one answer a
    // line, and the Enter the window adds at the end.
    void runTypedLines(const std::vector<std::string>& typed)
    {
        for (const std::string& line : typed) {
            std::deque<std::string> answers;
            std::istringstream in(line);
            for (std::string answer; std::getline(in, answer);)
                answers.push_back(answer);
            const std::string command = answers.front();
            answers.pop_front();
            answers.push_back("");
            type(command, answers);
        }
    }

    // A foreign entity of `type` with these points, in `block`.
    wb::db::ForeignEntity& addForeign(AcDbObjectId block, const std::string& type, std::vector<AcGePoint3d> points,
                                      AcDbObjectId* id = nullptr)
    {
        auto* entity = new wb::db::ForeignEntity(type);
        entity->points() = std::move(points);
        const AcDbObjectId added = addEntity(block, entity);
        if (id)
            *id = added;
        return *entity;
    }
};
