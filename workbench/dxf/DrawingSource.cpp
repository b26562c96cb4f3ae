#include "workbench/dxf/DrawingSource.h"

namespace wb::dxf {

// The database keeps its source untyped; only this layer puts one there, always a DrawingSource.
DrawingSource* sourceOf(const wb::db::DatabaseImpl& db) { return static_cast<DrawingSource*>(db.source.get()); }

void attachSource(wb::db::DatabaseImpl& db, std::shared_ptr<DrawingSource> source) {
    db.source = std::move(source);
}

}  // namespace wb::dxf
