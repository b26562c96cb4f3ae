#pragma once
// Reading and changing the texts of entities: TEXT, ATTRIB and ATTDEF strings, MTEXT contents
// (group-3 chunks and group 1), dimension overrides together with the text of the dimension's
// block, so that programs drawing the block show the new text.
#include <optional>
#include <string>
#include <string_view>

#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

// The subclass that holds an entity type's main string ("AcDbText" for TEXT, ...).
std::string_view textSubclassOf(std::string_view entityType);

// The decoded string of group `code`, or nullopt when the entity has none.
std::optional<std::string> entityString(const Document& doc, const TextCodec& codec, std::size_t record,
                                        int code);
// MTEXT contents: the chunks joined before decoding, so that an escape split by another
// program's writer still reads as one character.
std::string mtextContents(const Document& doc, const TextCodec& codec, std::size_t record);

// Sets group `code` of an entity; a missing tag is added after `after` codes when given (the
// last of them found in the subclass), else at the end of the subclass.
void setEntityString(DocumentEdit& edit, const TextCodec& codec, std::size_t record, int code,
                     std::string_view utf8);
void setMTextContents(DocumentEdit& edit, const TextCodec& codec, std::size_t record, std::string_view utf8);
// Group 1 of a DIMENSION and the TEXT/MTEXT in its block (group 2).
void setDimensionOverride(DocumentEdit& edit, const TextCodec& codec, std::size_t record, std::string_view utf8);

}  // namespace wb::dxf
