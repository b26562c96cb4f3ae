#include "workbench/db/HeaderVars.h"

namespace wb::db {

const HeaderValue* HeaderVars::find(const std::string& name) const
{
    const auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}

int HeaderVars::intOr(const std::string& name, int fallback) const
{
    const HeaderValue* v = find(name);
    if (const int* i = v ? std::get_if<int>(v) : nullptr)
        return *i;
    if (const double* d = v ? std::get_if<double>(v) : nullptr)
        return static_cast<int>(*d);
    return fallback;
}

double HeaderVars::realOr(const std::string& name, double fallback) const
{
    const HeaderValue* v = find(name);
    if (const double* d = v ? std::get_if<double>(v) : nullptr)
        return *d;
    if (const int* i = v ? std::get_if<int>(v) : nullptr)
        return *i;
    return fallback;
}

std::string HeaderVars::stringOr(const std::string& name, const std::string& fallback) const
{
    const HeaderValue* v = find(name);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : fallback;
}

AcGePoint3d HeaderVars::pointOr(const std::string& name, const AcGePoint3d& fallback) const
{
    const HeaderValue* v = find(name);
    const AcGePoint3d* p = v ? std::get_if<AcGePoint3d>(v) : nullptr;
    return p ? *p : fallback;
}

}  // namespace wb::db
