// Strings sent to the document's command line run after the current callback has returned, in
// the order sent; the graphics flush takes what changed.
#include "editor_fixture.h"

#include <algorithm>

#include "host/acapdoc.h"
#include "host/acedads.h"
#include "host/acutads.h"
#include "host/rxregistry.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Display.h"

namespace {

std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

class Documents : public EditorFixture {
protected:
    Documents()
    {
        log().clear();
        auto* stack = static_cast<AcEdCommandStack*>(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS"));
        stack->addCommand("T", "SENDER", "SENDER", 0, [] {
            AcApDocManager* manager = acDocManagerPtr();
            manager->sendStringToExecute(manager->curDocument(), "FIRST ", true, false, true);
            manager->sendStringToExecute(manager->curDocument(), "_SECOND\n", false, false, false);
            log().push_back("sender returns");
        });
        stack->addCommand("T", "FIRST", "FIRST", 0, [] { log().push_back("first"); });
        stack->addCommand("T", "SECOND", "SECOND", 0, [] { log().push_back("second"); });
    }
};

TEST_F(Documents, QueuedStringsRunAfterTheCallbackInOrder)
{
    input.lines = {"SENDER"};
    host.commandLine().run();
    EXPECT_EQ(log(), (std::vector<std::string>{"sender returns", "first", "second"}));
    // The echoed string shows as typed; the silent one does not.
    EXPECT_EQ(transcript, "Command: SENDER\nCommand: FIRST\nCommand: \nCommand: ");
}

TEST_F(Documents, NothingQueuedRunsWhileACommandRuns)
{
    auto* stack = static_cast<AcEdCommandStack*>(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS"));
    stack->addCommand("T", "ASKER", "ASKER", 0, [] {
        acDocManagerPtr()->sendStringToExecute(nullptr, "FIRST\n", true, false, true);
        ads_point p;
        log().push_back(acedGetPoint(nullptr, "\nPoint: ", p) == RTNORM ? "point" : "no point");
    });
    input.lines = {"ASKER", "1,1"};
    host.commandLine().run();
    EXPECT_EQ(log(), (std::vector<std::string>{"point", "first"}));
}

TEST_F(Documents, FlushTakesTheObjectsChangedSinceTheLastOne)
{
    AcApDocument* document = acDocManagerPtr()->curDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->database(), &drawing());
    document->transactionManager()->flushGraphics();
    const AcDbObjectId text = appendText({0, 0, 0}, "a");
    document->transactionManager()->queueForGraphicsFlush();
    document->transactionManager()->flushGraphics();
    const std::vector<AcDbObjectId>& flushed = host.display().lastFlushed();
    EXPECT_EQ(std::count(flushed.begin(), flushed.end(), text), 1);
    document->transactionManager()->flushGraphics();
    EXPECT_TRUE(host.display().lastFlushed().empty());
}

}  // namespace
