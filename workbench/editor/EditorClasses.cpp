/*
 * Provides the run-time class descriptors of five editor classes, each a static inside its own
 * function with AcRxObject as parent. The isA methods and the list from editorClasses() get them
 * through the same functions, so a class has one descriptor address wherever it is asked for.
 */
#include "workbench/editor/EditorClasses.h"

#include "host/acedui.h"
#include "host/rxregistry.h"

namespace wb::editor {
namespace {

AcRxClass* commandStackClass()
{
    // Built on the first call, together with the parent descriptor it asks for; at namespace scope
    // it would depend on the initialisation order of other source files.
    static AcRxClass cls("AcEdCommandStack", AcRxObject::desc());
    return &cls;
}
AcRxClass* editorClass()
{
    static AcRxClass cls("AcEditor", AcRxObject::desc());
    return &cls;
}
AcRxClass* editorReactorClass()
{
    static AcRxClass cls("AcEditorReactor", AcRxObject::desc());
    return &cls;
}
AcRxClass* uiContextClass()
{
    static AcRxClass cls("AcEdUIContext", AcRxObject::desc());
    return &cls;
}

}  // namespace

const std::vector<AcRxClass*>& editorClasses()
{
    static const std::vector<AcRxClass*> classes = {commandStackClass(), editorClass(), editorReactorClass(),
                                                    uiContextClass(), AcRxDynamicLinker::desc()};
    return classes;
}

}  // namespace wb::editor

AcRxClass* AcEdCommandStack::isA() const { return wb::editor::commandStackClass(); }
AcRxClass* AcEditor::isA() const { return wb::editor::editorClass(); }
AcRxClass* AcEditorReactor::isA() const { return wb::editor::editorReactorClass(); }
AcRxClass* AcEdUIContext::isA() const { return wb::editor::uiContextClass(); }

AcRxClass* AcRxDynamicLinker::desc()
{
    static AcRxClass cls("AcRxDynamicLinker", AcRxObject::desc());
    return &cls;
}
AcRxClass* AcRxDynamicLinker::isA() const { return AcRxDynamicLinker::desc(); }
