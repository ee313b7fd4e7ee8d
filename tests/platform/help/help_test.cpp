/*
 * Drives the help window of the running program by commands and key presses and judges it by the
 * plain text of the page shown. The fixture puts the help files in place before it starts the
 * program. After a command or key it lets events settle, and only then does page look at the
 * active window.
 */
#include "platform/help/help.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

namespace kv::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class HelpTest : public DeskTest {
protected:
    HelpTest() {
        for (const char* file : {"KVHELP.HLP", "WINHELP.HLP"})
            std::filesystem::copy(HostPath(KV_PROGRAM_DIR) / file, ToHostPath(Directory));
        start();
    }

    void choose(MainCommand command) {
        PostCommand(MainWindow, command);
        settle();
    }
    // The key goes to the native window, so Qt routes it like a real one: to a shortcut such as
    // Alt+C or to the widget with the focus.
    void pressInHelp(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, modifiers);
        settle();
    }
    // Empty when no page is visible, which is how a test sees that a search has opened no topic.
    static std::string page() {
        const auto* browser = QApplication::activeWindow()->findChild<QTextBrowser*>();
        return browser != nullptr && browser->isVisible() ? browser->toPlainText().toStdString() : "";
    }
};

TEST_F(HelpTest, ContentsLinksAndBackWorkByKeyboard) {
    press("F1");
    EXPECT_THAT(page(), StartsWith("Korvane Help\nGetting Started\nWelcome to Korvane\n"));
    pressInHelp(Qt::Key_Tab);
    pressInHelp(Qt::Key_Return);
    EXPECT_THAT(page(), StartsWith("Welcome to Korvane"));
    pressInHelp(Qt::Key_C, Qt::AltModifier);
    pressInHelp(Qt::Key_B, Qt::AltModifier);
    EXPECT_THAT(page(), StartsWith("Welcome to Korvane"));
    pressInHelp(Qt::Key_Escape);
    EXPECT_FALSE(IsHelpOpen());

    choose(CMD_HELP_ON_HELP);
    EXPECT_THAT(page(), StartsWith("How to Use Help"));
    choose(CMD_EXIT);
    EXPECT_FALSE(isRunning() || IsHelpOpen());
}

TEST_F(HelpTest, TheSearchFollowsWhatIsTyped) {
    choose(CMD_HELP_SEARCH);
    QTest::keyClicks(QApplication::focusWidget(), "no such word");
    pressInHelp(Qt::Key_Return);
    EXPECT_EQ(page(), "");

    pressInHelp(Qt::Key_S, Qt::AltModifier);
    // The title of the expected page holds neither word, so the page must be found by something
    // other than its title.
    QTest::keyClicks(QApplication::focusWidget(), "ILLEGAL us");
    pressInHelp(Qt::Key_Return);
    EXPECT_THAT(page(), StartsWith("Korvane in an Office"));
}

TEST_F(HelpTest, AMissingOrDamagedFileIsNamed) {
    const std::string file = JoinPath(Directory, "KVHELP.HLP");
    ASSERT_TRUE(WriteFile(file, ReadFile(file)->substr(0, 500)));
    choose(CMD_HELP_SEARCH);
    EXPECT_THAT(page(), testing::AllOf(HasSubstr("damaged"), HasSubstr("KVHELP.HLP")));

    // Nothing closes help between the two halves, so the file has to be looked for again, not
    // remembered as damaged.
    RemoveFile(file);
    choose(CMD_HELP_CONTENTS);
    pressInHelp(Qt::Key_C, Qt::AltModifier);
    EXPECT_THAT(page(), HasSubstr("missing"));
}

} // namespace
} // namespace kv::test
