// libFuzzer target: any bytes are either refused as a shape font with one message, or read as
// one whose every shape draws, without a crash or a hang, to points that are numbers.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workbench/render/ShapeProgram.h"
#include "workbench/render/ShxFile.h"

using namespace wb::render;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = parseShx(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto* refusal = std::get_if<std::string>(&parsed)) {
        if (refusal->empty() || refusal->find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const ShxFile& font = std::get<ShxFile>(parsed);
    for (unsigned byte = 0; byte < 256; ++byte) font.isLeadByte(static_cast<std::uint8_t>(byte));
    for (const auto& [number, definition] : font.shapes) {
        auto drawing = drawShape(font, number);
        if (!drawing) std::abort();
        for (const Stroke& stroke : drawing->strokes)
            for (const QPointF& p : stroke)
                if (std::isnan(p.x()) || std::isnan(p.y())) std::abort();
        if (std::isnan(drawing->end.x()) || std::isnan(drawing->end.y())) std::abort();
    }
    return 0;
}
