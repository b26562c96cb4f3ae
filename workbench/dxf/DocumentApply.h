#pragma once
// The document a set of changes makes, without reading the whole result again: tags outside the
// changes keep their index entries (moved by what came before them), only the changed stretches
// are tokenized anew, and the structure is checked over the new index.
#include "workbench/dxf/DocumentEdit.h"

namespace wb::dxf {

Result<Document> applyEdit(const DocumentEdit& edit, std::string fileName);

}  // namespace wb::dxf
