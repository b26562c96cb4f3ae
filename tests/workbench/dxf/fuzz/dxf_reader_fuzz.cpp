// libFuzzer target: any bytes either load into a document that renders back to exactly those
// bytes and whose texts decode, or are refused with one message. Never a crash or a hang.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "workbench/dxf/DocumentApply.h"
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextCodec.h"
#include "workbench/dxf/TextEdits.h"

using namespace wb::dxf;

// Parses the input, checks that an unedited render gives it back, then edits each MTEXT in turn
// and reads every tag by its value type. A broken rule ends in std::abort(), which libFuzzer
// reports as a crash, while a refused input simply returns 0. Each edit starts from the unchanged
// document, so record numbers stay valid throughout the loop.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto doc = parseDocument(bytes, "fuzz.dxf");
    if (!doc) {
        if (doc.error().message.empty() || doc.error().message.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    auto same = DocumentEdit(*doc).render();
    if (!same || *same != bytes) std::abort();

    TextCodec codec = TextCodec::forDocument(*doc);
    for (std::size_t k = 0; k < doc->recordCount(); ++k) {
        std::string_view type = doc->recordType(k);
        if (type == "MTEXT") {
            std::string text = mtextContents(*doc, codec, k);
            DocumentEdit edit(*doc);
            // The added bytes are the UTF-8 form of Я, so the new text always differs from the old
            // and the codec has a non-ASCII character to encode.
            setMTextContents(edit, codec, k, text + "\xD0\xAF");
            auto changed = edit.render();
            if (!changed) std::abort();
            auto applied = applyEdit(edit, "fuzz-applied.dxf");
            auto full = parseDocument(std::move(changed).value(), "fuzz-edited.dxf");
            if (applied.ok() != full.ok()) std::abort();
            if (applied && (applied->bytes() != full->bytes() || applied->tagCount() != full->tagCount() ||
                            applied->recordCount() != full->recordCount()))
                std::abort();
        } else if (type == "TEXT" || type == "DIMENSION") {
            (void)entityString(*doc, codec, k, 1);
        }
    }
    // The results are dropped: this pass only has to get through every value without crashing,
    // malformed numbers included.
    for (TagIndex i = 0; i < doc->tagCount(); ++i)
        if (valueTypeOf(doc->code(i)) == ValueType::String) (void)codec.decode(doc->value(i));
        else if (valueTypeOf(doc->code(i)) == ValueType::Real) (void)doc->real(i);
        else (void)doc->integer(i);
    return 0;
}
