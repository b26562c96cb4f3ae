#pragma once
// A DXF drawing as read: the file's bytes, kept whole (`DocumentBytes`), with an index of tags,
// records and sections over them. Nothing is decoded until asked, so what is never asked for is written
// back exactly as it came.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/dxf/DocumentBytes.h"
#include "workbench/dxf/FileStamp.h"
#include "workbench/dxf/Structure.h"
#include "workbench/dxf/Tag.h"

namespace wb::dxf {

// A record: one entity, table entry, object or marker, from its group-0 tag up to the next one.
struct Record {
    TagIndex begin;
    TagIndex end;
};

class Document {
public:
    Document(std::string fileName, DocumentBytes bytes, Format format, TagTable tags,
             Structure structure, FileStamp stamp);
    Document(std::string fileName, std::string bytes, Format format, TagTable tags,
             Structure structure, FileStamp stamp)
        : Document(std::move(fileName), DocumentBytes(std::move(bytes)), format, std::move(tags),
                   std::move(structure), stamp) {}

    const std::string& fileName() const { return fileName_; }
    std::string_view bytes() const { return bytes_.view(); }
    const DocumentBytes& storage() const { return bytes_; }
    // Lets go of the resident pages of a byte range after a pass over it (see DocumentBytes).
    void releaseResident(std::size_t begin, std::size_t end) const { bytes_.release(begin, end); }
    void releaseResident() const { bytes_.release(0, bytes_.view().size()); }
    Format format() const { return format_; }
    const FileStamp& stamp() const { return stamp_; }

    TagView tags() const { return TagView(bytes_.view(), format_, tags_); }
    // The index itself, with its closing entry.
    const TagTable& tagIndex() const { return tags_; }
    std::size_t tagCount() const { return tags_.size() - 1; }
    int code(TagIndex i) const { return tags_.code(i); }
    std::string_view value(TagIndex i) const { return tags().value(i); }
    std::optional<double> real(TagIndex i) const;
    std::optional<std::int64_t> integer(TagIndex i) const;
    // Where a tag is, for messages: "line N" of its group code, or "byte N" in binary files.
    std::string location(TagIndex i) const;

    std::size_t recordCount() const { return structure_.records.size(); }
    Record record(std::size_t k) const;
    // The record that holds tag i.
    std::size_t recordOf(TagIndex i) const;
    // The tag that starts at a byte offset, if one does.
    std::optional<TagIndex> tagAt(std::size_t offset) const;
    std::span<const Section> sections() const { return structure_.sections; }
    std::string_view sectionName(const Section& s) const;
    const Section* section(std::string_view name) const;
    // Records strictly inside a section (without its SECTION and ENDSEC markers), as record numbers.
    std::pair<std::size_t, std::size_t> recordsIn(const Section& s) const;
    std::string_view recordType(std::size_t k) const;

    // The first value tag of a header variable ("$ACADVER"), if the header has it.
    std::optional<TagIndex> headerValue(std::string_view variable) const;
    // The tags of a header variable's values: [first, end).
    std::optional<std::pair<TagIndex, TagIndex>> headerValues(std::string_view variable) const;
    // "AC1009" when the header does not say.
    std::string_view version() const;
    std::string_view codepage() const;

    // After a save: the file the bytes are now in, and how it looks on disk.
    void restamp(std::string fileName, FileStamp stamp) {
        fileName_ = std::move(fileName);
        stamp_ = stamp;
    }

    // Bytes after 0/EOF, kept as they were.
    std::string_view trailing() const;

private:
    std::string fileName_;
    DocumentBytes bytes_;
    Format format_;
    TagTable tags_;
    Structure structure_;
    FileStamp stamp_;
};

}  // namespace wb::dxf
