#include "workbench/editor/ResultBufferKinds.h"

#include "host/adsdef.h"

namespace wb::editor {
namespace {

bool within(int code, int first, int last) { return code >= first && code <= last; }

}  // namespace

ValueKind valueKindOf(int restype)
{
    switch (restype) {
    case RTSTR:
    case RTDXF0: return ValueKind::String;
    case RTREAL:
    case RTANG:
    case RTORINT: return ValueKind::Real;
    case RTSHORT: return ValueKind::Short;
    case RTLONG: return ValueKind::Long;
    case RTPOINT:
    case RT3DPOINT: return ValueKind::Point;
    case RTENAME:
    case RTPICKS: return ValueKind::Name;
    case RTNONE:
    case RTLB:
    case RTLE:
    case RTNIL:
    case RTT:
    case RTVOID: return ValueKind::None;
    default: break;
    }
    // DXF group codes.
    if (restype == -4 || within(restype, 0, 9) || within(restype, 100, 102) || within(restype, 300, 309) ||
        within(restype, 410, 419) || within(restype, 430, 439) || within(restype, 470, 479) || restype == 999 ||
        within(restype, 1000, 1009))
        return ValueKind::String;
    if (within(restype, 10, 17) || within(restype, 1010, 1013))
        return ValueKind::Point;
    if (within(restype, 38, 59) || within(restype, 140, 149) || within(restype, 460, 469) ||
        within(restype, 1014, 1059))
        return ValueKind::Real;
    if (within(restype, 60, 79) || within(restype, 170, 179) || within(restype, 270, 289) ||
        within(restype, 370, 389) || within(restype, 400, 409) || restype == 1070)
        return ValueKind::Short;
    if (within(restype, 90, 99) || restype == 1071)
        return ValueKind::Long;
    if (restype == -1 || restype == -2 || within(restype, 330, 369))
        return ValueKind::Name;
    return ValueKind::None;
}

}  // namespace wb::editor
