// Header variables of a drawing ($TILEMODE, $TEXTSIZE, …), by name without the dollar sign.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "host/gept3d.h"

namespace wb::db {

using HeaderValue = std::variant<int, double, std::string, AcGePoint3d>;

class HeaderVars {
public:
    void set(const std::string& name, HeaderValue value) { m_values[name] = std::move(value); }
    const HeaderValue* find(const std::string& name) const;
    int intOr(const std::string& name, int fallback) const;
    double realOr(const std::string& name, double fallback) const;
    std::string stringOr(const std::string& name, const std::string& fallback) const;
    AcGePoint3d pointOr(const std::string& name, const AcGePoint3d& fallback) const;
    const std::map<std::string, HeaderValue>& all() const { return m_values; }

private:
    std::map<std::string, HeaderValue> m_values;
};

}  // namespace wb::db
