// The shell's open call: finds the file and hands it to the process's document opener.
#include "platform/shellapi.h"

#include "workbench/platform/AnsiCodePage.h"
#include "workbench/platform/ProcessOpener.h"

#include <QString>

#include <system_error>

namespace {

// What a successful call returns: any value above 32.
constexpr INT_PTR kStarted = 42;

HINSTANCE result(INT_PTR code)
{
    return reinterpret_cast<HINSTANCE>(code);
}

HINSTANCE failure(int code, const std::string& message)
{
    wb::platform::reportOpenFailure(message);
    return result(code);
}

bool isOpenVerb(const char* verb)
{
    return !verb || !*verb || QString::fromLatin1(verb).compare("open", Qt::CaseInsensitive) == 0;
}

}  // namespace

extern "C" {

HINSTANCE WINAPI ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR directory, int show)
{
    const std::string name = wb::platform::utf8FromAnsi(file ? file : "");
    if (!isOpenVerb(verb))
        return failure(SE_ERR_NOASSOC, "cannot \"" + wb::platform::utf8FromAnsi(verb) + "\" " + name +
                                           ": documents can only be opened");
    if (name.empty())
        return failure(SE_ERR_FNF, "no file to open");
    std::filesystem::path path(name);
    if (path.is_relative() && directory && *directory)
        path = std::filesystem::path(wb::platform::utf8FromAnsi(directory)) / path;
    // Dot segments fold away before the file is looked for, as the system's full path names do.
    std::error_code ec;
    path = std::filesystem::absolute(path, ec).lexically_normal();
    if (ec || !std::filesystem::exists(path, ec))
        return failure(SE_ERR_FNF, "cannot open " + name + ": no such file");

    const auto outcome = wb::platform::documentOpener().open({path, owner, show});
    if (outcome.result == wb::platform::OpenResult::Started)
        return result(kStarted);
    return failure(outcome.result == wb::platform::OpenResult::NoViewer ? SE_ERR_NOASSOC : SE_ERR_ASSOCINCOMPLETE,
                   outcome.message);
}

}  // extern "C"
