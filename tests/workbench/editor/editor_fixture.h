// A running host with a new drawing, its transcript captured and its prompts answered from a
// list of lines, and helpers that build drawings (blocks, references, attributes, dimensions)
// the way a reader would.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/InputSource.h"

// Answers prompts from a list: a line, "<esc>" for Escape; the end of the list ends the input.
class ListedAnswers : public wb::editor::InputSource {
public:
    wb::editor::Answer nextAnswer(const wb::editor::Prompt& waiting) override;
    std::deque<std::string> lines;
    std::vector<std::string> prompts;  // every prompt that waited, UTF-8
};

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture();
    ~EditorFixture() override;

    // The lines answer the next prompts; then the command runs as typed at "Command:".
    void type(const std::string& command, std::deque<std::string> answers = {});
    void answer(std::deque<std::string> answers) { input.lines = std::move(answers); }

    AcDbDatabase& drawing() { return host.drawing(); }
    AcDbObjectId modelSpace();
    AcDbObjectId paperSpace();

    // Entities made resident in a block as a reader makes them (no undo, no host defaults).
    AcDbObjectId addEntity(AcDbObjectId block, AcDbEntity* entity);
    AcDbObjectId addText(AcDbObjectId block, const AcGePoint3d& at, const std::string& utf8, double height = 2.5);
    AcDbObjectId addMText(AcDbObjectId block, const AcGePoint3d& at, const std::string& utf8, double height = 2.5);
    AcDbObjectId addLine(AcDbObjectId block, const AcGePoint3d& from, const AcGePoint3d& to);
    AcDbObjectId addBlock(const std::string& name);
    AcDbObjectId addInsert(AcDbObjectId into, AcDbObjectId block, const AcGePoint3d& at, double scale = 1.0,
                           double rotation = 0.0);
    AcDbObjectId addAttribute(AcDbObjectId insert, const AcGePoint3d& at, const std::string& utf8);
    AcDbObjectId addDimension(AcDbObjectId into, AcDbObjectId block);

    // Appended through the host interface, as a module does (undo records, host defaults).
    AcDbObjectId appendText(const AcGePoint3d& at, const char* cp1251, double height = 2.5);

    ListedAnswers input;
    std::string transcript;
    wb::editor::Host host;
};
