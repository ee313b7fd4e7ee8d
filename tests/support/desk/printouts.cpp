/*
 * Turns a printed PDF file back into words with places, and those into pages of lines that a test
 * can compare. take() does it in that order: ReadWords() fills the words and the sheet size,
 * GatherPages() groups them by their height on the sheet, and CheckPlaces() looks for overlaps and
 * words near the edge. PrinterTray sets up the printer and the folder that the files land in.
 */
#include "tests/support/desk/printouts.h"

#include "platform/system/drives.h"
#include "platform/system/files.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QXmlStreamReader>

#include <algorithm>

namespace kv::test {
namespace {

// Needs pdftotext on the path. A failure here ends only this function, and take() goes on without
// words.
void ReadWords(const HostPath& file, Printout& printout) {
    QProcess reader;
    reader.start("pdftotext", {"-raw", "-bbox", file.c_str(), "-"});
    ASSERT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
    for (QXmlStreamReader xml(reader.readAllStandardOutput()); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto length = [&](const char* name) {
            // PDF points are 1/72 inch: a Letter sheet's width of 612 becomes 850 hundredths.
            return qRound(xml.attributes().value(name).toDouble() / 0.72);
        };
        if (xml.name() == u"page") {
            ++printout.sheets;
            printout.sheetSize = {length("width"), length("height")};
        } else if (xml.name() == u"word") {
            const Rect rect = Rect::fromEdges(length("xMin"), length("yMin"), length("xMax"), length("yMax"));
            printout.words.push_back({xml.readElementText().toStdString(), printout.sheets, rect});
        }
    }
}

// Relies on the order in which the words were printed. A drop of 3 stays on the line, 17 begins a
// new line, and a jump from 800 up to 50 begins a new page, such as the second half of a sheet.
void GatherPages(Printout& printout) {
    constexpr int SameLine = 6;
    constexpr int BackAtTheTop = 25;
    // Its sheet is 0 and real sheets count from 1, so the first word opens a page and pages.back()
    // exists for the others.
    PrintedWord previous;
    for (const PrintedWord& word : printout.words) {
        const int drop = word.rect.y - previous.rect.y;
        if (word.sheet != previous.sheet || drop < -BackAtTheTop)
            printout.pages.push_back({word.text});
        else if (std::abs(drop) > SameLine)
            printout.pages.back().push_back(word.text);
        else
            printout.pages.back().back() += " " + word.text;
        previous = word;
    }
}

void CheckPlaces(const Printout& printout) {
    const auto toQt = [](const Rect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); };
    const QRect printable =
        toQt(Rect{0, 0, printout.sheetSize.width, printout.sheetSize.height}.shrunk(17, 17));
    for (auto word = printout.words.begin(); word != printout.words.end(); ++word) {
        EXPECT_TRUE(printable.contains(toQt(word->rect)))
            << word->text << " lies outside sheet " << word->sheet;
        // Stops at the next sheet, since the words come sheet by sheet. The boxes are lowered in
        // height first, so that closely set lines may touch.
        for (auto other = word + 1; other != printout.words.end() && other->sheet == word->sheet; ++other) {
            if (toQt(word->rect.shrunk(0, 3)).intersects(toQt(other->rect.shrunk(0, 3))))
                ADD_FAILURE() << word->text << " and " << other->text << " overlap on sheet " << word->sheet;
        }
    }
}

} // namespace

PrintedWord Printout::find(std::string_view text) const {
    const auto word =
        std::find_if(words.begin(), words.end(), [&](const PrintedWord& each) { return each.text == text; });
    EXPECT_TRUE(word != words.end()) << text << " was not printed";
    return word != words.end() ? *word : PrintedWord();
}

std::vector<std::string> Printout::wordsLike(std::string_view start) const {
    std::vector<std::string> found;
    for (const PrintedWord& word : words) {
        if (word.text.starts_with(start))
            found.push_back(word.text);
    }
    return found;
}

PrinterTray::PrinterTray() {
    EXPECT_TRUE(MakeDirectory(Folder) && WriteDefaultPrinter(PdfFilePrinter));
    loadPaper(Paper::Letter);
}

void PrinterTray::loadPaper(Paper paper) {
    // Paper and folder are written together, so the folder has to be given again with every change
    // of paper.
    EXPECT_TRUE(WritePrinterSettings(PdfFilePrinter, {paper, Folder}));
}

std::vector<std::string> PrinterTray::files() const {
    std::vector<std::string> names = HostDirectoryNames(ToHostPath(Folder));
    std::sort(names.begin(), names.end());
    return names;
}

Printout PrinterTray::take() {
    Printout printout;
    const std::vector<std::string> names = files();
    // With several files the test fails, but the first by name is still read.
    EXPECT_EQ(names.size(), 1U);
    if (names.empty())
        return printout;

    const HostPath file = ToHostPath(Folder) / names.front();
    ReadWords(file, printout);
    GatherPages(printout);
    CheckPlaces(printout);
    if (const char* directory = std::getenv("KORVANE_SCREENSHOTS")) {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::copy_file(file,
                                   HostPath(directory) / (test + "-" + std::to_string(++taken_) + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Removed only after the copy is made; the next take() again expects a single file.
    RemoveHostFile(file);
    return printout;
}

} // namespace kv::test
