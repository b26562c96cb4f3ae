#include "tools/help_command.h"

std::string HelpFileMissingMessage(std::string_view fileName) {
  std::string message("\nНе найден файл "_cp1251);
  message += fileName;
  message += ".\n";
  return message;
}

void OpenHelpFile(const FindOnSearchPath& find, const OpenDocument& open, const PrintOnCommandLine& print) {
  if (const std::optional<std::string> path = find(HELP_FILE_NAME)) {
    open(*path);
  } else {
    print(HelpFileMissingMessage(HELP_FILE_NAME));
  }
}
