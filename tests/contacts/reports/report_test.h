// The fixture of the reports' tests.
#pragma once

#include "platform/system/charset.h"
#include "shell/data/parameters.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"
#include "tests/support/desk/printouts.h"

namespace kv::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// "Item001", "Item002" and so on, from `first`.
inline std::vector<std::string> Numbered(const char* word, int count, int first = 1) {
    std::vector<std::string> words;
    // The number has at least three digits, so a list built in rising order also sorts that way up
    // to 999: ("Item", 2, 9) gives "Item009" and "Item010". A count of zero gives an empty list.
    for (int number = first; number < first + count; ++number)
        words.push_back(Format("%s%03d", word, number));
    return words;
}

inline std::string Sentence(const std::vector<std::string>& words) {
    std::string sentence;
    for (const std::string& word : words)
        sentence += (sentence.empty() ? "" : " ") + word;
    return sentence;
}

class ReportTest : public DeskTest {
protected:
    // Starts the program at the first request and reuses it afterwards, so a test can fill its
    // tables before asking and can ask for several reports in one run.
    void ask(const std::function<void()>& report) {
        if (!isRunning())
            start();
        call(report);
    }

    /// Confirms the printer setup.
    Printout confirm() {
        click(IDOK);
        return tray.take();
    }

    Printout print(const std::function<void()>& report) {
        ask(report);
        return confirm();
    }

    /// Presses OK in a dialog of formats.
    Printout printChoice() {
        press("Return");
        return confirm();
    }

    // Runs the check six times, once for each pair of paper and margin. Paper and parameter keep
    // their last values afterwards, A5 and '1'. A failed write leaves this function, but not the
    // test that called it.
    void onEveryPaper(const std::function<void()>& check) {
        for (const Paper paper : {Paper::Letter, Paper::A4, Paper::A5}) {
            for (const char margin : {'0', '1'}) {
                SCOPED_TRACE(PaperName(paper) + ", left margin " + margin);
                tray.loadPaper(paper);
                ASSERT_TRUE(WriteParameters({{KVPARAM::LeftMargin, margin}}));
                check();
            }
        }
    }

    PrinterTray tray;
};

} // namespace kv::test
