#include "workbench/dxf/RecordRemoval.h"

#include <cctype>

#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

namespace {

std::string normalHandle(std::string_view text) {
    text = trimmed(text);
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    std::string h;
    for (char c : text) h += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return h;
}

bool isPointerCode(int code) {
    return (code >= 320 && code <= 369) || (code >= 390 && code <= 399) || code == 480 || code == 481 ||
           code == 1005;
}

}  // namespace

std::string RecordRemoval::handleOfRecord(std::size_t k) const { return normalHandle(handleOf(doc_, doc_.record(k))); }

std::string RecordRemoval::ownerOfRecord(std::size_t k) const {
    auto owner = findTag(doc_, doc_.record(k), 330);
    return owner ? normalHandle(doc_.value(*owner)) : std::string();
}

void RecordRemoval::remove(std::size_t firstRecord, std::size_t endRecord) {
    for (std::size_t k = firstRecord; k < endRecord; ++k) {
        if (removed_[k]) continue;
        removed_[k] = true;
        any_ = true;
        if (std::string h = handleOfRecord(k); !h.empty()) handles_.insert(h);
    }
}

void RecordRemoval::removeOwned() {
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t k = 0; k < doc_.recordCount(); ++k) {
            if (removed_[k]) continue;
            std::string owner = ownerOfRecord(k);
            if (owner.empty() || !handles_.count(owner)) continue;
            remove(k, k + 1);
            grew = true;
        }
    }
}

void RecordRemoval::dropReferences(DocumentEdit& edit) const {
    for (std::size_t k = 0; k < doc_.recordCount(); ++k) {
        if (removed_[k]) continue;
        Record r = doc_.record(k);
        std::string_view type = doc_.recordType(k);
        int groupDepth = 0;
        for (TagIndex i = r.begin + 1; i < r.end; ++i) {
            int code = doc_.code(i);
            if (code == 102) {
                std::string_view v = trimmed(doc_.value(i));
                groupDepth += v.starts_with("{") ? 1 : (v == "}" && groupDepth > 0 ? -1 : 0);
                continue;
            }
            if (!isPointerCode(code) || !handles_.count(normalHandle(doc_.value(i)))) continue;
            if (groupDepth > 0 || (type == "GROUP" && code == 340)) {
                edit.removeTags(i, i + 1);
            } else if (type == "SORTENTSTABLE" && code == 331 && i + 1 < r.end && doc_.code(i + 1) == 5) {
                edit.removeTags(i, i + 2);
                ++i;
            } else if ((code == 350 || code == 360) && i > r.begin + 1 && doc_.code(i - 1) == 3) {
                edit.removeTags(i - 1, i + 1);  // a dictionary entry: its name and its object
            } else {
                edit.setValue(i, "0");
            }
        }
    }
}

void RecordRemoval::apply(DocumentEdit& edit) {
    if (!any_) return;
    if (!handles_.empty()) removeOwned();
    for (std::size_t k = 0; k < doc_.recordCount();) {
        if (!removed_[k]) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < doc_.recordCount() && removed_[end]) ++end;
        edit.removeTags(doc_.record(k).begin, doc_.record(end - 1).end);
        k = end;
    }
    if (!handles_.empty()) dropReferences(edit);
}

}  // namespace wb::dxf
