#include "workbench/dxf/MTextChunks.h"

namespace wb::dxf {

std::vector<NewTag> mtextContentTags(const EncodedText& text) {
    std::vector<NewTag> tags;
    const std::string& b = text.bytes;
    std::size_t chunkStart = 0;
    std::size_t lastFit = 0;  // the furthest unit end that fits in the current chunk
    for (std::size_t end : text.unitEnds) {
        if (end - chunkStart > kMTextChunkBytes) {
            std::size_t cut = lastFit;
            while (cut > chunkStart && b[cut - 1] == '^') --cut;
            if (cut == chunkStart) cut = lastFit;
            tags.push_back(NewTag{3, b.substr(chunkStart, cut - chunkStart)});
            chunkStart = cut;
        }
        lastFit = end;
    }
    tags.push_back(NewTag{1, b.substr(chunkStart)});
    return tags;
}

}  // namespace wb::dxf
