#include "workbench/editor/Host.h"

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/BuiltinCommands.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/CommandStack.h"
#include "workbench/editor/ContextMenus.h"
#include "workbench/editor/CurrentModule.h"
#include "workbench/editor/Display.h"
#include "workbench/editor/DocumentManager.h"
#include "workbench/editor/DoubleClick.h"
#include "workbench/editor/DrawingView.h"
#include "workbench/editor/EditorReactors.h"
#include "workbench/editor/FontSupport.h"
#include "workbench/editor/HostCommands.h"
#include "workbench/editor/ModuleLoader.h"
#include "workbench/editor/OpenFailureMessages.h"
#include "workbench/editor/RegistryProblemMessages.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SelectionSets.h"
#include "workbench/editor/SupportPath.h"
#include "workbench/editor/SystemRegistry.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/View.h"

namespace wb::editor {
namespace {

Host*& currentHost()
{
    static Host* host = nullptr;
    return host;
}

}  // namespace

Host::Host()
    : m_transcript(std::make_unique<Transcript>()),
      m_currentModule(std::make_unique<CurrentModule>()),
      m_display(std::make_unique<Display>()),
      m_documents(std::make_unique<DocumentManager>(*m_display)),
      m_variables(std::make_unique<SystemVariables>([this] { return m_documents->current().database(); })),
      m_view(std::make_unique<View>()),
      m_pickFirst(std::make_unique<PickFirst>()),
      m_selectionSets(std::make_unique<SelectionSets>()),
      m_commandStack(std::make_unique<CommandStack>(*m_currentModule)),
      m_builtins(std::make_unique<BuiltinCommands>()),
      m_reactors(std::make_unique<EditorReactors>(*m_currentModule)),
      m_contextMenus(std::make_unique<ContextMenus>(*m_currentModule)),
      m_supportPath(std::make_unique<SupportPath>()),
      m_commandLine(std::make_unique<CommandLine>(*this)),
      m_prompts(std::make_unique<Prompts>(*this)),
      m_dynamicLinker(nullptr),
      m_modules(std::make_unique<ModuleLoader>(*this)),
      m_systemRegistry(std::make_unique<SystemRegistry>(*this)),
      m_fonts(std::make_unique<FontSupport>(*m_supportPath, *m_transcript)),
      m_doubleClickActions(std::make_unique<DoubleClickActions>()),
      m_previous(currentHost())
{
    m_dynamicLinker = std::make_unique<DynamicLinker>(*m_modules);
    m_documents->setCommandLine(m_commandLine.get());
    m_documents->open(std::make_unique<AcDbDatabase>(true), {});
    registerHostCommands(*this);
    tellOpenFailuresOnCommandLine();
    tellRegistryProblemsOnCommandLine();
    currentHost() = this;
}

Host::~Host()
{
    // Modules take down what they registered while every service still exists.
    m_modules->unloadAll();
    m_fonts.reset();
    if (m_previous)
        m_previous->m_fonts->connect();
    currentHost() = m_previous;
}

Host* Host::current() { return currentHost(); }

AcDbDatabase& Host::drawing() { return *m_documents->current().database(); }

void Host::replaceDrawing(std::unique_ptr<AcDbDatabase> drawing, const std::string& path)
{
    m_pickFirst->clear();
    m_documents->open(std::move(drawing), path);
    m_supportPath->setDrawingFolder(path.empty() ? std::filesystem::path() : std::filesystem::path(path).parent_path());
    m_fonts->lookUpFontsOf(Host::drawing());
    m_view->reset([this](const View& shape) { return initialView(*this, shape); });
}

void Host::endsWithProcess() { db::DatabaseImpl::leaveObjectsToProcessEnd(); }

void Host::forgetModule(const void* appId)
{
    m_commandStack->removeModule(appId);
    m_reactors->removeModule(appId);
    m_contextMenus->removeModule(appId);
}

}  // namespace wb::editor
