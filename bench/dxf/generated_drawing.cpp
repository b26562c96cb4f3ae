#include "generated_drawing.h"

#include <cstdio>

namespace bench {

namespace {
void tag(std::string& out, int code, const char* value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d\r\n", code);
    out += buf;
    out += value;
    out += "\r\n";
}
void tag(std::string& out, int code, double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    tag(out, code, buf);
}
}  // namespace

std::string generatedDrawing(int entities) {
    std::string out;
    out.reserve(static_cast<std::size_t>(entities) * 130 + 4096);
    char handle[16];
    std::snprintf(handle, sizeof handle, "%X", entities + 0x100);
    tag(out, 0, "SECTION");
    tag(out, 2, "HEADER");
    tag(out, 9, "$ACADVER");
    tag(out, 1, "AC1018");
    tag(out, 9, "$DWGCODEPAGE");
    tag(out, 3, "ANSI_1251");
    tag(out, 9, "$HANDSEED");
    tag(out, 5, handle);
    tag(out, 0, "ENDSEC");
    tag(out, 0, "SECTION");
    tag(out, 2, "ENTITIES");
    for (int i = 0; i < entities; ++i) {
        std::snprintf(handle, sizeof handle, "%X", i + 0x100);
        double x = (i % 500) * 10.0, y = (i / 500) * 10.0;
        if (i % 2 == 0) {
            char text[64];
            // "Позиция" (position) in Windows-1251, then the entity number.
            std::snprintf(text, sizeof text, "\xCF\xEE\xE7\xE8\xF6\xE8\xFF %d", i);
            tag(out, 0, "TEXT");
            tag(out, 5, handle);
            tag(out, 330, "1F");
            tag(out, 100, "AcDbEntity");
            tag(out, 8, "0");
            tag(out, 100, "AcDbText");
            tag(out, 10, x);
            tag(out, 20, y);
            tag(out, 30, 0.0);
            tag(out, 40, 2.5);
            tag(out, 1, text);
            tag(out, 100, "AcDbText");
        } else {
            tag(out, 0, "LINE");
            tag(out, 5, handle);
            tag(out, 330, "1F");
            tag(out, 100, "AcDbEntity");
            tag(out, 8, "0");
            tag(out, 100, "AcDbLine");
            tag(out, 10, x);
            tag(out, 20, y);
            tag(out, 30, 0.0);
            tag(out, 11, x + 8.0);
            tag(out, 21, y + 4.0);
            tag(out, 31, 0.0);
        }
    }
    tag(out, 0, "ENDSEC");
    tag(out, 0, "EOF");
    return out;
}

}  // namespace bench
