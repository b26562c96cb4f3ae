#include "workbench/editor/Transcript.h"

#include <cstdio>

namespace wb::editor {

void Transcript::output(std::string_view text)
{
    if (text.empty())
        return;
    if (m_sink) {
        m_sink(text);
    } else {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    m_atLineStart = text.back() == '\n';
    m_empty = false;
}

void Transcript::runBefore()
{
    if (!m_before)
        return;
    const std::function<void()> once = std::move(m_before);
    m_before = nullptr;
    once();
}

void Transcript::write(std::string_view utf8)
{
    runBefore();
    // The very first line and the line after a block are already fresh: the line break a
    // message begins with would only leave an empty line there.
    if ((m_empty || m_afterBlock) && !utf8.empty() && utf8.front() == '\n')
        utf8.remove_prefix(1);
    if (!utf8.empty())
        m_afterBlock = false;
    output(utf8);
}

void Transcript::block(std::string_view utf8Lines)
{
    runBefore();
    if (!m_atLineStart)
        output("\n");
    output(utf8Lines);
    if (!m_atLineStart)
        output("\n");
    m_afterBlock = true;
    m_interrupted = true;
}

void Transcript::finish()
{
    runBefore();
    if (!m_atLineStart)
        output("\n");
}

bool Transcript::takeInterrupted()
{
    // What waits to be said interrupts the prompt as well.
    runBefore();
    const bool was = m_interrupted;
    m_interrupted = false;
    return was;
}

}  // namespace wb::editor
