// The window as the source of answers: a click becomes the typed point it stands for, a prompt
// waits in its own event loop for whatever the user does, lets queued command-line input run,
// and the window closing ends every prompt from then on.
#include <gtest/gtest.h>

#include <QTimer>

#include "workbench/input/GuiInputSource.h"
#include "workbench/input/PointText.h"

using wb::editor::Answer;
using wb::input::GuiInputSource;
using wb::editor::Prompt;

namespace {

TEST(PointText, AsPreciseAsThePixelAndNoMore)
{
    const struct {
        AcGePoint3d point;
        double resolution;
        const char* text;
    } cases[] = {
        {{12.5, 30.0, 0.0}, 0.1, "12.5,30"},
        {{12.3456789, -7.0, 0.0}, 0.01, "12.3457,-7"},
        {{-0.0000001, 1e6, 0.0}, 0.5, "0,1000000"},
        {{1.0 / 3.0, 2.0 / 3.0, 0.0}, 1e-9, "0.33333333333,0.66666666667"},
        {{1.0 / 3.0, 0.0, 0.0}, 0.0, "0.333333333333,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wb::input::pointText(c.point, c.resolution), c.text) << c.text;
}

class GuiInputSourceTest : public ::testing::Test {
protected:
    bool queued = false;
    GuiInputSource source{[this] { return queued; }};
    Prompt command{"\nCommand: ", true, {}};
    Prompt point{"\nSpecify first point: ", false, {}};
};

TEST_F(GuiInputSourceTest, AnswersGivenBeforeAPromptWaitInOrder)
{
    source.enterLine("LINE");
    source.enterPoint({1.0, 2.0, 0.0}, 0.1);
    source.cancel();
    EXPECT_EQ(source.nextAnswer(command).text, "LINE");
    EXPECT_EQ(source.nextAnswer(point).text, "1,2");
    EXPECT_EQ(source.nextAnswer(point).kind, Answer::Kind::Cancel);
    EXPECT_EQ(source.waiting(), nullptr);
}

TEST_F(GuiInputSourceTest, APromptWaitsUntilTheUserAnswers)
{
    std::string seenWaiting;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(source.waiting(), nullptr);
        seenWaiting = source.waiting()->text;
        source.enterPoint({3.25, 4.0, 0.0}, 0.01);
    });
    const Answer answer = source.nextAnswer(point);
    EXPECT_EQ(answer.kind, Answer::Kind::Line);
    EXPECT_EQ(answer.text, "3.25,4");
    EXPECT_EQ(seenWaiting, point.text);
    EXPECT_EQ(source.waiting(), nullptr);
}

TEST_F(GuiInputSourceTest, QueuedInputOfTheCommandLineRunsFromTheCommandPromptOnly)
{
    queued = true;
    EXPECT_EQ(source.nextAnswer(command).kind, Answer::Kind::Yield);
    // Inside a command the queue waits; the prompt waits for the user.
    QTimer::singleShot(0, [&] {
        source.poke();
        QTimer::singleShot(0, [&] { source.enterLine("5,5"); });
    });
    EXPECT_EQ(source.nextAnswer(point).text, "5,5");

    queued = false;
    QTimer::singleShot(0, [&] {
        queued = true;
        source.poke();
    });
    EXPECT_EQ(source.nextAnswer(command).kind, Answer::Kind::Yield);
}

TEST_F(GuiInputSourceTest, TheWindowClosingEndsThisAndEveryLaterPrompt)
{
    QTimer::singleShot(0, [&] { source.end(); });
    EXPECT_EQ(source.nextAnswer(point).kind, Answer::Kind::End);
    source.enterLine("too late");
    EXPECT_EQ(source.nextAnswer(command).kind, Answer::Kind::End);
    EXPECT_TRUE(source.ended());
}

TEST_F(GuiInputSourceTest, ObserverSeesEachPromptStartAndTheOneBelowWhenItEnds)
{
    std::vector<std::string> seen;
    source.setPromptObserver([&](const Prompt* p) { seen.push_back(p ? p->text : "none"); });
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { source.enterLine("inner"); });
        EXPECT_EQ(source.nextAnswer(point).text, "inner");
        source.enterLine("outer");
    });
    EXPECT_EQ(source.nextAnswer(command).text, "outer");
    EXPECT_EQ(seen, (std::vector<std::string>{command.text, point.text, command.text, "none"}));
}

}  // namespace
