// The running host: one per process (or per test), reached by the host functions the add-on
// calls. It owns the current drawing's document and every editor service: the command line and
// its transcript, commands, system variables, prompts and picks, selection sets, the view,
// reactors, context menus, modules, the support path and the display.
#pragma once
#include <memory>
#include <string>

class AcDbDatabase;

namespace wb::editor {

class BuiltinCommands;
class CommandLine;
class CommandStack;
class ContextMenus;
class CurrentModule;
class Display;
class DocumentManager;
class DoubleClickActions;
class DynamicLinker;
class EditorReactors;
class FontSupport;
class ModuleLoader;
class PickFirst;
class Prompts;
class SelectionSets;
class SupportPath;
class SystemRegistry;
class SystemVariables;
class Transcript;
class View;

class Host {
public:
    // Starts with a new drawing (metric defaults) and becomes the current host.
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host the host functions act on; null when none runs.
    static Host* current();

    AcDbDatabase& drawing();
    // Makes a drawing the current one (a new drawing, or one read from `path`).
    void replaceDrawing(std::unique_ptr<AcDbDatabase> drawing, const std::string& path);
    // The process ends with this host: its drawings are not freed object by object.
    void endsWithProcess();

    Transcript& transcript() { return *m_transcript; }
    CurrentModule& currentModule() { return *m_currentModule; }
    SystemVariables& variables() { return *m_variables; }
    CommandStack& commandStack() { return *m_commandStack; }
    BuiltinCommands& builtins() { return *m_builtins; }
    CommandLine& commandLine() { return *m_commandLine; }
    Prompts& prompts() { return *m_prompts; }
    View& view() { return *m_view; }
    PickFirst& pickFirst() { return *m_pickFirst; }
    SelectionSets& selectionSets() { return *m_selectionSets; }
    EditorReactors& reactors() { return *m_reactors; }
    ContextMenus& contextMenus() { return *m_contextMenus; }
    ModuleLoader& modules() { return *m_modules; }
    DynamicLinker& dynamicLinker() { return *m_dynamicLinker; }
    SupportPath& supportPath() { return *m_supportPath; }
    Display& display() { return *m_display; }
    DocumentManager& documents() { return *m_documents; }
    SystemRegistry& systemRegistry() { return *m_systemRegistry; }
    DoubleClickActions& doubleClickActions() { return *m_doubleClickActions; }
    FontSupport& fonts() { return *m_fonts; }

    // Forgets what a module registered (commands, reactors, menus), when it is unloaded.
    void forgetModule(const void* appId);

private:
    std::unique_ptr<Transcript> m_transcript;
    std::unique_ptr<CurrentModule> m_currentModule;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<DocumentManager> m_documents;
    std::unique_ptr<SystemVariables> m_variables;
    std::unique_ptr<View> m_view;
    std::unique_ptr<PickFirst> m_pickFirst;
    std::unique_ptr<SelectionSets> m_selectionSets;
    std::unique_ptr<CommandStack> m_commandStack;
    std::unique_ptr<BuiltinCommands> m_builtins;
    std::unique_ptr<EditorReactors> m_reactors;
    std::unique_ptr<ContextMenus> m_contextMenus;
    std::unique_ptr<SupportPath> m_supportPath;
    std::unique_ptr<CommandLine> m_commandLine;
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<DynamicLinker> m_dynamicLinker;
    std::unique_ptr<ModuleLoader> m_modules;
    std::unique_ptr<SystemRegistry> m_systemRegistry;
    std::unique_ptr<FontSupport> m_fonts;
    std::unique_ptr<DoubleClickActions> m_doubleClickActions;
    Host* m_previous = nullptr;
};

}  // namespace wb::editor
