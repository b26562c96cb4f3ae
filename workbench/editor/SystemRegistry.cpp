#include "workbench/editor/SystemRegistry.h"

#include <cstring>

#include "workbench/db/Classes.h"
#include "workbench/editor/CommandStack.h"
#include "workbench/editor/EditorClasses.h"
#include "workbench/editor/EditorReactors.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/ModuleLoader.h"

namespace wb::editor {

ClassDictionary::ClassDictionary()
{
    for (const auto* classes : {&db::databaseClasses(), &editorClasses()})
        for (AcRxClass* cls : *classes)
            m_classes.emplace(cls->name(), cls);
}

AcRxObject* ClassDictionary::at(const char* key) const
{
    const auto it = key ? m_classes.find(key) : m_classes.end();
    return it == m_classes.end() ? nullptr : it->second;
}

AcRxObject* SystemRegistry::at(const char* key) const
{
    if (!key)
        return nullptr;
    if (std::strcmp(key, "DynamicLinker") == 0)
        return &m_host.dynamicLinker();
    if (std::strcmp(key, "ACAD_REGISTERED_COMMANDS") == 0)
        return &m_host.commandStack();
    if (std::strcmp(key, "AcEditor") == 0)
        return &m_host.reactors();
    if (std::strcmp(key, "ClassDictionary") == 0)
        return const_cast<ClassDictionary*>(&m_classes);
    return nullptr;
}

}  // namespace wb::editor

AcRxDictionary* acrxSysRegistry()
{
    wb::editor::Host* host = wb::editor::Host::current();
    return host ? &host->systemRegistry() : nullptr;
}
