/*
 * Asks for a real number until the answer can be used, and formats reals for the default in a
 * prompt; a caller puts the shown text in the prompt and passes the value itself as the fallback.
 */
#include "workbench/editor/commands/NumberPrompt.h"

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/NumberInput.h"
#include "workbench/editor/RealToString.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {

std::string shownReal(Host& host, double value)
{
    return formatReal(value, host.variables().integer("LUNITS"), host.variables().integer("LUPREC"), 0);
}

std::optional<double> askReal(Host& host, const std::string& prompt, double fallback, NumberRange range)
{
    for (;;) {
        const Reply reply = host.commandLine().ask(prompt);
        if (!reply.isText())
            return std::nullopt;
        // The fallback skips the range check below, so a caller asking for Positive must pass a
        // positive one.
        if (reply.text.empty())
            return fallback;
        const std::optional<double> value = parseReal(reply.text);
        if (!value) {
            host.transcript().write("\nRequires numeric value.");
            continue;
        }
        // With Positive, 0 and -2 are asked again; with Any both are returned.
        if (range == NumberRange::Positive && *value <= 0.0) {
            host.transcript().write("\nValue must be positive and nonzero.");
            continue;
        }
        return value;
    }
}

}  // namespace wb::editor
