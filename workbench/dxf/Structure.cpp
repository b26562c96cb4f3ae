#include "workbench/dxf/Structure.h"

#include "workbench/dxf/Diagnostic.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

namespace {

class Indexer {
public:
    Indexer(const TagView& tags, Format format, std::string_view name, ReleaseBehind* behind)
        : t_(tags), format_(format), name_(name), behind_(behind) {}

    Result<Structure> run() {
        Structure s;
        s.records.reserve(t_.size() / 8 + 1);
        TagIndex i = 0;
        const TagIndex n = static_cast<TagIndex>(t_.size());
        while (i < n) {
            if (t_.code(i) == 999) {
                ++i;
                continue;
            }
            if (t_.code(i) != 0)
                return error(i, "expected 0/SECTION, found group code " + std::to_string(t_.code(i)) +
                                    " ('" + excerpt(trimmed(t_.value(i))) + "') outside any section");
            std::string_view type = trimmed(t_.value(i));
            if (type == "EOF") {
                s.records.push_back(i);
                return s;
            }
            if (type != "SECTION") return error(i, "expected 0/SECTION or 0/EOF, found 0/" + excerpt(type));
            if (i + 1 >= n || t_.code(i + 1) != 2)
                return error(i + 1, "expected 2/<section name> after 0/SECTION");
            auto section = readSection(i, s);
            if (!section) return section.error();
            s.sections.push_back(*section);
            i = section->end + 1;
        }
        return error(n, "expected 0/EOF");
    }

private:
    struct Run {
        TagIndex opened = 0;
        std::string_view what;  // empty when nothing is open
        explicit operator bool() const { return !what.empty(); }
    };

    Result<Section> readSection(TagIndex begin, Structure& s) {
        std::string_view sectionName = trimmed(t_.value(begin + 1));
        const bool isHeader = sectionName == "HEADER";
        const bool isTables = sectionName == "TABLES";
        const bool isBlocks = sectionName == "BLOCKS";
        Run sequence, block, table;
        s.records.push_back(begin);
        const TagIndex n = static_cast<TagIndex>(t_.size());
        for (TagIndex i = begin + 1; i < n; ++i) {
            int code = t_.code(i);
            if (code == 9 && isHeader) s.headerVars.push_back(i);
            if (code != 0) continue;
            if (behind_) behind_->reached(t_.start(i));
            std::string_view type = trimmed(t_.value(i));
            if (type == "ENDSEC") {
                for (const Run* open : {&sequence, &block, &table})
                    if (*open) return unended(*open, type);
                s.records.push_back(i);
                return Section{begin, i};
            }
            if (type == "SECTION" || type == "EOF")
                return error(i, "section " + excerpt(sectionName) + " opened at " + where(begin) +
                                    " is not closed: expected 0/ENDSEC, found 0/" + std::string(type));
            s.records.push_back(i);
            if (sequence) {
                if (type == "SEQEND") {
                    sequence = {};
                    continue;
                }
                bool member = (sequence.what == "POLYLINE" && type == "VERTEX") ||
                              (sequence.what == "INSERT" && type == "ATTRIB");
                if (!member) return unended(sequence, type);
                continue;
            }
            if (type == "POLYLINE" || (type == "INSERT" && attributesFollow(i))) {
                sequence = {i, type};
            } else if (isBlocks && type == "BLOCK") {
                if (block) return unended(block, type);
                block = {i, type};
            } else if (isBlocks && type == "ENDBLK") {
                if (!block) return error(i, "0/ENDBLK without its 0/BLOCK");
                block = {};
            } else if (isTables && type == "TABLE") {
                if (table) return unended(table, type);
                table = {i, type};
            } else if (isTables && type == "ENDTAB") {
                if (!table) return error(i, "0/ENDTAB without its 0/TABLE");
                table = {};
            }
        }
        return error(n, "expected 0/ENDSEC");
    }

    bool attributesFollow(TagIndex record) const {
        for (TagIndex i = record + 1; i < t_.size() && t_.code(i) != 0; ++i)
            if (t_.code(i) == 66) return attributesFlag(i);
        return false;
    }

    bool attributesFlag(TagIndex i) const {
        if (format_ == Format::Ascii) return trimmed(t_.value(i)) == "1";
        std::string_view raw = t_.value(i);
        return !raw.empty() && raw[0] == 1;
    }

    Error unended(const Run& open, std::string_view found) const {
        std::string_view end = open.what == "BLOCK" ? "ENDBLK" : open.what == "TABLE" ? "ENDTAB" : "SEQEND";
        return error(open.opened, "0/" + std::string(open.what) + " is not ended: expected 0/" +
                                      std::string(end) + " before 0/" + excerpt(found));
    }

    std::string where(TagIndex i) const {
        if (format_ == Format::Ascii) return "line " + std::to_string(2 * std::size_t(i) + 1);
        return "byte " + std::to_string(i < t_.size() ? t_.start(i) : t_.end(i - 1));
    }

    Error error(TagIndex i, std::string_view what) const {
        if (format_ == Format::Ascii) return errorAtLine(name_, 2 * std::size_t(i) + 1, what);
        return errorAtByte(name_, i < t_.size() ? t_.start(i) : t_.end(i - 1), what);
    }

    const TagView& t_;
    Format format_;
    std::string_view name_;
    ReleaseBehind* behind_;
};

}  // namespace

Result<Structure> indexStructure(const TagView& tags, Format format, std::string_view fileName,
                                 ReleaseBehind* behind) {
    return Indexer(tags, format, fileName, behind).run();
}

}  // namespace wb::dxf
