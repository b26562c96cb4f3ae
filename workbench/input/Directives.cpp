#include "workbench/input/Directives.h"

#include <QApplication>
#include <QClipboard>
#include <QPoint>
#include <charconv>
#include <filesystem>
#include <sstream>

#include "host/dbmain.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/ContextMenus.h"
#include "workbench/editor/DrawingDump.h"
#include "workbench/editor/DoubleClick.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/ModuleLoader.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/PointInput.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SpaceEntities.h"
#include "workbench/editor/SupportPath.h"
#include "workbench/editor/Transcript.h"
#include "workbench/input/DialogDriver.h"
#include "workbench/platform/KeyboardDirective.h"
#include "workbench/platform/ProcessRegistry.h"
#include "workbench/platform/RegistryDirective.h"

namespace wb::input {
namespace {

namespace fs = std::filesystem;

Outcome from(const Refusal& refusal) { return refusal ? Outcome::refused(*refusal) : Outcome::done(); }

std::optional<int> parseId(const std::string& text)
{
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id <= 0)
        return std::nullopt;
    return id;
}

Outcome withId(const std::string& arguments, Refusal (*act)(int))
{
    const auto id = parseId(arguments);
    return id ? from(act(*id)) : Outcome::refused("expected a control id, not \"" + arguments + "\"");
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

}  // namespace

std::string Directives::resolve(const std::string& path) const
{
    const fs::path p(path);
    return (p.is_absolute() ? p : fs::path(m_folder) / p).lexically_normal().string();
}

Outcome Directives::run(const ScriptLine& line, Where where)
{
    const std::string name = line.directiveName();
    const std::string arguments = line.directiveArguments();
    if (name == "esc")
        return where == Where::CommandLine ? Outcome::cancel() : from(DialogDriver::escape());
    if (name == "type")
        return from(DialogDriver::type(arguments));
    if (name == "key")
        return from(DialogDriver::key(arguments));
    if (name == "focus")
        return withId(arguments, &DialogDriver::focus);
    if (name == "click")
        return withId(arguments, &DialogDriver::click);
    if (name == "dropdown")
        return withId(arguments, &DialogDriver::dropDown);
    if (name == "menu")
        return withId(arguments, &DialogDriver::chooseMenuItem);
    if (name == "show") {
        const std::string shown = DialogDriver::show();
        if (shown.empty())
            return Outcome::refused("no dialog or menu is open");
        m_host.transcript().block(shown);
        return Outcome::done();
    }
    if (name == "select")
        return select(arguments);
    if (name == "rclick" || name == "dblclick") {
        if (where != Where::CommandLine)
            return Outcome::refused("the drawing cannot be clicked while a dialog or menu is open");
        return name == "rclick" ? rightClick(arguments) : doubleClick(arguments);
    }
    if (name == "clipboard") {
        if (arguments.empty())
            QApplication::clipboard()->clear();
        else
            QApplication::clipboard()->setText(QString::fromStdString(arguments));
        return Outcome::done();
    }
    if (name == "dump") {
        m_host.transcript().block(editor::dumpDrawing(m_host.drawing()));
        return Outcome::done();
    }
    if (name == "registry") {
        const auto error = platform::applyRegistryDirective(platform::processRegistry(), arguments);
        return error ? Outcome::refused(error->message()) : Outcome::done();
    }
    if (name == "keyboard") {
        const auto error = platform::applyKeyboardDirective(arguments);
        return error ? Outcome::refused(error->message()) : Outcome::done();
    }
    if (name == "support") {
        if (arguments.empty())
            return Outcome::refused("expected a folder");
        m_host.supportPath().addFolder(resolve(arguments));
        return Outcome::done();
    }
    if (name == "load")
        return load(arguments);
    if (name == "open" || name == "save" || name == "save!") {
        if (where != Where::CommandLine || m_host.commandLine().commandActive())
            return Outcome::refused("@" + name + " needs the command line with no command running");
        return name == "open" ? open(arguments) : save(arguments, name == "save!");
    }
    return Outcome::refused("unknown directive \"@" + name + "\"");
}

Outcome Directives::select(const std::string& arguments)
{
    std::vector<AcDbObjectId> chosen;
    for (const std::string& word : words(arguments)) {
        std::uint64_t handle = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), handle, 16);
        const AcDbObjectId id = error == std::errc() && end == word.data() + word.size()
                                    ? editor::spaceEntityByHandle(m_host.drawing(), handle)
                                    : AcDbObjectId::kNull;
        if (id.isNull())
            return Outcome::refused("no entity of model or paper space has handle " + word);
        chosen.push_back(id);
    }
    m_host.pickFirst().set(std::move(chosen));
    return Outcome::done();
}

Outcome Directives::rightClick(const std::string& arguments)
{
    const auto point = editor::parsePoint(arguments, AcGePoint3d::kOrigin);
    if (!point)
        return Outcome::refused("expected a point x,y, not \"" + arguments + "\"");
    if (const auto pick = m_host.prompts().pickAtUcsPoint(*point))
        m_host.pickFirst().rightClickOn(pick->selectable);
    const editor::LiveEntities selected = editor::liveEntities(m_host.drawing(), m_host.pickFirst().entities());
    m_host.contextMenus().popUp(selected.entities, selected.ids, QPoint(0, 0));
    return Outcome::done();
}

Outcome Directives::doubleClick(const std::string& arguments)
{
    const auto point = editor::parsePoint(arguments, AcGePoint3d::kOrigin);
    if (!point)
        return Outcome::refused("expected a point x,y, not \"" + arguments + "\"");
    const auto pick = m_host.prompts().pickAtUcsPoint(*point);
    editor::doubleClick(m_host, m_host.prompts().toWorld(*point), pick ? pick->selectable : AcDbObjectId::kNull);
    return Outcome::done();
}

Outcome Directives::load(const std::string& arguments)
{
    if (arguments.empty())
        return Outcome::refused("expected a module");
    std::error_code ec;
    fs::path file = resolve(arguments);
    if (!fs::is_regular_file(file, ec)) {
        const auto found = m_host.supportPath().findModule(arguments);
        if (!found)
            return Outcome::refused("cannot find module \"" + arguments + "\"");
        file = *found;
    }
    const auto refused = m_host.modules().load(file);
    return refused ? Outcome::refused(*refused) : Outcome::done();
}

Outcome Directives::open(const std::string& arguments)
{
    if (arguments.empty())
        return Outcome::refused("expected a drawing file");
    std::string error;
    const std::string path = resolve(arguments);
    auto drawing = editor::loadDrawing(path, error);
    if (!drawing)
        return Outcome::refused(error);
    m_host.replaceDrawing(std::move(drawing), path);
    return Outcome::done();
}

// `@save!` overwrites a file changed on disk since the drawing was opened; `@save` refuses to.
Outcome Directives::save(const std::string& arguments, bool force)
{
    if (arguments.empty())
        return Outcome::refused("expected a drawing file");
    const auto error = editor::saveDrawing(m_host.drawing(), resolve(arguments), force);
    return error ? Outcome::refused(*error) : Outcome::done();
}

}  // namespace wb::input
