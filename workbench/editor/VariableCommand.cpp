/*
 * Converts variable values to text and typed text to values according to the variable's type, and
 * runs the prompt that joins the two. An answer has to pass twice: it must parse as the type, and
 * the variable store must then accept it. Either failure is written to the transcript and the
 * question is put again, while an empty or non-text reply ends the command with the value
 * unchanged.
 */
#include "workbench/editor/VariableCommand.h"

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/NumberInput.h"
#include "workbench/editor/PointInput.h"
#include "workbench/editor/RealToString.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {

std::string showVariable(const VarValue& value, int units, int precision)
{
    if (const int* i = std::get_if<int>(&value))
        return std::to_string(*i);
    if (const double* d = std::get_if<double>(&value))
        return formatReal(*d, units, precision, 0);
    // The quotes keep an empty string visible in the prompt.
    if (const std::string* s = std::get_if<std::string>(&value))
        return "\"" + *s + "\"";
    // The point is the only alternative left; std::get would throw on another one.
    const AcGePoint3d& p = std::get<AcGePoint3d>(value);
    return formatReal(p.x, units, precision, 0) + "," + formatReal(p.y, units, precision, 0) + "," +
           formatReal(p.z, units, precision, 0);
}

std::optional<VarValue> parseVariable(VarType type, const std::string& text)
{
    switch (type) {
    case VarType::Integer:
        if (const auto i = parseInteger(text))
            return *i;
        return std::nullopt;
    case VarType::Real:
        if (const auto d = parseReal(text))
            return *d;
        return std::nullopt;
    // Any text is a valid string, so this case never asks again for a parse failure.
    case VarType::String: return text;
    case VarType::Point:
        if (const auto p = parsePoint(text, AcGePoint3d::kOrigin))
            return *p;
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

const char* notAValue(VarType type)
{
    switch (type) {
    case VarType::Integer: return "Requires an integer value.";
    case VarType::Real: return "Requires numeric value.";
    case VarType::Point: return "Invalid point.";
    case VarType::String: break;
    }
    return "Invalid value.";
}

}  // namespace

void runVariableCommand(Host& host, const std::string& name)
{
    SystemVariables& variables = host.variables();
    const VariableDefinition* definition = variables.find(name);
    // An unknown name ends silently. Past this check the value can be fetched and dereferenced
    // below.
    if (!definition)
        return;
    const int units = variables.integer("LUNITS");
    const int precision = variables.integer("LUPREC");
    // Formatted once, before the loop: the value cannot go stale, since the first accepted change
    // ends the command.
    const std::string shown = showVariable(*variables.get(name), units, precision);
    if (definition->readOnly) {
        host.transcript().write("\n" + definition->name + " = " + shown + " (read only)");
        return;
    }
    // A string value may contain spaces, so a space must not end its answer.
    const Terminator terminator =
        definition->type == VarType::String ? Terminator::EnterOnly : Terminator::SpaceOrEnter;
    for (;;) {
        const Reply reply = host.commandLine().ask("\nEnter new value for " + definition->name + " <" + shown + ">: ",
                                                   terminator);
        if (!reply.isText() || reply.text.empty())
            return;
        const std::optional<VarValue> value = parseVariable(definition->type, reply.text);
        if (!value) {
            host.transcript().write(std::string("\n") + notAValue(definition->type));
            continue;
        }
        // The result is the reason for a refusal; nothing means the value was taken.
        const std::optional<std::string> refused = variables.set(definition->name, *value);
        if (!refused)
            return;
        host.transcript().write("\n" + *refused);
    }
}

}  // namespace wb::editor
