// Drawings for the tests, built through the database: text styles, TEXT, MTEXT and lines in
// model space. Fonts are found in the build's data folder (qpx.shx) and in a folder of the test.
#pragma once
#include <memory>
#include <string>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/render/FontLibrary.h"

struct TextFields {
    std::string text;  // UTF-8
    double x = 0, y = 0, height = 2.5, rotation = 0, widthFactor = 1, oblique = 0;
    AcDb::TextHorzMode horizontal = AcDb::kTextLeft;
    AcDb::TextVertMode vertical = AcDb::kTextBase;
    double alignX = 0, alignY = 0;
    int generation = 0;
};

class TestDrawing {
public:
    TestDrawing();

    AcDbDatabase& database() { return *m_db; }
    // A text style with a font file (and a TrueType family, when given).
    AcDbObjectId addStyle(const std::string& name, const std::string& fileName, const std::string& typeface = {},
                          const std::string& bigFont = {});
    AcDbText* addText(const TextFields& fields, AcDbObjectId style);
    AcDbMText* addMText(const std::string& contents, double x, double y, double height, double width, int attachment,
                        AcDbObjectId style, double rotation = 0.0);
    void addLine(double x1, double y1, double x2, double y2);
    void addCross(double x, double y, double size);

private:
    std::unique_ptr<AcDbDatabase> m_db;
};

// A font library that sees the build's data folder and `folder` (may be empty).
std::unique_ptr<wb::render::FontLibrary> testFonts(const std::string& folder = {});
