// acedGetVar and acedSetVar: system variables through result buffers. Integers come as 16-bit
// RTSHORT, reals as RTREAL, strings as RTSTR (Windows-1251, held by the host until the next
// acedGetVar), points as RT3DPOINT. Setting converts between integer and real as the host does.
#include <string>

#include "host/acedads.h"
#include "workbench/db/Cp1251.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SystemVariables.h"

namespace {

std::string& heldString()
{
    static std::string held;
    return held;
}

}  // namespace

int acedGetVar(const char* name, resbuf* result)
{
    wb::editor::Host* host = wb::editor::Host::current();
    if (!host || !name || !result)
        return RTERROR;
    const auto value = host->variables().get(name);
    if (!value)
        return RTERROR;
    if (const int* i = std::get_if<int>(&*value)) {
        result->restype = RTSHORT;
        result->resval.rint = static_cast<short>(*i);
    } else if (const double* d = std::get_if<double>(&*value)) {
        result->restype = RTREAL;
        result->resval.rreal = *d;
    } else if (const std::string* s = std::get_if<std::string>(&*value)) {
        heldString() = wb::db::utf8ToCp1251(*s);
        result->restype = RTSTR;
        result->resval.rstring = heldString().data();
    } else {
        const AcGePoint3d& p = std::get<AcGePoint3d>(*value);
        result->restype = RT3DPOINT;
        result->resval.rpoint[0] = p.x;
        result->resval.rpoint[1] = p.y;
        result->resval.rpoint[2] = p.z;
    }
    return RTNORM;
}

int acedSetVar(const char* name, const resbuf* value)
{
    wb::editor::Host* host = wb::editor::Host::current();
    if (!host || !name || !value)
        return RTERROR;
    wb::editor::VarValue v;
    switch (value->restype) {
    case RTSHORT: v = static_cast<int>(value->resval.rint); break;
    case RTLONG: v = static_cast<int>(value->resval.rlong); break;
    case RTREAL:
    case RTANG:
    case RTORINT: v = value->resval.rreal; break;
    case RTSTR: v = wb::db::cp1251ToUtf8(value->resval.rstring ? value->resval.rstring : ""); break;
    case RTPOINT: v = AcGePoint3d(value->resval.rpoint[0], value->resval.rpoint[1], 0.0); break;
    case RT3DPOINT: v = asPnt3d(value->resval.rpoint); break;
    default: return RTERROR;
    }
    return host->variables().set(name, v) ? RTERROR : RTNORM;
}
