#pragma once
// Which group code of which subclass holds each modelled property of TEXT, ATTDEF, ATTRIB,
// MTEXT, DIMENSION, INSERT and STYLE. References (text style, block) and MTEXT contents are
// handled by the callers, since they need the drawing around the record.
#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/dxf/FieldVisitor.h"

namespace wb::dxf {

void bindEntity(FieldVisitor& v, AcDbEntity& e);
void bindText(FieldVisitor& v, AcDbText& t);
void bindAttributeDefinition(FieldVisitor& v, AcDbAttributeDefinition& a);
void bindAttribute(FieldVisitor& v, AcDbAttribute& a);
void bindMText(FieldVisitor& v, AcDbMText& m);
void bindDimension(FieldVisitor& v, AcDbDimension& d);
void bindBlockReference(FieldVisitor& v, AcDbBlockReference& r);
void bindTextStyle(FieldVisitor& v, AcDbTextStyleTableRecord& s);

}  // namespace wb::dxf
