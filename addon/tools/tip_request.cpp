#include "tools/tip_request.h"

#include <algorithm>

#include "tools/cp1251.h"
#include "tools/toolbar_tips.h"

namespace {

constexpr std::uintptr_t LAST_COMMAND_ID = 0xFFFF;

template <typename Char, typename Convert>
void CopyCut(std::string_view text, Char (&buffer)[TIP_TEXT_CAPACITY], Convert convert) {
  const std::size_t length = std::min(text.size(), TIP_TEXT_CAPACITY - 1);
  for (std::size_t i = 0; i < length; ++i) buffer[i] = convert(static_cast<unsigned char>(text[i]));
  buffer[length] = Char{};
}

}  // namespace

int RequestedToolId(const TipTool& tool, const ControlIdOfWindow& controlIdOf) {
  if (tool.idIsWindow) return controlIdOf(reinterpret_cast<void*>(tool.idFrom));
  return tool.idFrom <= LAST_COMMAND_ID ? static_cast<int>(tool.idFrom) : 0;
}

void WriteTipText(std::string_view text, char (&buffer)[TIP_TEXT_CAPACITY]) {
  CopyCut(text, buffer, [](unsigned char byte) { return static_cast<char>(byte); });
}

void WriteTipText(std::string_view text, char16_t (&buffer)[TIP_TEXT_CAPACITY]) {
  CopyCut(text, buffer, Cp1251ToUnicode);
}

void AnswerTipRequest(const TipTool& tool, const ControlIdOfWindow& controlIdOf,
                      char (&buffer)[TIP_TEXT_CAPACITY]) {
  WriteTipText(ToolbarTipText(RequestedToolId(tool, controlIdOf)), buffer);
}

void AnswerTipRequest(const TipTool& tool, const ControlIdOfWindow& controlIdOf,
                      char16_t (&buffer)[TIP_TEXT_CAPACITY]) {
  WriteTipText(ToolbarTipText(RequestedToolId(tool, controlIdOf)), buffer);
}
