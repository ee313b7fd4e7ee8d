/*
 * Places text and rules on printed pages, with one or two pages to a sheet. A PrintPage holds the
 * bounds of the current page and the height reached, PrintY; PrintText and DrawRule draw there
 * without moving it, while AdvanceLine and PrintLine move it down. PrintReport starts the job,
 * runs the report on a fresh page and ends the job. A report has to set sectionHeader before its
 * first PageBreak, which calls it.
 */
#include "contacts/reports/print_page.h"

#include "shell/controls/boxes.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

#include <algorithm>
#include <limits>

namespace kv::contacts {
namespace {

constexpr int BottomMargin = 120;
/// A heading may push its block this far beyond PageBottom.
constexpr int Overhang = 36;
/// Between the two pages of a sheet.
constexpr int Gutter = 68;

int BaseLeftMargin(const PrintJob& job) {
    return job.leftMargin ? Chars(10) : 0;
}

/// The left margin shifts the text column and does not narrow it.
int ColumnWidth(const PrintJob& job) {
    const int wanted = (job.paper == Paper::Letter ? 600 : 639) - Chars(25);
    // For two pages on a printable width of 1000 without a left margin, each page gets at most
    // (1000 - 68) / 2 = 466.
    const int room = job.PrinterDC.printableSize().width - BaseLeftMargin(job);
    return std::min(wanted, job.TwoUp ? (room - Gutter) / 2 : room);
}

/// Where the lines of the left page end.
int BaseRightEdge(const PrintJob& job) {
    return BaseLeftMargin(job) + ColumnWidth(job);
}

int FindPageBottom(const PrintJob& job) {
    const int height = job.PrinterDC.printableSize().height;
    // Heights are hundredths of an inch. A sheet of 1100 gives 279 millimetres and 1255 - 150 =
    // 1105, so the second limit, 1100 - 36 = 1064, decides; for a height of 600 the first one
    // does, with 534 against 564.
    const int millimetres = height * 254 / 1000;
    return std::min(millimetres * 9 / 2 - BottomMargin - BottomMargin / 4, height - Overhang);
}

void BeginPage(PrintPage& page, bool onRightHalf) {
    page.OnRightHalf = onRightHalf;
    page.LeftMargin = onRightHalf ? BaseRightEdge(page.job) + Gutter : BaseLeftMargin(page.job);
    page.RightEdge = page.LeftMargin + ColumnWidth(page.job);
    // PageBreak takes 0 to mean that this page still lacks its header.
    page.PrintY = 0;
}

std::size_t CountFitting(const Font& font, std::string_view text, int width) {
    return FitTextToWidth(text, width, [&](std::string_view part) { return TextWidth(font, part); });
}

void DrawLine(const PrintPage& page, int left, int right, Pen pen, int lineHeight) {
    const int y = page.PrintY + lineHeight / 2;
    page.job.PrinterDC.canvas().line({left, y}, {right, y}, colour::Black, pen);
}

} // namespace

PrintPage SetUpPrintPage(PrintJob& job) {
    PrintPage page{.job = job, .PageBottom = FindPageBottom(job)};
    BeginPage(page, false);
    return page;
}

// EndPrintJob is called even if no job was started, and then gets a null pointer.
void PrintReport(Window owner, const std::function<void(PrintPage&)>& report) {
    std::unique_ptr<PrintJob> job = StartPrintJob(owner, PrintLayout::Report);
    if (job) {
        PrintPage page = SetUpPrintPage(*job);
        report(page);
    }
    EndPrintJob(std::move(job));
}

bool CheckRecordsToPrint(Window owner, bool anyRecords) {
    if (!anyRecords)
        ShowCaution(owner, "No Records to Print");
    return anyRecords;
}

bool PageBreak(PrintPage& page, int blockHeight, bool forceHeader) {
    // A block that ends exactly at PageBottom still fits. With two pages to a sheet, a full left
    // page goes on at the right half, and a new sheet comes after the right one.
    if (page.PrintY + blockHeight > page.PageBottom) {
        const bool sameSheet = page.job.TwoUp && !page.OnRightHalf;
        if (!sameSheet)
            NewSheet(page.job);
        BeginPage(page, sameSheet);
    }
    // Taken before the header is drawn, because the header moves PrintY.
    const bool firstOnPage = page.PrintY == 0;
    if (firstOnPage || forceHeader)
        page.sectionHeader();
    return firstOnPage;
}

void AdvanceLine(PrintPage& page, int distance) {
    page.PrintY += distance;
}

int PrintText(const PrintPage& page, const Font& font, int x, std::string_view text, std::optional<int> end) {
    std::string shown = TrimRight(text);
    // Text that is too wide is cut and not wrapped. The end is a position on the sheet and not a
    // width, and the result is where the shown text ends, so callers can place more beside it.
    shown.resize(CountFitting(font, shown, end.value_or(page.RightEdge) - x));
    Canvas canvas = page.job.PrinterDC.canvas();
    canvas.setFont(font);
    canvas.text({x, page.PrintY}, shown);
    return x + TextWidth(font, shown);
}

void PrintInLastColumn(const PrintPage& page, const Font& font, int characters, std::string_view text) {
    // Text wider than its column starts further left, so that it still ends at the right edge.
    const int width = std::max(Chars(characters, font), TextWidth(font, TrimRight(text)));
    PrintText(page, font, page.RightEdge - width, text);
}

void PrintAtColumn(const PrintPage& page, const Font& font, int characters, std::string_view text) {
    // The huge end lifts the usual cut at the right edge, so this text is printed whole.
    PrintText(page, font, page.RightEdge - Chars(characters, font), text, std::numeric_limits<int>::max());
}

void PrintLine(PrintPage& page, const Font& font, int x, std::string_view text) {
    PrintText(page, font, x, text);
    AdvanceLine(page, LineHeight(font));
}

void DrawRule(const PrintPage& page, int x, Pen pen, int lineHeight) {
    DrawLine(page, x, page.RightEdge, pen, lineHeight);
}

void DrawNoteDivider(const PrintPage& page, int x) {
    // The word starts at two thirds of the right edge: 400 for an edge of 600.
    const int word = page.RightEdge - page.RightEdge / 3;
    DrawLine(page, x, word, MediumPen, LineHeight(NoteFont));
    PrintText(page, NoteFont, word, "Note");
    DrawRule(page, word + Chars(5, NoteFont), MediumPen, LineHeight(NoteFont));
}

void DrawSectionTitle(PrintPage& page, std::string_view title) {
    PrintLine(page, SectionFont, page.LeftMargin, title);
}

// Takes the next printed line off the front of note, along with one line break after it.
std::string_view WrapTextLine(std::string_view& note, int width) {
    // No character is narrower than one unit, so there is no need to measure any more of them.
    std::string_view line = note.substr(0, static_cast<std::size_t>(width));
    line = line.substr(0, line.find_first_of("\r\n"));
    // The character that reaches the width is still taken.
    if (const std::size_t taken = CountFitting(NoteFont, line, width - 1) + 1; taken < line.size()) {
        // Breaks at the last blank up to the limit: "aaa bbb ccc" with 5 taken gives "aaa" and
        // leaves " bbb ccc". The rest begins with that blank, so a blank at 0 is passed over;
        // breaking there would give an empty line and never move on. Without a usable blank the
        // word itself is cut.
        const std::size_t blank = line.rfind(' ', taken);
        line = line.substr(0, blank != 0 && blank != std::string_view::npos ? blank : taken);
    }
    note.remove_prefix(line.size());
    // A "\r\n" goes as one break, while of "\n\n" one stays behind and gives an empty line.
    for (const char lineEnd : {'\r', '\n'}) {
        if (note.starts_with(lineEnd))
            note.remove_prefix(1);
    }
    return line;
}

void PrintNote(PrintPage& page, std::string_view note, int indent) {
    const int width = page.RightEdge - page.LeftMargin - Chars(indent + 3, NoteFont);
    while (!note.empty() && PrintingActive(page.job)) {
        // Asked for line by line, so a long note runs on over pages that each get their header.
        PageBreak(page, LineHeight(NoteFont));
        // WrapTextLine shortens note, which is what brings the loop to its end.
        PrintLine(page, NoteFont, page.LeftMargin + Chars(indent, NoteFont), WrapTextLine(note, width));
    }
}

std::string HeaderDate(std::string_view date) {
    return A4FORMAT(date, IsMonthFirst() ? "MMM DD, CCYY" : "DD MMM CCYY");
}

} // namespace kv::contacts
