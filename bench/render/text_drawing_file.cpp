#include "text_drawing_file.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr int kColumns = 125;
constexpr double kColumnPitch = 20.0;
constexpr double kRowPitch = 5.0;
constexpr double kHeight = 2.5;

}  // namespace

bool writeTextDrawing(const std::string& path, int texts)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1251\n"
           "9\n$INSUNITS\n70\n4\n9\n$LIMMIN\n10\n0.0\n20\n0.0\n9\n$LIMMAX\n10\n420.0\n20\n297.0\n"
           "9\n$PLIMMIN\n10\n0.0\n20\n0.0\n9\n$PLIMMAX\n10\n420.0\n20\n297.0\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n";
    // Windows-1251 bytes, as an AC1015 drawing with this code page keeps them.
    const char* const words[] = {"\xCF\xEE\xE7.", "Pos.", "\xD0\xE0\xE7\xEC\xE5\xF0", "Size"};
    char line[128];
    for (int i = 0; i < texts; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        std::snprintf(line, sizeof line, "0\nTEXT\n5\n%X\n8\n0\n10\n%.1f\n20\n%.1f\n30\n0.0\n40\n%.1f\n1\n%s%d %%%%c%d\n",
                      0x100 + i, column * kColumnPitch, -row * kRowPitch, kHeight, words[i % 4], i, i % 100);
        out << line;
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return static_cast<bool>(out.flush());
}
