// Who opens a document for the shell's open call: the desktop's viewers normally, a recording
// stand-in in tests.
#pragma once
#include "platform/windef.h"

#include <filesystem>
#include <string>

namespace wb::platform {

struct OpenRequest {
    std::filesystem::path file;  // absolute, existing
    HWND owner = nullptr;
    int show = 0;                // SW_…
};

enum class OpenResult { Started, NoViewer, ViewerFailed };

struct OpenOutcome {
    OpenResult result = OpenResult::Started;
    std::string message;  // for the user when it did not start: what is missing or failed
};

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual OpenOutcome open(const OpenRequest& request) = 0;
};

}  // namespace wb::platform
