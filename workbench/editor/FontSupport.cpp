#include "workbench/editor/FontSupport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "workbench/editor/SupportPath.h"
#include "workbench/editor/Transcript.h"
#include "workbench/render/FontLibrary.h"
#include "workbench/render/TextExtents.h"

namespace wb::editor {

FontSupport::FontSupport(SupportPath& path, Transcript& transcript) : m_path(path), m_transcript(transcript)
{
    connect();
}

FontSupport::~FontSupport()
{
    m_path.setChanged({});
    tellMissing();
    m_transcript.beforeNextOutput({});
    render::FontLibrary::shared().setMissingNoticed({});
    render::FontLibrary::shared().setMessageSink(
        [](const std::string& message) { std::fprintf(stderr, "zendry: %s\n", message.c_str()); });
}

void FontSupport::connect()
{
    m_path.setChanged([this] { followPath(); });
    render::FontLibrary::shared().setMessageSink(
        [this](const std::string& message) { m_transcript.block(message + "\n"); });
    render::FontLibrary::shared().setMissingNoticed([this] {
        m_transcript.beforeNextOutput([this] { tellMissing(); });
        if (m_noticed)
            m_noticed();
    });
    followPath();
}

void FontSupport::tellMissing()
{
    const std::string line = render::FontLibrary::shared().takeMissing();
    if (!line.empty())
        m_transcript.block(line + "\n");
}

void FontSupport::followPath()
{
    std::vector<std::string> folders;
    for (const std::filesystem::path& folder : m_path.folders())
        folders.push_back(folder.string());
    render::FontLibrary::shared().setSupportFolders(std::move(folders));
}

void FontSupport::lookUpFontsOf(const AcDbDatabase& drawing) { render::findStyleFonts(drawing); }

}  // namespace wb::editor
