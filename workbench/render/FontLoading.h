// Fonts, their glyphs and code pages are loaded by whoever first asks for them. Threads that lay
// text out side by side (a scene built on several threads) use only what is loaded already:
// while a LoadedFontsOnly lives on a thread, asking there for a font, glyph or code character
// not loaded yet throws FontNotLoaded, and the thread that owns the fonts lays that text out.
#pragma once

namespace wb::render {

struct FontNotLoaded {};

class LoadedFontsOnly {
public:
    LoadedFontsOnly();
    ~LoadedFontsOnly();
    LoadedFontsOnly(const LoadedFontsOnly&) = delete;
    LoadedFontsOnly& operator=(const LoadedFontsOnly&) = delete;

    // Called before loading anything: throws FontNotLoaded where only loaded fonts may be used.
    static void beforeLoading();
};

}  // namespace wb::render
