#include "styled_drawing.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

namespace bench {

namespace {

void tag(std::string& out, int code, const char* value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d\n", code);
    out += buf;
    out += value;
    out += '\n';
}

void tag(std::string& out, int code, double value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    tag(out, code, buf);
}

void linetype(std::string& out, const char* name, std::initializer_list<double> elements)
{
    double length = 0.0;
    for (double e : elements)
        length += e < 0 ? -e : e;
    tag(out, 0, "LTYPE");
    tag(out, 2, name);
    tag(out, 70, "0");
    tag(out, 3, name);
    tag(out, 72, "65");
    tag(out, 73, std::to_string(elements.size()).c_str());
    tag(out, 40, length);
    for (double e : elements)
        tag(out, 49, e);
}

void layer(std::string& out, const char* name, const char* colour, const char* linetype)
{
    tag(out, 0, "LAYER");
    tag(out, 2, name);
    tag(out, 70, "0");
    tag(out, 62, colour);
    tag(out, 6, linetype);
}

void square(std::string& out, double x, double y, double side)
{
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}}) {
        tag(out, 10, x + dx);
        tag(out, 20, y + dy);
    }
}

void hatch(std::string& out, double x, double y, bool solid)
{
    tag(out, 0, "HATCH");
    tag(out, 8, "HATCHES");
    tag(out, 10, 0.0);
    tag(out, 20, 0.0);
    tag(out, 30, 0.0);
    tag(out, 210, 0.0);
    tag(out, 220, 0.0);
    tag(out, 230, 1.0);
    tag(out, 2, solid ? "SOLID" : "CROSS");
    tag(out, 70, solid ? "1" : "0");
    tag(out, 71, "0");
    tag(out, 91, "2");
    for (const auto& [offset, side, flags] : {std::tuple{0.0, 8.0, "3"}, {2.5, 3.0, "2"}}) {
        tag(out, 92, flags);
        tag(out, 72, "0");
        tag(out, 73, "1");
        tag(out, 93, "4");
        square(out, x + offset, y + offset, side);
        tag(out, 97, "0");
    }
    tag(out, 75, "0");
    tag(out, 76, "1");
    if (!solid) {
        tag(out, 52, 0.0);
        tag(out, 41, 1.0);
        tag(out, 77, "0");
        tag(out, 78, "2");
        tag(out, 53, 45.0);
        tag(out, 43, 0.0);
        tag(out, 44, 0.0);
        tag(out, 45, -0.7071);
        tag(out, 46, 0.7071);
        tag(out, 79, "0");
        tag(out, 53, 135.0);
        tag(out, 43, 0.0);
        tag(out, 44, 0.0);
        tag(out, 45, -0.7071);
        tag(out, 46, -0.7071);
        tag(out, 79, "2");
        tag(out, 49, 0.5);
        tag(out, 49, -0.25);
    }
    tag(out, 98, "0");
}

}  // namespace

std::string styledDrawing(int entities)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(entities) * 160 + 4096);
    tag(out, 0, "SECTION");
    tag(out, 2, "HEADER");
    tag(out, 9, "$LTSCALE");
    tag(out, 40, 1.0);
    tag(out, 0, "ENDSEC");
    tag(out, 0, "SECTION");
    tag(out, 2, "TABLES");
    tag(out, 0, "TABLE");
    tag(out, 2, "LTYPE");
    tag(out, 70, "3");
    linetype(out, "CONTINUOUS", {});
    linetype(out, "DASHED", {1.2, -0.6});
    linetype(out, "DASHDOT", {1.2, -0.4, 0.0, -0.4});
    tag(out, 0, "ENDTAB");
    tag(out, 0, "TABLE");
    tag(out, 2, "LAYER");
    tag(out, 70, "4");
    layer(out, "0", "7", "CONTINUOUS");
    layer(out, "HIDDEN", "1", "DASHED");
    layer(out, "CENTRE", "3", "DASHDOT");
    layer(out, "HATCHES", "5", "CONTINUOUS");
    tag(out, 0, "ENDTAB");
    tag(out, 0, "ENDSEC");
    tag(out, 0, "SECTION");
    tag(out, 2, "ENTITIES");
    for (int i = 0; i < entities; ++i) {
        const double x = (i % 500) * 10.0, y = (i / 500) * 10.0;
        if (i % 20 == 0) {
            hatch(out, x, y, (i / 20) % 2 == 0);
        } else if (i % 3 == 0) {
            tag(out, 0, "LWPOLYLINE");
            tag(out, 8, "CENTRE");
            tag(out, 90, "4");
            tag(out, 70, "1");
            square(out, x + 1.0, y + 1.0, 7.0);
        } else {
            tag(out, 0, "LINE");
            tag(out, 8, i % 3 == 1 ? "HIDDEN" : "0");
            if (i % 3 == 2) {
                tag(out, 62, std::to_string(10 + (i % 240)).c_str());
                tag(out, 6, "DASHDOT");
            }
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
