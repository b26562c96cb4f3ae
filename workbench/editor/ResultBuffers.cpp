// acutBuildList, acutNewRb, acutRelRb: result-buffer lists. Strings are copied into the list
// and freed with it.
#include <cstdarg>
#include <cstring>

#include "host/acutads.h"
#include "workbench/editor/ResultBufferKinds.h"

using wb::editor::ValueKind;

resbuf* acutNewRb(int rtype)
{
    auto* rb = new resbuf{};
    rb->restype = static_cast<short>(rtype);
    return rb;
}

int acutRelRb(resbuf* list)
{
    while (list) {
        resbuf* next = list->rbnext;
        if (wb::editor::valueKindOf(list->restype) == ValueKind::String)
            delete[] list->resval.rstring;
        delete list;
        list = next;
    }
    return RTNORM;
}

resbuf* acutBuildList(int rtype, ...)
{
    va_list args;
    va_start(args, rtype);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (int type = rtype; type != 0; type = va_arg(args, int)) {
        resbuf* rb = acutNewRb(type);
        switch (wb::editor::valueKindOf(type)) {
        case ValueKind::String: {
            const char* text = va_arg(args, const char*);
            const std::size_t n = text ? std::strlen(text) : 0;
            rb->resval.rstring = new char[n + 1];
            if (n)
                std::memcpy(rb->resval.rstring, text, n);
            rb->resval.rstring[n] = '\0';
            break;
        }
        case ValueKind::Real: rb->resval.rreal = va_arg(args, double); break;
        case ValueKind::Short: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
        case ValueKind::Long: rb->resval.rlong = va_arg(args, Adesk::Int32); break;
        case ValueKind::Point: {
            const double* p = va_arg(args, const double*);
            for (int i = 0; i < 3; ++i)
                rb->resval.rpoint[i] = p ? p[i] : 0.0;
            break;
        }
        case ValueKind::Name: {
            const Adesk::LongPtr* name = va_arg(args, const Adesk::LongPtr*);
            rb->resval.rlname[0] = name ? name[0] : 0;
            rb->resval.rlname[1] = name ? name[1] : 0;
            break;
        }
        case ValueKind::None: break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    va_end(args);
    return head;
}
