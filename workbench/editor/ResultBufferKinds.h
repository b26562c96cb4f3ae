// What a result buffer's type code holds: the host's RT… codes and the DXF group codes of
// filters and entity data.
#pragma once

namespace wb::editor {

enum class ValueKind { None, String, Real, Short, Long, Point, Name };

ValueKind valueKindOf(int restype);

}  // namespace wb::editor
