#pragma once
// Drawings written by other programs: the shared corpus (beside the project, absent in a user's
// clone) and Debian's librecad-data, in a few collections so that test runs can share the work;
// and our own small fixtures.
#include <ostream>
#include <string>
#include <vector>

namespace corpus {

struct Collection {
    std::string name;
    std::string root;
    int shard = 0;       // librecad-data is split into shards by file number
    int shardCount = 1;
};

inline void PrintTo(const Collection& c, std::ostream* os) { *os << c.name; }

std::vector<Collection> collections();
// Files of a collection, sorted; empty when its folder is absent.
std::vector<std::string> filesOf(const Collection& c);
// Why a collection cannot be tested here, or empty.
std::string absenceOf(const Collection& c);
// The drawings that are refused on purpose, with the reason.
const char* refusalReason(const std::string& path);

}  // namespace corpus
