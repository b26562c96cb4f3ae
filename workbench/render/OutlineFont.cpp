#include "workbench/render/OutlineFont.h"

#include <QString>
#include <QTransform>

#include "workbench/render/FontLoading.h"

namespace wb::render {

namespace {

// Faces without a usable capital height are measured by their 'H'.
double measuredCapHeight(const QRawFont& face)
{
    if (face.capHeight() > 0)
        return face.capHeight();
    const QList<quint32> indexes = face.glyphIndexesForString(QStringLiteral("H"));
    if (!indexes.isEmpty() && indexes.front() != 0) {
        const QRectF bounds = face.pathForGlyph(indexes.front()).boundingRect();
        if (bounds.height() > 0)
            return bounds.height();
    }
    return face.ascent() * 0.7;
}

}  // namespace

std::unique_ptr<OutlineFont> OutlineFont::fromRawFont(const QRawFont& face, std::string name)
{
    if (!face.isValid())
        return nullptr;
    const double capHeight = measuredCapHeight(face);
    if (capHeight <= 0)
        return nullptr;
    return std::unique_ptr<OutlineFont>(new OutlineFont(face, std::move(name), capHeight));
}

OutlineFont::OutlineFont(const QRawFont& face, std::string name, double capHeight)
    : m_face(face), m_name(std::move(name)), m_capHeight(capHeight), m_descent(face.descent() / capHeight)
{
}

const Glyph* OutlineFont::glyphFor(char32_t ch) const
{
    const auto cached = m_glyphs.find(ch);
    if (cached != m_glyphs.end())
        return cached->second.get();
    LoadedFontsOnly::beforeLoading();
    std::unique_ptr<Glyph> glyph;
    const char32_t text[1] = {ch};
    const QList<quint32> indexes = m_face.glyphIndexesForString(QString::fromUcs4(text, 1));
    if (indexes.size() == 1 && indexes.front() != 0) {
        glyph = std::make_unique<Glyph>();
        // Qt's outlines are y down in pixels of the face's size; ours are y up in capitals.
        const QTransform toTextHeights(1.0 / m_capHeight, 0, 0, -1.0 / m_capHeight, 0, 0);
        glyph->outline = toTextHeights.map(m_face.pathForGlyph(indexes.front()));
        const QList<QPointF> advances = m_face.advancesForGlyphIndexes(indexes);
        glyph->advance = QPointF(advances.front().x() / m_capHeight, 0.0);
        computeInk(*glyph);
    }
    return m_glyphs.emplace(ch, std::move(glyph)).first->second.get();
}

}  // namespace wb::render
