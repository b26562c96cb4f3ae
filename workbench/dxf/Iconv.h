#pragma once
// One iconv conversion, opened once and reused.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wb::dxf {

class Iconv {
public:
    Iconv() = default;
    Iconv(std::string_view from, std::string_view to);
    bool valid() const { return handle_ != nullptr; }
    // The whole input converted, or nullopt when some character cannot be converted.
    std::optional<std::string> convert(std::string_view input) const;
    // Converts what it can; every byte that does not convert becomes `replacement`.
    std::string convertLossy(std::string_view input, std::string_view replacement) const;

private:
    std::shared_ptr<void> handle_;
};

}  // namespace wb::dxf
