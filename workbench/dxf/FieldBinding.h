#pragma once
// Which group code of which subclass holds each modelled property: the common entity fields,
// TEXT, ATTDEF, ATTRIB, MTEXT, DIMENSION, INSERT, the geometric entities and STYLE. MTEXT
// contents, dimension overrides, a POLYLINE's VERTEX records and a hatch's boundary are handled
// by the callers, since they need the drawing around the record.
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
void bindLine(FieldVisitor& v, AcDbLine& l);
void bindCircle(FieldVisitor& v, AcDbCircle& c);
void bindArc(FieldVisitor& v, AcDbArc& a);
void bindEllipse(FieldVisitor& v, AcDbEllipse& e);
void bindSpline(FieldVisitor& v, AcDbSpline& s);
void bindPolyline(FieldVisitor& v, AcDbPolyline& p);
void bind2dPolyline(FieldVisitor& v, AcDb2dPolyline& p);
void bindVertex(FieldVisitor& v, wb::db::PolylineVertex& vertex);
void bindPoint(FieldVisitor& v, AcDbPoint& p);
void bindTrace(FieldVisitor& v, AcDbTrace& t);
void bindLeader(FieldVisitor& v, AcDbLeader& l);
void bindHatch(FieldVisitor& v, AcDbHatch& h);
// The fields of the entity's own type (after bindEntity); false for a type not modelled here.
bool bindEntityFields(FieldVisitor& v, AcDbEntity& e);
void bindTextStyle(FieldVisitor& v, AcDbTextStyleTableRecord& s);

}  // namespace wb::dxf
