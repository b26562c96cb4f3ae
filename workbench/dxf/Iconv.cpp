#include "workbench/dxf/Iconv.h"

#include <iconv.h>

#include <cerrno>

namespace wb::dxf {

namespace {
iconv_t raw(const std::shared_ptr<void>& h) { return static_cast<iconv_t>(h.get()); }
}  // namespace

Iconv::Iconv(std::string_view from, std::string_view to) {
    iconv_t h = iconv_open(std::string(to).c_str(), std::string(from).c_str());
    if (h != reinterpret_cast<iconv_t>(-1))
        handle_ = std::shared_ptr<void>(h, [](void* p) { iconv_close(static_cast<iconv_t>(p)); });
}

namespace {

// Runs iconv over input; on a byte it cannot convert calls onBad (which may append to out) and
// skips that byte, or stops when onBad returns false.
template <typename OnBad>
bool run(iconv_t h, std::string_view input, std::string& out, OnBad onBad) {
    iconv(h, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* o = buffer;
        std::size_t oLeft = sizeof buffer;
        std::size_t r = iconv(h, &in, &inLeft, &o, &oLeft);
        out.append(buffer, static_cast<std::size_t>(o - buffer));
        if (r != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        if (!onBad(out)) return false;
        ++in;
        --inLeft;
        iconv(h, nullptr, nullptr, nullptr, nullptr);
    }
    char* o = buffer;
    std::size_t oLeft = sizeof buffer;
    iconv(h, nullptr, nullptr, &o, &oLeft);
    out.append(buffer, static_cast<std::size_t>(o - buffer));
    return true;
}

}  // namespace

std::optional<std::string> Iconv::convert(std::string_view input) const {
    if (!handle_) return std::nullopt;
    std::string out;
    if (!run(raw(handle_), input, out, [](std::string&) { return false; })) return std::nullopt;
    return out;
}

std::string Iconv::convertLossy(std::string_view input, std::string_view replacement) const {
    std::string out;
    if (!handle_) return out;
    run(raw(handle_), input, out, [&](std::string& o) {
        o.append(replacement);
        return true;
    });
    return out;
}

}  // namespace wb::dxf
