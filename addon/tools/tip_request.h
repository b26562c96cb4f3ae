#pragma once
// Answering the toolbar's tooltip text requests: which tool is asked about, and its text written
// into the request's buffer, in the ANSI form or in the wide form.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

// Characters the request's buffer holds, the terminating zero included.
inline constexpr std::size_t TIP_TEXT_CAPACITY = 80;

// The tool a request names: a command id, or the window of a control (when `idIsWindow` is set),
// whose control id then stands for it.
struct TipTool {
  std::uintptr_t idFrom = 0;
  bool idIsWindow = false;
};

// The control id of a window, as the windowing layer knows it; 0 for a window without one.
using ControlIdOfWindow = std::function<int(void* window)>;

// The command id the request asks about; 0 when it names no command (ids run from 0 to 0xFFFF).
int RequestedToolId(const TipTool& tool, const ControlIdOfWindow& controlIdOf);

// `text` (Windows-1251) cut to the buffer and terminated; the wide form converted from the code page.
void WriteTipText(std::string_view text, char (&buffer)[TIP_TEXT_CAPACITY]);
void WriteTipText(std::string_view text, char16_t (&buffer)[TIP_TEXT_CAPACITY]);

// The whole answer: the toolbar's tooltip for the requested tool, the empty text for any other.
// Every request is answered; the answer always counts as handled, with result 0.
void AnswerTipRequest(const TipTool& tool, const ControlIdOfWindow& controlIdOf,
                      char (&buffer)[TIP_TEXT_CAPACITY]);
void AnswerTipRequest(const TipTool& tool, const ControlIdOfWindow& controlIdOf,
                      char16_t (&buffer)[TIP_TEXT_CAPACITY]);
