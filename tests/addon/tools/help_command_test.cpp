#include "tools/help_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The help command run against a search path that holds `found` (or nothing).
struct HelpRun {
  std::vector<std::string> asked;
  std::vector<std::string> opened;
  std::vector<std::string> printed;

  explicit HelpRun(std::optional<std::string> found) {
    OpenHelpFile(
        [&](std::string_view name) {
          asked.emplace_back(name);
          return found;
        },
        [&](const std::string& path) { opened.push_back(path); },
        [&](std::string_view message) { printed.emplace_back(message); });
  }
};

TEST(OpenHelpFile, AMissingFileIsNamedOnTheCommandLine) {
  const HelpRun run(std::nullopt);
  EXPECT_EQ(run.asked, std::vector<std::string>{"Zendry.chm"});
  EXPECT_TRUE(run.opened.empty());
  EXPECT_EQ(run.printed,
            std::vector<std::string>{"\n\xCD\xE5 \xED\xE0\xE9\xE4\xE5\xED \xF4\xE0\xE9\xEB Zendry.chm.\n"});
}

TEST(OpenHelpFile, TheFoundPathIsOpenedAsTheSearchGaveIt) {
  // A support folder with a Russian name, in the code page.
  const std::string found = "/\xD7\xE5\xF0\xF2\xE5\xE6\xE8/help/Zendry.chm";
  const HelpRun run(found);
  EXPECT_EQ(run.asked, std::vector<std::string>{"Zendry.chm"});
  EXPECT_EQ(run.opened, std::vector<std::string>{found});
  EXPECT_TRUE(run.printed.empty());
}

}  // namespace
