/*
 * Judges whether an entity stands on its own by the name of the block record that owns it.
 */
#include "drawing/free_standing.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "host/dbents.h"
#include "host/dbsymtb.h"

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  // Only the prefix is compared, so a numbered layout block such as "*Paper_Space0" counts too.
  return strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

}  // namespace

bool IsFreeStanding(const AcDbEntity& entity) {
  AcDbObject* owner = nullptr;
  if (acdbOpenAcDbObject(owner, entity.ownerId(), AcDb::kForRead) != Acad::eOk) return false;
  std::string name;
  // An attribute is owned by its block reference, so this cast gives null and the answer is no.
  const auto* block = AcDbBlockTableRecord::cast(owner);
  const bool named = block != nullptr && block->getName(name) == Acad::eOk;
  owner->close();
  return named && (StartsWithNoCase(name, "*Model_Space") || StartsWithNoCase(name, "*Paper_Space"));
}

bool IsErasableText(const AcDbEntity& entity) {
  const bool text = std::strcmp(entity.isA()->name(), "AcDbText") == 0 || AcDbMText::cast(&entity) != nullptr;
  return text && IsFreeStanding(entity);
}
