#pragma once
// The document of a drawing that was not read from a file: an empty AC1018 (2004) drawing with
// ANSI_1251, written with the database's handles for its tables, layouts and styles, so that
// saving it goes the same way as saving a drawing that came from a file.
#include "workbench/db/DatabaseImpl.h"
#include "workbench/dxf/Result.h"

namespace wb::dxf {

Status newDrawingSource(wb::db::DatabaseImpl& db);

}  // namespace wb::dxf
