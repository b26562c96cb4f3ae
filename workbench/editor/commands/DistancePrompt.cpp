/*
 * Turns one command line reply into a distance or an angle. Both public functions run the same
 * loop, which differs only in how a number or point is converted and whether the sign is checked.
 * Unusable input is reported and asked again, so a Value answer is ready to use.
 */
#include "workbench/editor/commands/DistancePrompt.h"

#include <cmath>
#include <numbers>

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/NumberInput.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {
namespace {

enum class Measure { Distance, Angle };

// The order of tests matters: a cancelled reply, then Enter, then keywords, then a plain number,
// then a point. Keywords come before the number and point parsers so that an option is not taken
// for a value.
MeasureAnswer ask(Host& host, const AcGePoint3d& base, const std::string& prompt,
                  std::initializer_list<const char*> keywords, Measure measure)
{
    for (;;) {
        const Reply reply = host.commandLine().ask(prompt, Terminator::SpaceOrEnter, base);
        // The default answer has kind Cancel.
        if (!reply.isText())
            return {};
        if (reply.text.empty())
            return {MeasureAnswer::Kind::Enter, 0.0, {}};
        if (keywords.size() > 0)
            if (std::string keyword = matchKeyword(reply.text, keywords); !keyword.empty())
                return {MeasureAnswer::Kind::Keyword, 0.0, std::move(keyword)};
        double value = 0.0;
        if (const std::optional<double> typed = parseReal(reply.text)) {
            // Typed angles become radians: 90 gives pi/2.
            value = measure == Measure::Angle ? *typed * std::numbers::pi / 180.0 : *typed;
        } else if (const std::optional<AcGePoint3d> point = parseTypedPoint(host, reply.text)) {
            const double dx = point->x - base.x, dy = point->y - base.y;
            // With base (0,0), the point (3,4) gives distance 5, or an angle of about 0.927
            // radians.
            value = measure == Measure::Angle ? std::atan2(dy, dx) : std::hypot(dx, dy);
        } else {
            host.transcript().write(measure == Measure::Angle ? "\nRequires valid numeric angle or second point."
                                                              : "\nRequires numeric distance or second point.");
            continue;
        }
        // Written as a negated comparison so that NaN is refused too. Angles skip this test, since
        // zero and negative ones are valid.
        if (measure == Measure::Distance && !(value > 0.0)) {
            host.transcript().write("\nValue must be positive and nonzero.");
            continue;
        }
        return {MeasureAnswer::Kind::Value, value, {}};
    }
}

}  // namespace

MeasureAnswer askDistance(Host& host, const AcGePoint3d& base, const std::string& prompt,
                          std::initializer_list<const char*> keywords)
{
    return ask(host, base, prompt, keywords, Measure::Distance);
}

MeasureAnswer askAngle(Host& host, const AcGePoint3d& base, const std::string& prompt,
                       std::initializer_list<const char*> keywords)
{
    return ask(host, base, prompt, keywords, Measure::Angle);
}

}  // namespace wb::editor
