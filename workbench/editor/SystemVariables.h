// System variables with the host's types: integers, reals, strings and points. Drawing-level
// ones live in the current drawing's header variables, the user's settings (SAVETIME) in the
// registry, the others in the host. Names compare
// without regard to case. Every refused value comes back as a message saying why.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/db/HeaderVars.h"

class AcDbDatabase;

namespace wb::editor {

using VarValue = db::HeaderValue;  // int, double, std::string (UTF-8) or AcGePoint3d

enum class VarType { Integer, Real, String, Point };

struct VariableDefinition {
    std::string name;
    VarType type;
    bool inDrawing;
    bool readOnly;
    VarValue initial;  // the host's value, or the drawing's when its header lacks the variable
    int min = 0;       // integers: the allowed range
    int max = 0;
    std::string paperName;  // drawing variable read in paper space instead (UCSORG → PUCSORG)
    bool inRegistry = false;  // a host setting the user keeps from session to session
};

class SystemVariables {
public:
    explicit SystemVariables(std::function<AcDbDatabase*()> drawing);

    const VariableDefinition* find(std::string_view name) const;

    std::optional<VarValue> get(std::string_view name) const;
    int integer(std::string_view name) const;
    double real(std::string_view name) const;
    AcGePoint3d point(std::string_view name) const;

    // Sets a value as the user or a module would: read-only variables, wrong types and values
    // out of range are refused with a message, and nothing changes.
    std::optional<std::string> set(std::string_view name, const VarValue& value);
    // The host's own write, which read-only variables allow (ERRNO, UCSORG after UCS).
    void put(std::string_view name, const VarValue& value);

private:
    std::optional<std::string> check(const VariableDefinition& definition, VarValue& value) const;
    std::string storageName(const VariableDefinition& definition) const;

    std::function<AcDbDatabase*()> m_drawing;
    std::vector<VariableDefinition> m_definitions;
    std::map<std::string, VarValue> m_hostValues;  // by name
};

}  // namespace wb::editor
