// Class descriptors of the editor's host objects, which the host does not export: modules find
// them by name in the class dictionary.
#pragma once
#include <vector>

class AcRxClass;

namespace wb::editor {

const std::vector<AcRxClass*>& editorClasses();

}  // namespace wb::editor
