/*
 * Writes a drawing as text, one JSON object per line, each built field by field in a Line and
 * appended to one string. Header variables come first, then text styles, then the entities block
 * by block, where dumpEntity calls itself for the attributes of a block reference. Line::field
 * expects its value already in JSON form, so strings go through quote, reals through number and
 * points through point.
 */
#include "workbench/editor/DrawingDump.h"

#include <charconv>
#include <cstdio>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/EntityOutline.h"
#include "workbench/editor/SelectionFilter.h"

namespace wb::editor {
namespace {

using db::Access;

// Escapes quotes, backslashes and control characters, which JSON does not allow bare inside a
// string. Bytes from 0x80 up pass unchanged, so UTF-8 stays UTF-8.
std::string quote(const std::string& utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        // Where char is signed, a UTF-8 byte such as 0xD0 would be negative and pass the test for
        // control characters below.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string number(double value)
{
    char buffer[32];
    // Without a format or precision, to_chars gives the shortest digits that read back as the same
    // double, and a decimal point whatever the locale: 0.1 stays 0.1.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("null");
}

std::string point(const AcGePoint3d& p) { return "[" + number(p.x) + "," + number(p.y) + "," + number(p.z) + "]"; }

std::string handle(const db::DatabaseImpl& db, AcDbObjectId id)
{
    // A 64-bit value has at most 16 hexadecimal digits, so the terminator fits too. Handle 255
    // becomes FF.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(db.handleOf(id)));
    return buffer;
}

std::string recordName(const db::DatabaseImpl& db, AcDbObjectId id)
{
    // An object that is not a symbol table record gives an empty name, so the field is still
    // written, as an empty string.
    const auto* record = AcDbSymbolTableRecord::cast(db.peek(id));
    return record ? Access::name(*record) : std::string();
}

class Line {
public:
    Line& field(const char* key, const std::string& json)
    {
        // The text starts as a lone brace, so a size above 1 means that a field is already there
        // and a comma is due: {"a":1 grows to {"a":1,"b":2.
        m_text += (m_text.size() > 1 ? "," : "") + quote(key) + ":" + json;
        return *this;
    }
    Line& text(const char* key, const std::string& utf8) { return field(key, quote(utf8)); }
    Line& real(const char* key, double value) { return field(key, number(value)); }
    Line& integer(const char* key, int value) { return field(key, std::to_string(value)); }
    // The closing brace goes on a copy; the line itself stays open for more fields.
    std::string end() const { return m_text + "}\n"; }

private:
    std::string m_text = "{";
};

std::string headerValue(const db::HeaderValue& value)
{
    if (const int* i = std::get_if<int>(&value))
        return std::to_string(*i);
    if (const double* d = std::get_if<double>(&value))
        return number(*d);
    if (const std::string* s = std::get_if<std::string>(&value))
        return quote(*s);
    // A point is the one alternative left here; with another type added to the variant and not
    // tested above, std::get would throw.
    return point(std::get<AcGePoint3d>(value));
}

void textFields(Line& line, const db::DatabaseImpl& db, const AcDbText& t)
{
    line.text("string", Access::text(t))
        .text("style", recordName(db, t.textStyle()))
        .real("height", t.height())
        .field("position", point(t.position()))
        .field("alignment", point(t.alignmentPoint()))
        .real("rotation", t.rotation())
        .real("widthFactor", t.widthFactor())
        .real("oblique", t.oblique())
        .integer("horizontalMode", t.horizontalMode())
        .integer("verticalMode", t.verticalMode());
}

void entityFields(Line& line, const db::DatabaseImpl& db, const AcDbEntity& e)
{
    // Attribute definitions and attributes are texts too, so they are tested before AcDbText;
    // after it their tag and prompt would be lost. Entities that match no class named here are
    // described by their outline, if they have one.
    if (const auto* attdef = AcDbAttributeDefinition::cast(&e)) {
        line.text("tag", Access::tag(*attdef)).text("prompt", Access::prompt(*attdef));
        textFields(line, db, *attdef);
    } else if (const auto* attrib = AcDbAttribute::cast(&e)) {
        line.text("tag", Access::tag(*attrib));
        textFields(line, db, *attrib);
    } else if (const auto* text = AcDbText::cast(&e)) {
        textFields(line, db, *text);
    } else if (const auto* mtext = AcDbMText::cast(&e)) {
        line.text("contents", Access::contents(*mtext))
            .text("style", recordName(db, mtext->textStyle()))
            .real("height", mtext->textHeight())
            .field("position", point(mtext->location()))
            .real("rotation", mtext->rotation())
            .real("width", mtext->width())
            .integer("attachment", Access::attachment(*mtext));
    } else if (const auto* dimension = AcDbDimension::cast(&e)) {
        line.text("override", Access::override(*dimension))
            .text("block", recordName(db, dimension->dimBlockId()))
            .real("measurement", Access::measurement(*dimension));
    } else if (const auto* reference = AcDbBlockReference::cast(&e)) {
        const double* s = Access::scale(*reference);
        line.text("block", recordName(db, reference->blockTableRecord()))
            .field("position", point(reference->position()))
            .field("scale", "[" + number(s[0]) + "," + number(s[1]) + "," + number(s[2]) + "]")
            .real("rotation", reference->rotation());
    } else if (const std::optional<db::EntityOutline> outline = db::outlineOf(e)) {
        std::string points = "[";
        for (const AcGePoint3d& p : outline->points)
            points += (points.size() > 1 ? "," : "") + point(p);
        line.field("points", points + "]");
        // An outline whose radius is zero or less is written with its points alone.
        if (outline->radius > 0.0)
            line.real("radius", outline->radius);
    }
}

// Appends the line of one entity, then those of its attributes. `block` is the owner's name;
// `insert` is the handle of the block reference an attribute belongs to, and is empty for an
// entity listed in the block itself.
void dumpEntity(std::string& out, const db::DatabaseImpl& db, AcDbObjectId id, const std::string& block,
                const std::string& insert)
{
    const auto* entity = AcDbEntity::cast(db.peek(id));
    if (!entity || db.isErased(id))
        return;
    Line line;
    line.text("handle", handle(db, id)).text("type", dxfTypeOf(*entity)).text("owner", block);
    if (!insert.empty())
        line.text("insert", insert);
    line.text("layer", Access::layer(*entity));
    entityFields(line, db, *entity);
    out += line.end();
    // Attributes take over the owner name of their reference and carry its handle, which ties the
    // lines together: after a reference with handle 2F come lines with "insert":"2F". Erased
    // attributes are dropped by the check at the top of the recursive call.
    if (const auto* reference = AcDbBlockReference::cast(entity))
        for (AcDbObjectId attribute : Access::attributes(*reference))
            dumpEntity(out, db, attribute, block, handle(db, id));
}

}  // namespace

std::string dumpDrawing(const AcDbDatabase& drawing)
{
    const db::DatabaseImpl& db = wb::db::impl(drawing);
    std::string out;
    // The temporary Line lives to the end of the statement, so the references returned by the
    // chained calls are still valid when end() makes its string.
    for (const auto& [name, value] : db.header().all())
        out += Line().text("header", name).field("value", headerValue(value)).end();
    for (AcDbObjectId id : db.recordsOf(db.textStyleTable())) {
        const auto* style = AcDbTextStyleTableRecord::cast(db.peek(id));
        if (!style || db.isErased(id))
            continue;
        out += Line()
                   .text("style", Access::name(*style))
                   .text("handle", handle(db, id))
                   .text("font", Access::fileName(*style))
                   .text("bigFont", Access::bigFontName(*style))
                   .text("typeface", Access::typeface(*style))
                   .real("height", style->textSize())
                   .real("widthFactor", style->xScale())
                   .real("oblique", style->obliquingAngle())
                   .end();
    }
    // The two spaces are placed first by hand and skipped in the table loop; without that check
    // their entities would be written twice.
    std::vector<AcDbObjectId> blocks = {db.modelSpace(), db.paperSpace()};
    for (AcDbObjectId id : db.recordsOf(db.blockTable()))
        if (id != blocks[0] && id != blocks[1] && !db.isErased(id))
            blocks.push_back(id);
    for (AcDbObjectId block : blocks)
        for (AcDbObjectId id : db.entitiesOf(block))
            dumpEntity(out, db, id, recordName(db, block), {});
    return out;
}

}  // namespace wb::editor
