#include "workbench/dxf/NewDrawing.h"

#include <cstdio>
#include <unordered_map>

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/NumberFormat.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

using wb::db::Access;
using wb::db::DatabaseImpl;

namespace {

class TemplateWriter {
public:
    TemplateWriter(DatabaseImpl& db) : db_(db), codec_("CP1251") {}

    std::string run() {
        section("HEADER");
        header();
        endSection();
        section("TABLES");
        tables();
        endSection();
        section("BLOCKS");
        for (const char* name : {"*Model_Space", "*Paper_Space"}) block(name);
        endSection();
        section("ENTITIES");
        endSection();
        section("OBJECTS");
        objects();
        endSection();
        tag(0, "EOF");
        return out_;
    }

private:
    void tag(int code, const std::string& value) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%3d\r\n", code);
        out_ += buf;
        out_ += value;
        out_ += "\r\n";
    }
    void section(const char* name) {
        tag(0, "SECTION");
        tag(2, name);
    }
    void endSection() { tag(0, "ENDSEC"); }

    std::string fresh() {
        std::uint64_t h = db_.nextHandle();
        db_.reserveHandle(h);
        return hex(h);
    }
    static std::string hex(std::uint64_t h) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(h));
        return buf;
    }
    std::string handleOf(AcDbObjectId id) const { return hex(db_.handleOf(id)); }

    void header() {
        auto& h = db_.header();
        tag(9, "$ACADVER");
        tag(1, "AC1018");
        tag(9, "$DWGCODEPAGE");
        tag(3, "ANSI_1251");
        tag(9, "$INSBASE");
        point(h.pointOr("INSBASE", AcGePoint3d::kOrigin));
        tag(9, "$CLAYER");
        tag(8, codec_.encode(h.stringOr("CLAYER", "0")));
        tag(9, "$TEXTSTYLE");
        tag(7, codec_.encode(h.stringOr("TEXTSTYLE", "Standard")));
        tag(9, "$TEXTSIZE");
        tag(40, formatReal(h.realOr("TEXTSIZE", 2.5)));
        tag(9, "$TILEMODE");
        tag(70, std::to_string(h.intOr("TILEMODE", 1)));
        tag(9, "$LUNITS");
        tag(70, std::to_string(h.intOr("LUNITS", 2)));
        tag(9, "$LUPREC");
        tag(70, std::to_string(h.intOr("LUPREC", 4)));
        tag(9, "$DIMZIN");
        tag(70, std::to_string(h.intOr("DIMZIN", 8)));
        tag(9, "$UCSORG");
        point(h.pointOr("UCSORG", AcGePoint3d::kOrigin));
        tag(9, "$HANDSEED");
        tag(5, "0");  // set when the drawing is saved
    }

    void point(const AcGePoint3d& p) {
        tag(10, formatReal(p.x));
        tag(20, formatReal(p.y));
        tag(30, formatReal(p.z));
    }

    std::string table(const char* name, const std::string& handle, int count) {
        tag(0, "TABLE");
        tag(2, name);
        tag(5, handle);
        tag(330, "0");
        tag(100, "AcDbSymbolTable");
        tag(70, std::to_string(count));
        return handle;
    }

    void entry(const char* type, const std::string& owner, const char* subclass, const std::string& name,
               const std::string& handle) {
        tag(0, type);
        tag(5, handle);
        tag(330, owner);
        tag(100, "AcDbSymbolTableRecord");
        tag(100, subclass);
        tag(2, name);
        tag(70, "0");
    }

    void tables() {
        std::string vport = table("VPORT", fresh(), 1);
        entry("VPORT", vport, "AcDbViewportTableRecord", "*Active", fresh());
        for (auto [c, v] : std::initializer_list<std::pair<int, const char*>>{
                 {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}, {12, "0.0"}, {22, "0.0"}, {40, "297.0"}, {41, "1.4"}})
            tag(c, v);
        tag(0, "ENDTAB");

        std::string ltype = table("LTYPE", fresh(), 3);
        for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
            entry("LTYPE", ltype, "AcDbLinetypeTableRecord", name, fresh());
            tag(3, std::string(name) == "Continuous" ? "Solid line" : "");
            tag(72, "65");
            tag(73, "0");
            tag(40, "0.0");
        }
        tag(0, "ENDTAB");

        std::string layer = table("LAYER", fresh(), 1);
        entry("LAYER", layer, "AcDbLayerTableRecord", "0", fresh());
        tag(62, "7");
        tag(6, "Continuous");
        tag(0, "ENDTAB");

        const auto& styles = db_.recordsOf(db_.textStyleTable());
        std::string style = table("STYLE", handleOf(db_.textStyleTable()), static_cast<int>(styles.size()));
        for (AcDbObjectId id : styles) {
            const auto& s = *static_cast<const AcDbTextStyleTableRecord*>(db_.peek(id));
            entry("STYLE", style, "AcDbTextStyleTableRecord", codec_.encode(Access::name(s)), handleOf(id));
            tag(40, formatReal(s.textSize()));
            tag(41, formatReal(s.xScale()));
            tag(50, "0.0");
            tag(71, "0");
            tag(42, "2.5");
            tag(3, codec_.encode(Access::fileName(s)));
            tag(4, codec_.encode(Access::bigFontName(s)));
        }
        tag(0, "ENDTAB");

        for (const char* name : {"VIEW", "UCS"}) {
            table(name, fresh(), 0);
            tag(0, "ENDTAB");
        }
        std::string appid = table("APPID", fresh(), 1);
        entry("APPID", appid, "AcDbRegAppTableRecord", "ACAD", fresh());
        tag(0, "ENDTAB");

        std::string dimstyle = table("DIMSTYLE", fresh(), 1);
        tag(100, "AcDbDimStyleTable");
        tag(0, "DIMSTYLE");
        tag(105, fresh());
        tag(330, dimstyle);
        tag(100, "AcDbSymbolTableRecord");
        tag(100, "AcDbDimStyleTableRecord");
        tag(2, "Standard");
        tag(70, "0");
        tag(0, "ENDTAB");

        const auto& blocks = db_.recordsOf(db_.blockTable());
        std::string blockTable = table("BLOCK_RECORD", handleOf(db_.blockTable()), static_cast<int>(blocks.size()));
        for (AcDbObjectId id : blocks) {
            const auto& b = *static_cast<const AcDbBlockTableRecord*>(db_.peek(id));
            tag(0, "BLOCK_RECORD");
            tag(5, handleOf(id));
            tag(330, blockTable);
            tag(100, "AcDbSymbolTableRecord");
            tag(100, "AcDbBlockTableRecord");
            tag(2, codec_.encode(Access::name(b)));
            if (Access::name(b) == "*Model_Space") modelRecord_ = handleOf(id);
            if (Access::name(b) == "*Paper_Space") paperRecord_ = handleOf(id);
        }
        tag(0, "ENDTAB");
    }

    void block(const char* name) {
        std::string owner = std::string(name) == "*Model_Space" ? modelRecord_ : paperRecord_;
        tag(0, "BLOCK");
        tag(5, fresh());
        tag(330, owner);
        tag(100, "AcDbEntity");
        tag(8, "0");
        tag(100, "AcDbBlockBegin");
        tag(2, name);
        tag(70, "0");
        point(AcGePoint3d::kOrigin);
        tag(3, name);
        tag(1, "");
        tag(0, "ENDBLK");
        tag(5, fresh());
        tag(330, owner);
        tag(100, "AcDbEntity");
        tag(8, "0");
        tag(100, "AcDbBlockEnd");
    }

    void dictionary(const std::string& handle, const std::string& owner,
                    std::initializer_list<std::pair<const char*, std::string>> entries) {
        tag(0, "DICTIONARY");
        tag(5, handle);
        tag(330, owner);
        tag(100, "AcDbDictionary");
        tag(281, "1");
        for (const auto& [name, h] : entries) {
            tag(3, name);
            tag(350, h);
        }
    }

    void objects() {
        std::string root = fresh(), groups = fresh(), layouts = fresh(), model = fresh(), paper = fresh();
        dictionary(root, "0", {{"ACAD_GROUP", groups}, {"ACAD_LAYOUT", layouts}});
        dictionary(groups, root, {});
        dictionary(layouts, root, {{"Layout1", paper}, {"Model", model}});
        layout(model, layouts, "Model", modelRecord_, 0);
        layout(paper, layouts, "Layout1", paperRecord_, 1);
    }

    void layout(const std::string& handle, const std::string& owner, const char* name, const std::string& block, int order) {
        tag(0, "LAYOUT");
        tag(5, handle);
        tag(330, owner);
        tag(100, "AcDbPlotSettings");
        tag(1, "");
        tag(4, "A4");
        tag(6, "");
        tag(40, "7.5");
        tag(41, "20.0");
        tag(42, "7.5");
        tag(43, "20.0");
        tag(44, "210.0");
        tag(45, "297.0");
        tag(70, order == 0 ? "1712" : "688");
        tag(72, "1");
        tag(100, "AcDbLayout");
        tag(1, name);
        tag(70, "1");
        tag(71, std::to_string(order));
        tag(10, "0.0");
        tag(20, "0.0");
        tag(11, "420.0");
        tag(21, "297.0");
        tag(330, block);
    }

    DatabaseImpl& db_;
    TextCodec codec_;
    std::string out_;
    std::string modelRecord_ = "0", paperRecord_ = "0";
};

std::uint64_t parseHex(std::string_view text) {
    std::uint64_t h = 0;
    for (char c : trimmed(text)) h = h * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return h;
}

}  // namespace

Status newDrawingSource(DatabaseImpl& db) {
    std::string bytes = TemplateWriter(db).run();
    auto doc = parseDocument(std::move(bytes), db.path);
    if (!doc) return Error{"cannot start a new drawing: " + doc.error().message};
    auto source = std::make_shared<DrawingSource>(std::move(doc).value(), TextCodec("CP1251"));
    const Document& d = source->document;
    std::unordered_map<std::uint64_t, std::size_t> recordByHandle;
    std::unordered_map<std::string, std::size_t> blockByName;
    for (std::size_t k = 0; k < d.recordCount(); ++k) {
        recordByHandle.emplace(parseHex(handleOf(d, d.record(k))), k);
        if (d.recordType(k) == "BLOCK")
            if (auto name = findTag(d, d.record(k), 2)) blockByName.emplace(std::string(trimmed(d.value(*name))), k);
    }
    auto bind = [&](AcDbObjectId id) {
        auto it = recordByHandle.find(db.handleOf(id));
        if (it != recordByHandle.end()) db.stubOf(id)->sourceRecord = static_cast<std::uint32_t>(it->second);
    };
    for (AcDbObjectId table : {db.blockTable(), db.textStyleTable()}) {
        for (AcDbObjectId id : db.recordsOf(table)) bind(id);
    }
    // The tables themselves are the TABLE records that carry their handles.
    bind(db.blockTable());
    bind(db.textStyleTable());
    for (AcDbObjectId id : db.recordsOf(db.blockTable())) {
        const auto& b = *static_cast<const AcDbBlockTableRecord*>(db.peek(id));
        if (auto it = blockByName.find(Access::name(b)); it != blockByName.end())
            source->blockDefinitions[id.stub()] = it->second;
    }
    for (const char* name : {"ACADVER", "DWGCODEPAGE", "TILEMODE", "TEXTSTYLE", "TEXTSIZE", "LUNITS", "LUPREC",
                             "DIMZIN", "UCSORG", "INSBASE", "CLAYER"})
        if (const auto* v = db.header().find(name)) source->header.set(name, *v);
    attachSource(db, std::move(source));
    return success();
}

}  // namespace wb::dxf
