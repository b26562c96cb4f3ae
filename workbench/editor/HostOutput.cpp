// acutPrintf to the command-line transcript, and acdbRToS in the drawing's units.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/acutads.h"
#include "workbench/db/Cp1251.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/RealToString.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"

int acutPrintf(const char* format, ...)
{
    if (!format)
        return 0;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return length;
    }
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    const std::string utf8 = wb::db::cp1251ToUtf8(std::string_view(text.data(), static_cast<std::size_t>(length)));
    if (wb::editor::Host* host = wb::editor::Host::current()) {
        host->transcript().write(utf8);
    } else {
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fflush(stdout);
    }
    return length;
}

int acdbRToS(ads_real value, int unit, int prec, char* result)
{
    if (!result || unit < -1 || unit == 0 || unit > 5 || prec < -1 || prec > 8)
        return RTERROR;
    wb::editor::Host* host = wb::editor::Host::current();
    int units = 2, precision = 4, dimzin = 8;  // a new metric drawing's
    if (host) {
        units = host->variables().integer("LUNITS");
        precision = host->variables().integer("LUPREC");
        dimzin = host->variables().integer("DIMZIN");
    }
    const std::string text = wb::editor::formatReal(value, unit == -1 ? units : unit, prec == -1 ? precision : prec,
                                                    dimzin);
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(ACDB_RTOS_BUFSIZE - 1));
    std::memcpy(result, text.data(), n);
    result[n] = '\0';
    return RTNORM;
}
