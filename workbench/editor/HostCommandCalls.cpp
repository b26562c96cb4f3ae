// acedCommand: a host command run at once, from (type, value) pairs ended by 0. Strings, reals,
// integers and points become the answers the command's prompts take, in order; RTNONE is Enter.
#include <charconv>
#include <cstdarg>
#include <deque>
#include <string>

#include "host/acedads.h"
#include "workbench/db/Cp1251.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/ResultBufferKinds.h"

namespace {

std::string number(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

int acedCommand(int rtype, ...)
{
    using wb::editor::ValueKind;
    wb::editor::Host* host = wb::editor::Host::current();
    std::deque<std::string> tokens;
    bool understood = true;
    va_list args;
    va_start(args, rtype);
    for (int type = rtype; type != 0; type = va_arg(args, int)) {
        if (type == RTNONE) {
            tokens.emplace_back();
            continue;
        }
        switch (wb::editor::valueKindOf(type)) {
        case ValueKind::String: {
            const char* text = va_arg(args, const char*);
            tokens.push_back(wb::db::cp1251ToUtf8(text ? text : ""));
            break;
        }
        case ValueKind::Real: tokens.push_back(number(va_arg(args, double))); break;
        case ValueKind::Short: tokens.push_back(std::to_string(va_arg(args, int))); break;
        case ValueKind::Long: tokens.push_back(std::to_string(va_arg(args, Adesk::Int32))); break;
        case ValueKind::Point: {
            const double* p = va_arg(args, const double*);
            std::string point = p ? number(p[0]) + "," + number(p[1]) : "0,0";
            if (p && type == RT3DPOINT)
                point += "," + number(p[2]);
            tokens.push_back(point);
            break;
        }
        case ValueKind::Name:
        case ValueKind::None:
            // Entity names cannot be typed; the list cannot be read further.
            understood = false;
            break;
        }
        if (!understood)
            break;
    }
    va_end(args);
    if (!host || !understood)
        return RTERROR;
    return host->commandLine().runWithArguments(std::move(tokens));
}
