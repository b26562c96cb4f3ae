/*
 * Hands OpenHelpFile three functions for finding, opening and printing; a search result other than
 * RTNORM becomes nullopt.
 */
#include "dialog/help_command_host.h"

#include <string>

#include "host/acedads.h"
#include "host/acutads.h"
#include "platform/shellapi.h"
#include "tools/help_command.h"

namespace {

std::optional<std::string> FindWithHost(std::string_view fileName) {
  char found[ACED_MAX_PATH] = {};
  if (acedFindFile(std::string(fileName).c_str(), found) != RTNORM) return std::nullopt;
  return std::string(found);
}

void OpenWithShell(const std::string& path) {
  ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void PrintWithHost(std::string_view message) {
  // A string_view need not end in a zero, so the precision bounds the read.
  acutPrintf("%.*s", static_cast<int>(message.size()), message.data());
}

}  // namespace

void OnHelp() { OpenHelpFile(FindWithHost, OpenWithShell, PrintWithHost); }
