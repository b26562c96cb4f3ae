#pragma once
// Finding tags inside records: the entity's own data (outside {...} application groups and
// before extended data), one subclass of it, handles, and block definitions by name.
#include <optional>
#include <string_view>
#include <utility>

#include "workbench/dxf/Document.h"

namespace wb::dxf {

// The tags of a record's own data: from its group 0 up to the first 1001 (extended data).
Record ownData(const Document& doc, const Record& r);
// The first tag with `code` in the record's own data, outside 102 {...} groups. With a
// subclass name, only inside that subclass (100 marker); R12 records, which have none, are
// searched whole.
std::optional<TagIndex> findTag(const Document& doc, const Record& r, int code,
                                std::string_view subclass = {});
// All tags with `code` in a subclass, in order.
std::vector<TagIndex> findTags(const Document& doc, const Record& r, int code, std::string_view subclass = {});
// Where a tag missing from a subclass goes: after the subclass's last tag (the last subclass of
// that name), or at the end of the record's own data when it has no such subclass.
TagIndex endOfSubclass(const Document& doc, const Record& r, std::string_view subclass);
std::string_view handleOf(const Document& doc, const Record& r);
// The record number of 0/BLOCK with this name, and the records of its entities [first, end).
std::optional<std::size_t> findBlock(const Document& doc, std::string_view name);
std::pair<std::size_t, std::size_t> blockEntities(const Document& doc, std::size_t blockRecord);
// The first record of an entity type in the ENTITIES section, for callers looking for a sample.
std::optional<std::size_t> findEntity(const Document& doc, std::string_view type, std::size_t from = 0);

}  // namespace wb::dxf
