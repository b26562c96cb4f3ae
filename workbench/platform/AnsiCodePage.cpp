#include "workbench/platform/AnsiCodePage.h"

#include <iconv.h>

namespace wb::platform {
namespace {

constexpr char kAnsi[] = "WINDOWS-1251";
constexpr char kUtf8[] = "UTF-8";

// How many bytes at `p` iconv refused as one: a whole well-formed UTF-8 character (one the code
// page lacks), or a single stray byte.
std::size_t refusedLength(const char* p, std::size_t left)
{
    const auto lead = static_cast<unsigned char>(p[0]);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 1;
    if (length > left)
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

// Converts with iconv; each input sequence it refuses is skipped and written as '?'. Either way
// one input byte gives at most three output bytes, so the buffer never runs short.
std::string convert(const char* to, const char* from, std::string_view text, bool fromUtf8)
{
    iconv_t cd = iconv_open(to, from);
    // glibc always carries the code page; only a C library without its conversion modules lacks it.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    std::string out;
    out.resize(text.size() * 4 + 4);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<std::size_t>(-1))
            break;
        const std::size_t skip = fromUtf8 ? refusedLength(in, inLeft) : 1;
        in += skip;
        inLeft -= skip;
        *dst++ = '?';
        --outLeft;
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string utf8FromAnsi(std::string_view ansi)
{
    return convert(kUtf8, kAnsi, ansi, false);
}

std::string ansiFromUtf8(std::string_view utf8)
{
    return convert(kAnsi, kUtf8, utf8, true);
}

}  // namespace wb::platform
