#pragma once
// Removing records without leaving dangling references: what the removed records own (their
// extension dictionaries and what those own) goes with them, and the references others hold
// to them (reactors, dictionary and group entries, sort tables) go too; any other pointer to
// a removed handle becomes the null handle 0.
#include <string>
#include <unordered_set>
#include <vector>

#include "workbench/dxf/DocumentEdit.h"

namespace wb::dxf {

class RecordRemoval {
public:
    explicit RecordRemoval(const Document& doc) : doc_(doc), removed_(doc.recordCount(), false) {}

    void remove(std::size_t firstRecord, std::size_t endRecord);
    bool empty() const { return !any_; }
    // Whether a record goes, what removed ones own included (after apply).
    bool isRemoved(std::size_t record) const { return removed_[record]; }
    // Records what the removal needs into `edit`; call once, after all remove() calls.
    void apply(DocumentEdit& edit);

private:
    std::string handleOfRecord(std::size_t k) const;
    std::string ownerOfRecord(std::size_t k) const;
    void removeOwned();
    void dropReferences(DocumentEdit& edit) const;

    const Document& doc_;
    std::vector<bool> removed_;
    std::unordered_set<std::string> handles_;
    bool any_ = false;
};

}  // namespace wb::dxf
