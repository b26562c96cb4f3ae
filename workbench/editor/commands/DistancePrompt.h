// Prompts for a distance or an angle the host family's way: typed as a number, or shown by a
// point (its distance from the base point, the direction from the base point to it), or one of
// the command's option keywords. Angles are typed in degrees counter-clockwise.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "host/gept3d.h"

namespace wb::editor {

class Host;

struct MeasureAnswer {
    enum class Kind { Value, Keyword, Enter, Cancel };
    Kind kind = Kind::Cancel;
    double value = 0.0;   // a distance in drawing units, or an angle in radians
    std::string keyword;  // as spelled in the list, for Keyword
};

// A distance from `base` (UCS); zero and negative ones are refused and asked again.
MeasureAnswer askDistance(Host& host, const AcGePoint3d& base, const std::string& prompt,
                          std::initializer_list<const char*> keywords = {});
// An angle at `base` (UCS).
MeasureAnswer askAngle(Host& host, const AcGePoint3d& base, const std::string& prompt,
                       std::initializer_list<const char*> keywords = {});

}  // namespace wb::editor
