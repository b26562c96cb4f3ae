#include "workbench/dxf/Tag.h"

#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

std::size_t TagView::valueEnd(TagIndex i) const {
    std::size_t vs = valueStart(i);
    std::size_t e = end(i);
    if (format_ == Format::Ascii) {
        if (e > vs && bytes_[e - 1] == '\n') --e;
        if (e > vs && bytes_[e - 1] == '\r') --e;
        return e;
    }
    if (valueTypeOf(code(i)) == ValueType::String && e > vs) return e - 1;  // the NUL
    return e;
}

bool TagView::is(TagIndex i, int wanted, std::string_view text) const {
    return code(i) == wanted && trimmed(value(i)) == text;
}

}  // namespace wb::dxf
