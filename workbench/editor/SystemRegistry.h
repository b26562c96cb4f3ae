// The system registry modules reach the host's objects through: "DynamicLinker",
// "ACAD_REGISTERED_COMMANDS" (the command stack), "AcEditor", and "ClassDictionary", the
// descriptors of the host's classes by name (the editor's classes, which the host does not
// export, and the database classes).
#pragma once
#include <map>
#include <string>

#include "host/rxobject.h"

namespace wb::editor {

class Host;

class ClassDictionary : public AcRxDictionary {
public:
    ClassDictionary();
    AcRxObject* at(const char* key) const override;

private:
    std::map<std::string, AcRxClass*> m_classes;
};

class SystemRegistry : public AcRxDictionary {
public:
    explicit SystemRegistry(Host& host) : m_host(host) {}
    AcRxObject* at(const char* key) const override;

private:
    Host& m_host;
    ClassDictionary m_classes;
};

}  // namespace wb::editor
