// The page on which every report but the labels is set, from the top down. Lengths are hundredths of an inch.
#pragma once

#include "shell/print/print_job.h"

#include <functional>
#include <string>
#include <string_view>

namespace kv::contacts {

enum class Weight { Normal, Bold };

constexpr Font CreatePrintFont(int height, int width, Weight weight = Weight::Normal, bool italic = false) {
    return {.height = height, .width = width, .bold = weight == Weight::Bold, .italic = italic};
}

constexpr Font BodyFont = CreatePrintFont(16, 7);
constexpr Font BoldBodyFont = CreatePrintFont(16, 7, Weight::Bold);
constexpr Font NameFont = CreatePrintFont(16, 8, Weight::Bold);
constexpr Font NoteFont = CreatePrintFont(16, 6, Weight::Normal, true);
constexpr Font SectionFont = CreatePrintFont(18, 8, Weight::Bold);
constexpr Font HeaderFont = CreatePrintFont(30, 12, Weight::Bold);

/// The width of that many average characters.
constexpr int Chars(int count, const Font& font = BodyFont) {
    return count * font.width;
}

/// What a text that is cut short leaves free before the next column.
constexpr int ColumnGap = 4;

enum Pen { ThinPen = 1, MediumPen = 2, ThickPen = 3 };

/// A whole sheet, or one half of it when two pages lie side by side.
struct PrintPage {
    PrintJob& job;
    int PrintY = 0;
    int LeftMargin = 0;
    int RightEdge = 0;
    /// The lowest that a block may reach.
    int PageBottom = 0;
    bool OnRightHalf = false;
    /// PageBreak prints this at the top of every page, and wherever it is forced to.
    std::function<void()> sectionHeader;
};

PrintPage SetUpPrintPage(PrintJob& job);
/// Runs a report inside a print job, unless the user decides otherwise in the printer setup.
void PrintReport(Window owner, const std::function<void(PrintPage&)>& report);
/// Whether there is anything to print; when there is not, the user is told.
bool CheckRecordsToPrint(Window owner, bool anyRecords);

/// Makes room for a block, and answers whether it is the first on its page.
bool PageBreak(PrintPage& page, int blockHeight, bool forceHeader = false);
void AdvanceLine(PrintPage& page, int distance);

/// On the current line, cut off before `end` or else before the right edge. Answers where the text ends.
int PrintText(const PrintPage& page, const Font& font, int x, std::string_view text,
              std::optional<int> end = {});
/// In a column that many characters before the right edge. A wider text begins earlier.
void PrintInLastColumn(const PrintPage& page, const Font& font, int characters, std::string_view text);
/// That many characters before the right edge, and whole: a wider text runs on into the margin beyond it.
void PrintAtColumn(const PrintPage& page, const Font& font, int characters, std::string_view text);
/// Prints a text and moves to the next line.
void PrintLine(PrintPage& page, const Font& font, int x, std::string_view text);

/// From x to the right edge, through the middle of the current line.
void DrawRule(const PrintPage& page, int x, Pen pen, int lineHeight);
/// A rule with the word "Note" let into it.
void DrawNoteDivider(const PrintPage& page, int x);
void DrawSectionTitle(PrintPage& page, std::string_view title);

/// Takes one line off the front of a note.
std::string_view WrapTextLine(std::string_view& note, int width);
/// Wrapped, over as many pages as it takes, and indented by that many characters.
void PrintNote(PrintPage& page, std::string_view note, int indent);

/// "Mar 10, 2027" or "10 Mar 2027", in the user's date order.
std::string HeaderDate(std::string_view date);

} // namespace kv::contacts
