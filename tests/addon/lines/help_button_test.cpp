// The help button hands the help file found on the host's search path to the desktop's opener.
// (The file missing from the search path is a session of tests/e2e: the build's data folder,
// which every test program here searches, holds it.)
#include <gtest/gtest.h>

#include <QToolButton>
#include <filesystem>
#include <optional>

#include "dialog/control_id.h"
#include "line_panel.h"
#include "platform/shellapi.h"
#include "workbench/platform/DesktopOpener.h"
#include "workbench/platform/ProcessOpener.h"

namespace {

class RecordingOpener : public wb::platform::DocumentOpener {
 public:
  explicit RecordingOpener(std::optional<wb::platform::OpenRequest>& asked) : m_asked(asked) {}
  wb::platform::OpenOutcome open(const wb::platform::OpenRequest& request) override {
    m_asked = request;
    return {};
  }

 private:
  std::optional<wb::platform::OpenRequest>& m_asked;
};

class HelpButton : public LinePanelTest {
 protected:
  HelpButton() { wb::platform::useDocumentOpener(std::make_unique<RecordingOpener>(m_asked)); }
  ~HelpButton() override { wb::platform::useDocumentOpener(std::make_unique<wb::platform::DesktopOpener>()); }

  std::optional<wb::platform::OpenRequest> m_asked;
};

TEST_F(HelpButton, OpensTheHelpFileFoundOnTheSearchPath) {
  NewLine();
  CZendryDlg& panel = Open();
  const std::size_t printed = Transcript().size();
  FindControl<QToolButton>(&panel, ID_HELP)->click();

  ASSERT_TRUE(m_asked.has_value());
  char found[ACED_MAX_PATH] = {};
  ASSERT_EQ(acedFindFile("Zendry.chm", found), RTNORM);
  EXPECT_EQ(m_asked->file, std::filesystem::path(found));
  EXPECT_EQ(m_asked->file.filename(), "Zendry.chm");
  EXPECT_EQ(m_asked->show, SW_SHOWNORMAL);
  EXPECT_EQ(Transcript().size(), printed) << Transcript().substr(printed);
  EXPECT_TRUE(panel.isVisible());
}

}  // namespace
