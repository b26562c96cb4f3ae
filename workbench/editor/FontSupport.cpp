#include "workbench/editor/FontSupport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "workbench/editor/SupportPath.h"
#include "workbench/editor/Transcript.h"
#include "workbench/render/FontLibrary.h"

namespace wb::editor {

FontSupport::FontSupport(SupportPath& path, Transcript& transcript) : m_path(path), m_transcript(transcript)
{
    connect();
}

FontSupport::~FontSupport()
{
    m_path.setChanged({});
    render::FontLibrary::shared().setMessageSink(
        [](const std::string& message) { std::fprintf(stderr, "zendry: %s\n", message.c_str()); });
}

void FontSupport::connect()
{
    m_path.setChanged([this] { followPath(); });
    render::FontLibrary::shared().setMessageSink(
        [this](const std::string& message) { m_transcript.block(message + "\n"); });
    followPath();
}

void FontSupport::followPath()
{
    std::vector<std::string> folders;
    for (const std::filesystem::path& folder : m_path.folders())
        folders.push_back(folder.string());
    render::FontLibrary::shared().setSupportFolders(std::move(folders));
}

}  // namespace wb::editor
