// Menus, dialogs and the clipboard need a QApplication for the whole test program; the registry
// is a file of the test program's own, so the user's demand-load entries never come in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "workbench/editor/MainWindow.h"
#include "workbench/platform/ProcessRegistry.h"

namespace {

class QtApplication : public testing::Environment {
public:
    void SetUp() override
    {
        wb::platform::useRegistryFile(std::filesystem::temp_directory_path() /
                                      ("zendry-editor-tests-" + std::to_string(::getpid()) + ".txt"));
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override
    {
        wb::editor::closeMainWindow();
        m_app.reset();
    }

private:
    int m_argc = 1;
    char m_name[16] = "editor-tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] testing::Environment* const QT_APPLICATION = testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
