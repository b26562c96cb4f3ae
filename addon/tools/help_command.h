#pragma once
// The help button: the help file is looked for along the host's search path and handed to the
// desktop's viewer; when it is not there, the command line says so.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tools/cp1251_literal.h"

inline constexpr std::string_view HELP_FILE_NAME = "Zendry.chm";

// "\nНе найден файл %s.\n" with `fileName` in place of %s, in Windows-1251.
std::string HelpFileMissingMessage(std::string_view fileName);

// The full path of a file found along the host's search path.
using FindOnSearchPath = std::function<std::optional<std::string>(std::string_view fileName)>;
// Hands a document to the program the desktop opens it with; the outcome is not examined.
using OpenDocument = std::function<void(const std::string& path)>;
using PrintOnCommandLine = std::function<void(std::string_view message)>;

void OpenHelpFile(const FindOnSearchPath& find, const OpenDocument& open, const PrintOnCommandLine& print);
