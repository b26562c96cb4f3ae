// Small DXF drawings written out tag by tag, for tests that need what only a file carries
// (layer and linetype tables, an entity's own colour, linetype, lineweight, hatch data).
#pragma once
#include <string>
#include <utility>
#include <vector>

using DxfTags = std::vector<std::pair<int, std::string>>;

class DxfFixture {
public:
    void header(const std::string& variable, int code, const std::string& value);
    void header(const std::string& variable, const DxfTags& values);
    // A linetype of dash, gap (negative) and dot (0) lengths.
    void linetype(const std::string& name, const std::vector<double>& elements);
    void layer(const std::string& name, int colour, const std::string& linetype = "CONTINUOUS", DxfTags more = {});
    void block(const std::string& name, const std::vector<DxfTags>& entities);
    void entity(DxfTags tags);
    // A block table record (written in a BLOCK_RECORD table) and an object of the OBJECTS section.
    void blockRecord(const std::string& name, const std::string& handle);
    void object(DxfTags tags);

    std::string text() const;

private:
    DxfTags m_header, m_linetypes, m_layers, m_blockRecords, m_blocks, m_entities, m_objects;
};

// Tags of a LINE on `layer` from (x1, y1) to (x2, y2), with `more` after the layer.
DxfTags line(const std::string& layer, double x1, double y1, double x2, double y2, DxfTags more = {});
