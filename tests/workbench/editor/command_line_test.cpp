// Commands typed at the command line: names and prefixes, groups, system variables typed as
// commands, answers typed ahead on one line, Enter repeating the last command, and the transcript
// as the command line shows it.
#include "editor_fixture.h"

#include "host/acedads.h"
#include "host/acutads.h"
#include "host/rxregistry.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/CommandStack.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/SystemVariables.h"

namespace {

std::vector<std::string>& ran()
{
    static std::vector<std::string> calls;
    return calls;
}

void czd() { ran().push_back("CZD"); }
void other() { ran().push_back("OTHER"); }

class Commands : public EditorFixture {
protected:
    Commands()
    {
        ran().clear();
        stack().addCommand("QPX_ZENDRY", "CZendry", "CZD", ACRX_CMD::USEPICKSET, czd);
    }
    AcEdCommandStack& stack()
    {
        return *static_cast<AcEdCommandStack*>(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS"));
    }
    // Runs the typed lines at "Command:" until they are used up.
    void session(std::deque<std::string> lines)
    {
        input.lines = std::move(lines);
        host.commandLine().run();
    }
};

TEST_F(Commands, GlobalAndLocalNamesWithAndWithoutPrefixIgnoringCase)
{
    for (const char* typed : {"CZD", "czd", "CZendry", "CZENDRY", "_CZD", "_czendry"}) {
        SCOPED_TRACE(typed);
        ran().clear();
        EXPECT_TRUE(host.commandLine().runTyped(typed));
        EXPECT_EQ(ran(), std::vector<std::string>{"CZD"});
    }
    EXPECT_FALSE(host.commandLine().runTyped("cz"));
    EXPECT_EQ(transcript, "Unknown command \"CZ\".  Press F1 for help.");
}

TEST_F(Commands, UnderscoreTakesGlobalNamesFirst)
{
    // Another group's local name equals this one's global name.
    stack().addCommand("OTHER", "OTHERCMD", "CZendry", 0, other);
    type("_CZendry");
    type("CZendry");
    EXPECT_EQ(ran(), (std::vector<std::string>{"CZD", "OTHER"}));
}

TEST_F(Commands, GroupsAreRemovedWholeAndRegisteredAgain)
{
    EXPECT_EQ(stack().addCommand("QPX_ZENDRY", "CZendry", "CZD", 2, czd), Acad::eDuplicateKey);
    EXPECT_EQ(stack().removeGroup("qpx_zendry"), Acad::eOk);
    EXPECT_FALSE(host.commandLine().runTyped("CZD"));
    EXPECT_NE(stack().removeGroup("QPX_ZENDRY"), Acad::eOk);
    EXPECT_EQ(stack().addCommand("QPX_ZENDRY", "CZendry", "CZD", 2, czd), Acad::eOk);
    EXPECT_TRUE(host.commandLine().runTyped("CZD"));
    EXPECT_EQ(stack().addCommand("G", "", "X", 0, czd), Acad::eInvalidInput);
    EXPECT_EQ(stack().addCommand("G", "TWO WORDS", "X", 0, czd), Acad::eInvalidInput);
}

TEST_F(Commands, SystemVariableTypedAsCommandShowsAndSetsIt)
{
    session({"TEXTSIZE", "3.75"});
    EXPECT_DOUBLE_EQ(host.variables().real("TEXTSIZE"), 3.75);
    EXPECT_EQ(transcript, "Command: TEXTSIZE\nEnter new value for TEXTSIZE <2.5000>: 3.75\nCommand: ");

    transcript.clear();
    session({"textsize", "-1", "big", "", "UCSORG"});
    EXPECT_DOUBLE_EQ(host.variables().real("TEXTSIZE"), 3.75);
    EXPECT_EQ(transcript,
              "\nCommand: textsize\nEnter new value for TEXTSIZE <3.7500>: -1"
              "\nValue must be positive and nonzero.\nEnter new value for TEXTSIZE <3.7500>: big"
              "\nRequires numeric value.\nEnter new value for TEXTSIZE <3.7500>: "
              "\nCommand: UCSORG\nUCSORG = 0.0000,0.0000,0.0000 (read only)\nCommand: ");
}

TEST_F(Commands, SpaceEndsAnAnswerSoOneLineCanCarrySeveral)
{
    session({"TILEMODE 0"});
    EXPECT_EQ(host.variables().integer("TILEMODE"), 0);
    EXPECT_EQ(transcript, "Command: TILEMODE\nEnter new value for TILEMODE <1>: 0\nCommand: ");
}

TEST_F(Commands, EnterRepeatsTheLastCommandAndEscapeCancels)
{
    session({"CZD", "", "<esc>", ""});
    EXPECT_EQ(ran(), (std::vector<std::string>{"CZD", "CZD", "CZD"}));
    EXPECT_NE(transcript.find("Command: *Cancel*"), std::string::npos);
}

TEST_F(Commands, MessagesKeepTheirLineBreaks)
{
    stack().addCommand("G", "SAY", "SAY", 0, [] {
        acutPrintf("\n\xCD\xE5 \xED\xE0\xE9\xE4\xE5\xED \xF4\xE0\xE9\xEB %s.\n", "qpx.shx");  // Windows-1251
    });
    session({"SAY"});
    EXPECT_EQ(transcript, "Command: SAY\nНе найден файл qpx.shx.\n\nCommand: ");
}

TEST_F(Commands, PickFirstSetIsKeptForCommandsThatUseItAndClearedAfter)
{
    static std::size_t seen = 0;
    stack().addCommand("G", "COUNT", "COUNT", ACRX_CMD::USEPICKSET, [] {
        ads_name set;
        long n = 0;
        seen = acedSSGet("I", nullptr, nullptr, nullptr, set) == RTNORM && acedSSLength(set, &n) == RTNORM ? n : 0;
    });
    stack().addCommand("G", "PLAIN", "PLAIN", ACRX_CMD::MODAL, [] {});
    const AcDbObjectId text = addText(modelSpace(), {0, 0, 0}, "a");

    host.pickFirst().set({text});
    type("COUNT");
    EXPECT_EQ(seen, 1u);
    EXPECT_TRUE(host.pickFirst().entities().empty());
    host.pickFirst().set({text});
    type("ZOOM", {"E"});
    EXPECT_EQ(host.pickFirst().entities().size(), 1u);
    type("PLAIN");
    EXPECT_TRUE(host.pickFirst().entities().empty());
}

}  // namespace
