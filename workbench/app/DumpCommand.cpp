#include "workbench/app/DumpCommand.h"

#include <cstdio>

#include "host/dbmain.h"
#include "workbench/editor/DrawingDump.h"
#include "workbench/editor/DrawingFiles.h"

namespace wb::app {

int dumpDrawingFile(const std::string& path)
{
    std::string error;
    const auto drawing = editor::loadDrawing(path, error);
    if (!drawing) {
        std::fprintf(stderr, "zendry: %s\n", error.c_str());
        return 2;
    }
    const std::string text = editor::dumpDrawing(*drawing);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace wb::app
