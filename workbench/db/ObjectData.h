// What the workbench keeps of each host database object: the host classes hold only a pointer
// to it, so the storage changes here and never in host/. One struct per host class, each
// extending its parent's as the classes do.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/dbmain.h"

namespace wb::db {

struct ObjectData {
    virtual ~ObjectData() = default;
    virtual std::unique_ptr<ObjectData> clone() const = 0;

    AcDbStub* stub = nullptr;
    AcDb::OpenMode openMode = AcDb::kNotOpen;
    int readers = 0;
};

// clone() for each data struct.
template <typename Data, typename Base>
struct DataOf : Base {
    std::unique_ptr<ObjectData> clone() const override { return std::make_unique<Data>(static_cast<const Data&>(*this)); }
};

struct PlainObjectData : DataOf<PlainObjectData, ObjectData> {};

struct EntityData : DataOf<EntityData, ObjectData> {
    std::string layer = "0";  // UTF-8
    std::string linetype = "ByLayer";
    int color = 256;       // ACI: 0 by block, 256 by layer
    int lineWeight = -1;   // hundredths of a millimetre; -1 by layer, -2 by block, -3 default
    double linetypeScale = 1.0;
};

// ATTDEF and ATTRIB extend TEXT, as their classes do.
struct TextData : DataOf<TextData, EntityData> {
    std::string text;  // UTF-8
    AcGePoint3d position;
    AcGePoint3d alignment;
    double height = 0.0;
    double rotation = 0.0;
    double widthFactor = 1.0;
    double oblique = 0.0;
    AcDb::TextHorzMode horzMode = AcDb::kTextLeft;
    AcDb::TextVertMode vertMode = AcDb::kTextBase;
    AcDbObjectId style;
    int generation = 0;  // DXF 71: backwards (2) and upside down (4)
};

struct AttributeDefinitionData : DataOf<AttributeDefinitionData, TextData> {
    std::string tag;     // UTF-8
    std::string prompt;  // UTF-8
    int flags = 0;       // DXF 70: invisible 1, constant 2, verify 4, preset 8
};

struct AttributeData : DataOf<AttributeData, TextData> {
    std::string tag;  // UTF-8
    int flags = 0;
};

struct BlockReferenceData : DataOf<BlockReferenceData, EntityData> {
    AcDbObjectId block;
    AcGePoint3d position;
    double scale[3] = {1.0, 1.0, 1.0};
    double rotation = 0.0;
    std::vector<AcDbObjectId> attributes;  // owned ATTRIBs, in file order
};

struct MTextData : DataOf<MTextData, EntityData> {
    std::string contents;  // UTF-8, with format codes
    double height = 0.0;
    double rotation = 0.0;
    double width = 0.0;
    AcGePoint3d location;
    AcDbObjectId style;
    int attachment = 1;  // DXF 71: 1 top left … 9 bottom right
};

struct DimensionData : DataOf<DimensionData, EntityData> {
    std::string override;  // UTF-8
    AcDbObjectId block;
    AcGePoint3d textPosition;
    AcGePoint3d definition[5];  // DXF 10, 13, 14, 15, 16 as the kind uses them
    double rotation = 0.0;      // DXF 50 of rotated dimensions
    double measurement = 0.0;
    int type = 0;  // DXF 70
};

struct SymbolTableData : DataOf<SymbolTableData, ObjectData> {
    std::vector<AcDbObjectId> records;  // in file order
};

struct SymbolTableRecordData : DataOf<SymbolTableRecordData, ObjectData> {
    std::string name;  // UTF-8
    int flags = 0;     // DXF 70
};

struct BlockTableRecordData : DataOf<BlockTableRecordData, SymbolTableRecordData> {
    std::vector<AcDbObjectId> entities;  // in file order
    AcGePoint3d origin;
};

struct TextStyleTableRecordData : DataOf<TextStyleTableRecordData, SymbolTableRecordData> {
    std::string fileName;     // UTF-8
    std::string bigFontName;  // UTF-8
    std::string typeface;     // UTF-8, from the style's TrueType xdata
    int fontFlags = 0;        // xdata 1071: bold, italic, charset, pitch and family
    double textSize = 0.0;
    double xScale = 1.0;
    double oblique = 0.0;
    double lastHeight = 2.5;
    int generation = 0;
};

}  // namespace wb::db
