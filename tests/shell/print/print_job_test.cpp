/*
 * Takes print jobs from the printer setup to finished PDF files in a tray folder, driven by keys
 * and clicks. askForJob starts a job of three sheets and returns with the setup open; the test
 * then changes conditions and confirms or cancels. The drawing runs after that, and sheetsDrawn
 * tells how far it came. The cases cover paper and orientation, file names, cancelling, disk
 * failures and the settings that outlast a job.
 */
#include "shell/print/print_job.h"

#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "resources/printing.h"
#include "shell/data/parameters.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"
#include "tests/support/desk/printouts.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrintJobs : public DeskTest {
protected:
    /// Leaves the printer setup open. The job prints one word on each of three sheets.
    void askForJob(PrintLayout layout = PrintLayout::Report) {
        if (!isRunning())
            start();
        sheetsDrawn = 0;
        // The layout is captured by value because the lambda is still waiting in the setup when
        // askForJob returns. The counter lives in the fixture for the same reason.
        call([this, layout] {
            std::unique_ptr<PrintJob> job = StartPrintJob(MainWindow, layout);
            // Leaving the setup with Esc gives no job, so nothing is drawn, and EndPrintJob
            // receives the empty pointer.
            for (int sheet = 0; job && sheet < 3; ++sheet) {
                // The first sheet is open from the start, so three sheets need two calls.
                if (sheet > 0)
                    NewSheet(*job);
                // Once a job has been cancelled or has failed, the loop runs on without drawing,
                // so the counter holds the number of sheets drawn while the job was active.
                if (!PrintingActive(*job))
                    continue;
                // The text is given in the single-byte Windows character set. The literal is split
                // because the final e is a hexadecimal digit and would otherwise be read as part
                // of the escape before it.
                job->PrinterDC.canvas().text({0, 0}, "Gr\xFC\xDF"
                                                     "e");
                if (++sheetsDrawn == cancelOnSheet) {
                    screenshot("abort");
                    // Presses the focused button of the window on top, which is how the test
                    // cancels from inside the drawing.
                    PostCommand(top(), focusedId());
                }
            }
            EndPrintJob(std::move(job));
        });
    }

    PrinterTray tray;
    int sheetsDrawn = 0;
    // Sheets are counted from 1, so 0 means that the job is not cancelled.
    int cancelOnSheet = 0;
};

TEST_F(PrintJobs, ReportsAreLandscapeExceptOnA5AndLabelsAlwaysPortrait) {
    // Sizes are in hundredths of an inch, cut to whole numbers: A4 is 210 by 297 mm, or 8.267 by
    // 11.69 inches, which gives 826 and 1169.
    const std::tuple<Paper, PrintLayout, Size> cases[] = {
        {Paper::Letter, PrintLayout::Labels, {850, 1100}},
        {Paper::Letter, PrintLayout::Report, {1100, 850}},
        {Paper::A4, PrintLayout::Report, {1169, 826}},
        {Paper::A5, PrintLayout::Report, {583, 826}},
    };
    for (const auto& [paper, layout, size] : cases) {
        tray.loadPaper(paper);
        askForJob(layout);
        press("Return");
        const Printout printout = tray.take();
        EXPECT_EQ(printout.sheetSize, size) << PaperName(paper);
        EXPECT_THAT(printout.pages, testing::Each(ElementsAre("Grüße")));
        EXPECT_EQ(printout.sheets, 3);
        EXPECT_EQ(top(), MainWindow);
    }
}

TEST_F(PrintJobs, AFileIsNeverOverwritten) {
    const HostPath taken = ToHostPath(tray.Folder) / "Korvane-2027-03-10-001.pdf";
    ReplaceHostFile(taken, "mine");
    askForJob();
    press("Return");
    // The number in the name moves on to 002 because 001 is taken, and the file that was there
    // keeps its content.
    EXPECT_THAT(tray.files(), ElementsAre(taken.filename(), "Korvane-2027-03-10-002.pdf"));
    EXPECT_EQ(HostFile(taken, HostFile::Mode::Read).readAll(), "mine");
}

TEST_F(PrintJobs, CancelStopsTheJobAndLeavesNoFileEvenOnTheLastSheet) {
    // After the third sheet no further sheet is begun, so a cancel there has to be honoured when
    // the job is ended.
    for (const int sheet : {1, 3}) {
        cancelOnSheet = sheet;
        askForJob();
        press("Return");
        EXPECT_EQ(sheetsDrawn, sheet);
        EXPECT_THAT(tray.files(), IsEmpty());
        EXPECT_EQ(top(), MainWindow);
    }
}

TEST_F(PrintJobs, TheFirstFailureIsShownOnceAndEndsTheJob) {
    // The file is made, two sheets and the end are written, and it is synced.
    const std::pair<const char*, int> outcomes[] = {{": Printing Interrupted", 0},
                                                    {"Error: Error While Printing", 1},
                                                    {"Error: Error While Printing", 2},
                                                    {"Error: Error While Printing", 3},
                                                    {"Error: Error While Printing", 3}};
    int step = 0;
    for (const auto& [complaint, sheets] : outcomes) {
        askForJob();
        // The failure is confined to files with .part in their name, so it strikes the output
        // while it is being written. It is armed after the setup has opened. Step 0 stops the job
        // before a sheet is drawn, step 1 after the first, step 2 after the second, and steps 3
        // and 4 after all three.
        const FailingDisk disk(step++, ".part");
        press("Return");
        EXPECT_EQ(dismiss(), complaint);
        // One dismissal leads back to the main window, so no second message was waiting behind the
        // first.
        EXPECT_EQ(top(), MainWindow);
        EXPECT_EQ(sheetsDrawn, sheets);
        EXPECT_THAT(tray.files(), IsEmpty());
    }
}

TEST_F(PrintJobs, AFolderThatIsGoneOrCannotBeWrittenInterruptsPrinting) {
    // The first folder does not exist; the second does, but no file can be created in it.
    for (const char* folder : {"C:\\GONE", "/proc"}) {
        ASSERT_TRUE(WritePrinterSettings(PdfFilePrinter, {Paper::A4, folder}));
        askForJob();
        press("Return");
        EXPECT_EQ(dismiss(), ": Printing Interrupted");
    }
}

TEST_F(PrintJobs, OkStoresPrinterAndMarginAndCancelNothing) {
    // The value names the driver and then its ports, and the setup lists one row for each port.
    WriteProfileString("devices", "Archive", "PDF, LPT1:,LPT2:");
    WriteProfileString("devices", "Plotter", "NOSUCH,COM2:");
    WriteProfileString("Archive", "folder", tray.Folder);
    ASSERT_TRUE(WriteParameters({{KVPARAM::LeftMargin, '0'}}));
    // Joins the stored printer and the margin flag into one text, so PDF File,PDF,FILE:0 ends with
    // the margin 0.
    const auto stored = [] {
        return GetProfileString("windows", "device") + ReadParameterChar(KVPARAM::LeftMargin);
    };

    askForJob();
    screenshot("printer-setup");
    EXPECT_THAT(rows(PRSETUP::Printers), testing::IsSupersetOf({"Archive on LPT1:", "Archive on LPT2:"}));
    EXPECT_EQ(ListSelectedText((*this)[PRSETUP::Printers]), "PDF File on FILE:");
    // Changes both the printer and the margin before leaving, so that Esc has something to
    // discard.
    press("Home Down Alt+L Esc");
    EXPECT_EQ(stored(), "PDF File,PDF,FILE:0");
    EXPECT_THAT(tray.files(), IsEmpty());

    askForJob();
    clickRow(PRSETUP::Printers, 2);
    // The driver named for this printer does not exist. Both buttons refuse it and leave the setup
    // open, so the test can go on to choose another row.
    for (const int button : {int{PRSETUP::Setup}, IDOK}) {
        click(button);
        EXPECT_EQ(dismiss(), "PrSetup: Cannot Access Specified Printer Driver");
    }
    clickRow(PRSETUP::Printers, 1);
    click(PRSETUP::LeftMargin);
    {
        // A failed store keeps the setup open with its choices, which is why the second click on
        // OK needs no new input.
        const FailingDisk disk;
        click(IDOK);
        EXPECT_EQ(dismiss(), "PrSetup: Error in Printer Setup");
    }
    click(IDOK);
    EXPECT_EQ(stored(), "Archive,PDF,LPT2:1");
    EXPECT_EQ(tray.take().sheets, 3);

    askForJob();
    EXPECT_EQ(ListSelectedText((*this)[PRSETUP::Printers]), "Archive on LPT2:");
    EXPECT_TRUE(IsChecked((*this)[PRSETUP::LeftMargin]));
}

TEST_F(PrintJobs, SetupChoosesThePaperAndAFolderThatExists) {
    // Starts with a different paper and folder, so that the result can come only from what is
    // chosen in the dialog.
    ASSERT_TRUE(WritePrinterSettings(PdfFilePrinter, {Paper::Letter, "C:\\"}));
    askForJob();
    press("Alt+S End");
    screenshot("printer-settings");
    fill(PRSETTINGS::Folder, "C:\\NOWHERE");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: No Such Folder");
    // Typed without a click into the field: after the refusal the focus is back on the folder and
    // the new text replaces the old.
    type(ToHostPath(tray.Folder).string());
    press("Return");
    click(IDOK);
    // 583 is the short side of A5, which a report uses upright.
    EXPECT_EQ(tray.take().sheetSize.width, 583);
    EXPECT_EQ(GetProfileString("PDF File", "paper"), "A5");
}

} // namespace
} // namespace kv::test
