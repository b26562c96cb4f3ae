#include "workbench/editor/SystemVariables.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/SymbolName.h"
#include "workbench/platform/ProcessRegistry.h"

namespace wb::editor {
namespace {

constexpr const char* SETTINGS_KEY = "HKEY_CURRENT_USER\\SOFTWARE\\Zendry";

std::vector<VariableDefinition> hostVariables()
{
    const AcGePoint3d origin = AcGePoint3d::kOrigin;
    return {
        {"APERTURE", VarType::Integer, false, false, 10, 1, 50, {}},
        {"CLAYER", VarType::String, true, false, std::string("0"), 0, 0, {}},
        {"CMDECHO", VarType::Integer, false, false, 1, 0, 1, {}},
        {"DIMZIN", VarType::Integer, true, false, 8, 0, 15, {}},
        {"ERRNO", VarType::Integer, false, false, 0, -32768, 32767, {}},
        {"FILLETRAD", VarType::Real, false, false, 0.0, 0, 0, {}},
        {"LASTPOINT", VarType::Point, false, false, origin, 0, 0, {}},
        {"LUNITS", VarType::Integer, true, false, 2, 1, 5, {}},
        {"LUPREC", VarType::Integer, true, false, 4, 0, 8, {}},
        // Running object snaps: endpoints, centres and intersections, as a new user finds them.
        {"OSMODE", VarType::Integer, false, false, 37, 0, 32767, {}},
        {"OFFSETDIST", VarType::Real, false, false, -1.0, 0, 0, {}},
        {"OFFSETERASE", VarType::Integer, false, false, 0, 0, 1, {}},
        {"ORTHOMODE", VarType::Integer, true, false, 0, 0, 1, {}},
        {"PICKBOX", VarType::Integer, false, false, 3, 0, 50, {}},
        {"PLINEWID", VarType::Real, false, false, 0.0, 0, 0, {}},
        // Minutes between automatic saves of a changed drawing; 0 turns them off.
        {"SAVETIME", VarType::Integer, false, false, 10, 0, 600, {}, true},
        {"TEXTSIZE", VarType::Real, true, false, 2.5, 0, 0, {}},
        {"TEXTSTYLE", VarType::String, true, false, std::string("Standard"), 0, 0, {}},
        {"TILEMODE", VarType::Integer, true, false, 1, 0, 1, {}},
        {"UCSORG", VarType::Point, true, true, origin, 0, 0, "PUCSORG"},
    };
}

bool hasType(const VarValue& value, VarType type)
{
    switch (type) {
    case VarType::Integer: return std::holds_alternative<int>(value);
    case VarType::Real: return std::holds_alternative<double>(value);
    case VarType::String: return std::holds_alternative<std::string>(value);
    case VarType::Point: return std::holds_alternative<AcGePoint3d>(value);
    }
    return false;
}

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool sameAsciiIgnoringCase(const std::string& a, const std::string& b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

SystemVariables::SystemVariables(std::function<AcDbDatabase*()> drawing)
    : m_drawing(std::move(drawing)), m_definitions(hostVariables())
{
    for (const VariableDefinition& definition : m_definitions)
        if (!definition.inDrawing)
            m_hostValues[definition.name] = definition.initial;
}

const VariableDefinition* SystemVariables::find(std::string_view name) const
{
    // The window reads a few variables at every key typed: names in ASCII, as all of ours are,
    // are compared without making strings of each definition's name.
    const std::string wanted(name);
    const bool asciiWanted = isAscii(wanted);
    for (const VariableDefinition& definition : m_definitions) {
        const bool same = asciiWanted && isAscii(definition.name) ? sameAsciiIgnoringCase(definition.name, wanted)
                                                                  : db::sameSymbolName(definition.name, wanted);
        if (same)
            return &definition;
    }
    return nullptr;
}

std::string SystemVariables::storageName(const VariableDefinition& definition) const
{
    if (definition.paperName.empty())
        return definition.name;
    return integer("TILEMODE") == 0 ? definition.paperName : definition.name;
}

std::optional<VarValue> SystemVariables::get(std::string_view name) const
{
    const VariableDefinition* definition = find(name);
    if (!definition)
        return std::nullopt;
    if (definition->inRegistry) {
        const auto stored = platform::processRegistry().value(SETTINGS_KEY, definition->name);
        const std::uint32_t* n = stored ? std::get_if<std::uint32_t>(&*stored) : nullptr;
        const int value = n ? static_cast<int>(*n) : std::get<int>(definition->initial);
        return n && value >= definition->min && value <= definition->max ? VarValue(value) : definition->initial;
    }
    if (!definition->inDrawing)
        return m_hostValues.at(definition->name);
    const AcDbDatabase* drawing = m_drawing();
    const VarValue* stored = drawing ? wb::db::impl(*drawing).header().find(storageName(*definition)) : nullptr;
    if (!stored)
        return definition->initial;
    // A reader may have stored an integer for a real or the other way round.
    if (definition->type == VarType::Real && std::holds_alternative<int>(*stored))
        return static_cast<double>(std::get<int>(*stored));
    if (definition->type == VarType::Integer && std::holds_alternative<double>(*stored))
        return static_cast<int>(std::lround(std::get<double>(*stored)));
    return hasType(*stored, definition->type) ? *stored : definition->initial;
}

int SystemVariables::integer(std::string_view name) const
{
    const auto v = get(name);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : 0;
}

double SystemVariables::real(std::string_view name) const
{
    const auto v = get(name);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : 0.0;
}

AcGePoint3d SystemVariables::point(std::string_view name) const
{
    const auto v = get(name);
    return v && std::holds_alternative<AcGePoint3d>(*v) ? std::get<AcGePoint3d>(*v) : AcGePoint3d::kOrigin;
}

std::optional<std::string> SystemVariables::check(const VariableDefinition& definition, VarValue& value) const
{
    // Numbers convert between integer and real the way the host's setter accepts them.
    if (definition.type == VarType::Integer && std::holds_alternative<double>(value)) {
        const double d = std::get<double>(value);
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 32767.0)
            return "Requires an integer value.";
        value = static_cast<int>(d);
    }
    if (definition.type == VarType::Real && std::holds_alternative<int>(value))
        value = static_cast<double>(std::get<int>(value));
    if (!hasType(value, definition.type))
        return "Wrong type of value for " + definition.name + ".";

    switch (definition.type) {
    case VarType::Integer: {
        const int i = std::get<int>(value);
        if (i < definition.min || i > definition.max)
            return "Requires an integer between " + std::to_string(definition.min) + " and " +
                   std::to_string(definition.max) + ".";
        break;
    }
    case VarType::Real:
        if (!std::isfinite(std::get<double>(value)) || std::get<double>(value) <= 0.0)
            return "Value must be positive and nonzero.";
        break;
    case VarType::String: {
        auto& name = std::get<std::string>(value);
        AcDbDatabase* drawing = m_drawing();
        if (definition.name == "TEXTSTYLE") {
            const AcDbObjectId style =
                drawing ? wb::db::impl(*drawing).findRecord(wb::db::impl(*drawing).textStyleTable(), name) : AcDbObjectId::kNull;
            if (style.isNull())
                return "Cannot find text style \"" + name + "\".";
            name = db::Access::name(*static_cast<const AcDbSymbolTableRecord*>(wb::db::impl(*drawing).peek(style)));
        }
        if (definition.name == "CLAYER") {
            const auto& layers = drawing ? wb::db::impl(*drawing).layers().all() : std::map<std::string, db::LayerState>{};
            const auto known = std::find_if(layers.begin(), layers.end(),
                                            [&](const auto& layer) { return db::sameSymbolName(layer.first, name); });
            if (known == layers.end() && !db::sameSymbolName(name, "0"))
                return "Cannot find layer \"" + name + "\".";
            if (known != layers.end() && known->second.frozen)
                return "Cannot set current layer to a frozen layer.";
            if (known != layers.end())
                name = known->first;
        }
        break;
    }
    case VarType::Point: {
        const AcGePoint3d& p = std::get<AcGePoint3d>(value);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return "Requires a point.";
        break;
    }
    }
    return std::nullopt;
}

std::optional<std::string> SystemVariables::set(std::string_view name, const VarValue& value)
{
    const VariableDefinition* definition = find(name);
    if (!definition)
        return "Unknown variable name.";
    if (definition->readOnly)
        return definition->name + " is read only.";
    VarValue checked = value;
    if (auto refused = check(*definition, checked))
        return refused;
    put(definition->name, checked);
    return std::nullopt;
}

void SystemVariables::put(std::string_view name, const VarValue& value)
{
    const VariableDefinition* definition = find(name);
    if (!definition)
        return;
    if (definition->inRegistry) {
        // A registry that cannot be written is said on the command line by the registry itself.
        if (const int* n = std::get_if<int>(&value))
            platform::processRegistry().setDword(SETTINGS_KEY, definition->name, static_cast<std::uint32_t>(*n));
        return;
    }
    if (!definition->inDrawing) {
        m_hostValues[definition->name] = value;
        return;
    }
    if (AcDbDatabase* drawing = m_drawing()) {
        // Within a command the change is part of its undo step.
        wb::db::impl(*drawing).undo().recordHeader(wb::db::impl(*drawing).header());
        wb::db::impl(*drawing).header().set(storageName(*definition), value);
        wb::db::impl(*drawing).touch();
    }
}

}  // namespace wb::editor
