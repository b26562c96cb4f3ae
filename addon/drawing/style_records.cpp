/*
 * Looks up text styles by name and reads or changes single values of their records. The helpers
 * that take a style id go through WithStyleRecord, which opens the record, hands it to a small
 * lambda and closes it, so no record stays open between calls. Failures to open come back as a
 * status before the lambda runs, which is why outputs then keep their old values.
 */
#include "drawing/style_records.h"

#include "host/dbsymtb.h"

namespace {

// Opens the style record, runs `use` on it and closes it again.
template <class Use>
Acad::ErrorStatus WithStyleRecord(AcDbObjectId styleId, AcDb::OpenMode mode, Use use) {
  if (styleId.isNull()) return Acad::eNullObjectId;
  AcDbObject* object = nullptr;
  // The last argument keeps erased styles from being opened; the host's own error is folded into
  // eWrongObjectType.
  if (acdbOpenAcDbObject(object, styleId, mode, false) != Acad::eOk || object == nullptr) {
    return Acad::eWrongObjectType;
  }
  AcDbTextStyleTableRecord* record = AcDbTextStyleTableRecord::cast(object);
  if (record == nullptr) {
    // The object did open, only as another kind, so it must be closed before leaving.
    object->close();
    return Acad::eWrongObjectType;
  }
  // The record is valid only inside `use`, which must copy out what it needs. What `use` fails to
  // read does not alter the returned status.
  use(*record);
  record->close();
  return Acad::eOk;
}

// Receives the five values that font() fills in one call, though each caller wants just one.
struct StyleFont {
  std::string typeface;
  bool bold = false;
  bool italic = false;
  int charset = 0;
  int pitchAndFamily = 0;
};

}  // namespace

AcDbObjectId StyleIdByName(std::string_view name) {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr) return AcDbObjectId::kNull;
  AcDbTextStyleTable* table = nullptr;
  if (database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // getAt takes a C string, and the view may be part of a longer text.
  const std::string terminated(name);
  // The false argument leaves out erased records, so an erased style's name gives the null id.
  if (table->getAt(terminated.c_str(), id, false) != Acad::eOk) id = AcDbObjectId::kNull;
  table->close();
  return id;
}

Acad::ErrorStatus StyleNameById(std::string& name, AcDbObjectId styleId) {
  return WithStyleRecord(styleId, AcDb::kForRead, [&](const AcDbTextStyleTableRecord& record) {
    // Read into a local first, so a failed getName leaves the caller's name as it was.
    std::string read;
    if (record.getName(read) == Acad::eOk) name = read;
  });
}

Acad::ErrorStatus GetStyleObliquingAngle(double& radians, AcDbObjectId styleId) {
  return WithStyleRecord(styleId, AcDb::kForRead,
                         [&](const AcDbTextStyleTableRecord& record) { radians = record.obliquingAngle(); });
}

Acad::ErrorStatus GetStyleWidthFactor(double& widthFactor, AcDbObjectId styleId) {
  return WithStyleRecord(styleId, AcDb::kForRead,
                         [&](const AcDbTextStyleTableRecord& record) { widthFactor = record.xScale(); });
}

Acad::ErrorStatus SetStyleObliquingAngle(double radians, AcDbObjectId styleId) {
  // The one helper here that opens for writing; it changes the style record itself, which texts of
  // that style share.
  return WithStyleRecord(styleId, AcDb::kForWrite,
                         [&](AcDbTextStyleTableRecord& record) { record.setObliquingAngle(radians); });
}

Acad::ErrorStatus GetStyleTypeface(std::string& typeface, AcDbObjectId styleId) {
  return WithStyleRecord(styleId, AcDb::kForRead, [&](const AcDbTextStyleTableRecord& record) {
    StyleFont font;
    if (record.font(font.typeface, font.bold, font.italic, font.charset, font.pitchAndFamily) == Acad::eOk) {
      // Copied only after font() succeeds, so a caller should set a default beforehand.
      typeface = font.typeface;
    }
  });
}

Acad::ErrorStatus GetStyleCharset(int& charset, AcDbObjectId styleId) {
  return WithStyleRecord(styleId, AcDb::kForRead, [&](const AcDbTextStyleTableRecord& record) {
    StyleFont font;
    // The typeface is read along with the character set and dropped.
    if (record.font(font.typeface, font.bold, font.italic, font.charset, font.pitchAndFamily) == Acad::eOk) {
      charset = font.charset;
    }
  });
}
