#pragma once
// Between a drawing's stored text and UTF-8. Decoding resolves the drawing's character set,
// the \U+XXXX and \M+NXXXX escapes and caret-written control characters; encoding writes what
// the character set cannot hold as \U+XXXX, never as '?'.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/dxf/Iconv.h"

namespace wb::dxf {

class Document;

// Encoded text with the end of each indivisible piece (a character, an escape, a caret pair),
// so that it can be cut into chunks without splitting one.
struct EncodedText {
    std::string bytes;
    std::vector<std::size_t> unitEnds;
};

class TextCodec {
public:
    explicit TextCodec(std::string charset);
    static TextCodec forDocument(const Document& doc);

    const std::string& charset() const { return charset_; }
    bool isUtf8() const { return utf8_; }

    std::string decode(std::string_view stored) const;
    std::string encode(std::string_view utf8) const { return encodeUnits(utf8).bytes; }
    EncodedText encodeUnits(std::string_view utf8) const;

private:
    std::string toUtf8(std::string_view stored) const;
    std::string resolveEscapes(std::string_view utf8) const;
    void encodeCodePoint(char32_t cp, std::string_view utf8Form, std::string& out) const;

    std::string charset_;
    bool utf8_;
    Iconv decoder_;
    Iconv encoder_;
    // For a single-byte character set, each byte from 0x80 up in UTF-8 (or the replacement
    // character where the set has none): a string then decodes without a call to iconv.
    std::shared_ptr<const std::array<std::string, 128>> highBytes_;
};

}  // namespace wb::dxf
