#pragma once
// The document a set of changes makes, without reading the whole result again: tags outside the
// changes keep their index entries (moved by what came before them), only the changed stretches
// are tokenized anew, and the structure is checked over the new index. The result's bytes go into
// a private copy of their own (`DocumentBytesWriter`), never wholly into memory.
#include "workbench/dxf/DocumentEdit.h"

namespace wb::dxf {

Result<Document> applyEdit(const DocumentEdit& edit, std::string fileName);

}  // namespace wb::dxf
