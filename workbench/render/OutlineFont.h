// A TrueType (or OpenType) face through Qt: glyph outlines scaled so the face's capitals are
// one text height, as the host family sizes TrueType text.
#pragma once
#include <QRawFont>
#include <memory>
#include <unordered_map>

#include "workbench/render/Font.h"

namespace wb::render {

class OutlineFont : public Font {
public:
    // A loaded face; null when Qt cannot use it.
    static std::unique_ptr<OutlineFont> fromRawFont(const QRawFont& face, std::string name);

    const Glyph* glyphFor(char32_t ch) const override;
    double descent() const override { return m_descent; }
    bool isOutline() const override { return true; }
    std::string name() const override { return m_name; }

private:
    OutlineFont(const QRawFont& face, std::string name, double capHeight);

    QRawFont m_face;
    std::string m_name;
    double m_capHeight;
    double m_descent;
    mutable std::unordered_map<char32_t, std::unique_ptr<Glyph>> m_glyphs;  // null: not in the face
};

}  // namespace wb::render
