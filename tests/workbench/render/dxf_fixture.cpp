#include "dxf_fixture.h"

#include <sstream>

namespace {

std::string number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

void append(DxfTags& to, const DxfTags& tags) { to.insert(to.end(), tags.begin(), tags.end()); }

void write(std::ostringstream& out, const DxfTags& tags)
{
    for (const auto& [code, value] : tags)
        out << code << '\n' << value << '\n';
}

}  // namespace

void DxfFixture::header(const std::string& variable, int code, const std::string& value)
{
    append(m_header, {{9, variable}, {code, value}});
}

void DxfFixture::header(const std::string& variable, const DxfTags& values)
{
    append(m_header, {{9, variable}});
    append(m_header, values);
}

void DxfFixture::linetype(const std::string& name, const std::vector<double>& elements)
{
    double length = 0.0;
    for (double e : elements)
        length += e < 0 ? -e : e;
    append(m_linetypes, {{0, "LTYPE"}, {2, name}, {70, "0"}, {3, name}, {72, "65"},
                         {73, std::to_string(elements.size())}, {40, number(length)}});
    for (double e : elements)
        append(m_linetypes, {{49, number(e)}});
}

void DxfFixture::layer(const std::string& name, int colour, const std::string& linetype, DxfTags more)
{
    append(m_layers, {{0, "LAYER"}, {2, name}, {70, "0"}, {62, std::to_string(colour)}, {6, linetype}});
    append(m_layers, more);
}

void DxfFixture::block(const std::string& name, const std::vector<DxfTags>& entities)
{
    append(m_blocks, {{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {3, name}});
    for (const DxfTags& e : entities)
        append(m_blocks, e);
    append(m_blocks, {{0, "ENDBLK"}, {8, "0"}});
}

void DxfFixture::entity(DxfTags tags) { append(m_entities, tags); }

void DxfFixture::blockRecord(const std::string& name, const std::string& handle)
{
    append(m_blockRecords, {{0, "BLOCK_RECORD"}, {5, handle}, {100, "AcDbSymbolTableRecord"},
                            {100, "AcDbBlockTableRecord"}, {2, name}});
}

void DxfFixture::object(DxfTags tags) { append(m_objects, tags); }

std::string DxfFixture::text() const
{
    std::ostringstream out;
    write(out, {{0, "SECTION"}, {2, "HEADER"}});
    write(out, m_header);
    write(out, {{0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {70, "1"}});
    write(out, m_linetypes);
    write(out, {{0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"}, {70, "1"}});
    write(out, m_layers);
    write(out, {{0, "ENDTAB"}});
    if (!m_blockRecords.empty()) {
        write(out, {{0, "TABLE"}, {2, "BLOCK_RECORD"}});
        write(out, m_blockRecords);
        write(out, {{0, "ENDTAB"}});
    }
    write(out, {{0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}});
    write(out, m_blocks);
    write(out, {{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    write(out, m_entities);
    write(out, {{0, "ENDSEC"}});
    if (!m_objects.empty()) {
        write(out, {{0, "SECTION"}, {2, "OBJECTS"}});
        write(out, m_objects);
        write(out, {{0, "ENDSEC"}});
    }
    write(out, {{0, "EOF"}});
    return out.str();
}

DxfTags line(const std::string& layer, double x1, double y1, double x2, double y2, DxfTags more)
{
    DxfTags tags{{0, "LINE"}, {8, layer}};
    append(tags, more);
    append(tags, {{10, number(x1)}, {20, number(y1)}, {30, "0"}, {11, number(x2)}, {21, number(y2)}, {31, "0"}});
    return tags;
}
