#include "shell/spelling_settings.h"

#include "platform/winreg.h"
#include "shell/registry_key.h"
#include "spelling/dictionaries.h"

SpellingSettings ReadSpellingSettings() {
  SpellingSettings settings{spelling::DEFAULT_LANGUAGES, false};
  CRegistryKey key(HKEY_CURRENT_USER);
  if (!key.Open(HKEY_CURRENT_USER, SPELLING_KEY)) return settings;
  std::string languages;
  if (key.QueryValue("Languages", languages) && key.ValueType() == REG_SZ) settings.languages = languages;
  std::string fix;
  if (key.QueryValue("FixLayoutOnSpace", fix) && key.ValueType() == REG_DWORD && key.ValueSize() == sizeof(DWORD)) {
    // QueryValue keeps the bytes up to the first zero: a DWORD other than 0 leaves some.
    settings.fixLayoutOnSpace = !fix.empty();
  }
  return settings;
}
