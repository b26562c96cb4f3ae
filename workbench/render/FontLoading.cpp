#include "workbench/render/FontLoading.h"

namespace wb::render {
namespace {

thread_local int t_loadedOnly = 0;

}  // namespace

LoadedFontsOnly::LoadedFontsOnly() { ++t_loadedOnly; }
LoadedFontsOnly::~LoadedFontsOnly() { --t_loadedOnly; }

void LoadedFontsOnly::beforeLoading()
{
    if (t_loadedOnly > 0)
        throw FontNotLoaded{};
}

}  // namespace wb::render
