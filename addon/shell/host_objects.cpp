#include "shell/host_objects.h"

namespace {

AcRxClass* g_commandStackClass = nullptr;
AcRxClass* g_editorClass = nullptr;

AcRxObject* RegistryEntry(const char* key) {
  AcRxDictionary* registry = acrxSysRegistry();
  return registry != nullptr ? registry->at(key) : nullptr;
}

AcRxClass* ClassByName(const char* name, AcRxClass*& cache) {
  if (cache != nullptr) return cache;
  AcRxObject* classes = RegistryEntry("ClassDictionary");
  if (classes == nullptr || !classes->isKindOf(AcRxDictionary::desc())) return nullptr;
  AcRxObject* found = static_cast<AcRxDictionary*>(classes)->at(name);
  if (found != nullptr && found->isKindOf(AcRxClass::desc())) cache = static_cast<AcRxClass*>(found);
  return cache;
}

template <class Host>
Host* RegistryObject(const char* key, const AcRxClass* expected) {
  AcRxObject* object = RegistryEntry(key);
  if (object == nullptr || expected == nullptr || !object->isKindOf(expected)) return nullptr;
  return static_cast<Host*>(object);
}

// Descriptors of the host classes that the host does not export, found in its class dictionary
// and kept; a look-up that finds nothing is repeated on the next use.
AcRxClass* CommandStackClass() { return ClassByName("AcEdCommandStack", g_commandStackClass); }
AcRxClass* EditorClass() { return ClassByName("AcEditor", g_editorClass); }

}  // namespace

AcRxDynamicLinker* DynamicLinker() {
  return RegistryObject<AcRxDynamicLinker>("DynamicLinker", AcRxDynamicLinker::desc());
}

AcEdCommandStack* CommandStack() {
  return RegistryObject<AcEdCommandStack>("ACAD_REGISTERED_COMMANDS", CommandStackClass());
}

AcEditor* Editor() { return RegistryObject<AcEditor>("AcEditor", EditorClass()); }
