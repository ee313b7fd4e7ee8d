/*
 * Prints birthdays and anniversaries in two layouts: the list of today and tomorrow, and the list
 * of one month or all months of a book. Both give PrintReport a callback that sets
 * page.sectionHeader and then walks the entries. The header must be set first, because PageBreak
 * calls it at the top of a page. Entries have to arrive grouped by day or month, since the loops
 * compare an entry just with the one before it.
 */
#include "contacts/reports/birthday_reports.h"

#include "contacts/reports/print_page.h"
#include "shell/support/dates.h"

#include <algorithm>

namespace kv::contacts {
namespace {

/// The name, cut short before the last column, which is that wide.
void PrintBirthdayName(const PrintPage& page, const BirthdayEntry& entry, int column) {
    PrintText(page, BodyFont, page.LeftMargin, entry.who, page.RightEdge - column - ColumnGap);
}

// ---- Today and tomorrow

void PrintBirthdayPageHeader(PrintPage& page) {
    const int line = LineHeight(HeaderFont);
    PrintText(page, HeaderFont, page.LeftMargin, "Birthday & Anniversary List");
    // DrawRule draws half a line below PrintY, so after this half line the rule lies a full line
    // below the top of the title.
    AdvanceLine(page, line / 2);
    DrawRule(page, page.LeftMargin, ThickPen, line);
    AdvanceLine(page, line);
}

void PrintOccasion(PrintPage& page, const BirthdayList& list, Occasion occasion) {
    const int line = LineHeight(BodyFont);
    const int subHeaderHeight = LineHeight(SectionFont) + LineHeight(SectionFont) / 3;
    std::string day;
    for (const BirthdayEntry& entry : list.of(occasion)) {
        const bool newDay = entry.date != day;
        // An empty day marks the first entry, which needs no gap above it.
        if (newDay && !day.empty())
            AdvanceLine(page, line + line / 2);
        day = entry.date;

        // The sub-header's height is asked for together with the entry's, so that a sub-header
        // never ends a page without an entry under it. On a new page it is repeated even if the
        // day goes on.
        const bool newPage = PageBreak(page, line + (newDay ? subHeaderHeight : 0));
        if (newPage || newDay) {
            PrintText(page, SectionFont, page.LeftMargin,
                      std::string(day == list.today ? "TODAY'S " : "TOMORROW'S ") +
                          (occasion == Birthday ? "BIRTHDAYS: " : "ANNIVERSARIES: ") + DisplayDate(day));
            AdvanceLine(page, subHeaderHeight);
        }
        // A book's name may be wider than its column. It then begins earlier, since at its column it would
        // run off the edge of a narrow sheet.
        PrintBirthdayName(page, entry, std::max(Chars(10), TextWidth(BodyFont, entry.book)));
        PrintInLastColumn(page, BodyFont, 8, entry.book);
        AdvanceLine(page, line);
    }
    // Sets this occasion apart from the next; one without entries leaves no gap.
    if (!day.empty())
        AdvanceLine(page, 2 * line);
}

// ---- A month, or all of them

void PrintBirthdayPageHeader(PrintPage& page, const BirthdayListMonth& wanted) {
    std::string title = wanted.occasion == Birthday ? "Birthday List" : "Anniversary List";
    if (wanted.month != AllMonths)
        title += " for " + MonthName(wanted.month);
    const int titleEnd = PrintText(page, SectionFont, page.LeftMargin, title);
    // The book starts 24 characters before the right edge, or one character after the title if the
    // title reaches further.
    PrintText(page, SectionFont, std::max(page.RightEdge - Chars(24, SectionFont), titleEnd + Chars(1)),
              "Address Book: " + wanted.book);
    AdvanceLine(page, LineHeight(SectionFont) / 2);
    DrawRule(page, page.LeftMargin, ThickPen, LineHeight(SectionFont));
    AdvanceLine(page, LineHeight(NameFont) + 2);
}

void PrintMonths(PrintPage& page, const std::vector<BirthdayEntry>& entries, bool withTitles) {
    const int line = LineHeight(BodyFont);
    int month = 0;
    for (const BirthdayEntry& entry : entries) {
        if (!PrintingActive(page.job))
            break;
        // With titles, three lines are reserved for the largest block: the gap, the month's name
        // and the entry.
        PageBreak(page, withTitles ? 3 * line : line);
        if (withTitles && A4MONTH(entry.date) != month) {
            // Month 0 stands for no month yet, so the first title has no gap above it.
            if (month != 0)
                AdvanceLine(page, line);
            month = A4MONTH(entry.date);
            PrintLine(page, NameFont, page.LeftMargin, MonthName(month));
        }
        PrintBirthdayName(page, entry, Chars(10));
        PrintAtColumn(page, BodyFont, 10, DisplayDate(entry.date));
        AdvanceLine(page, line);
    }
}

} // namespace

void PrintBirthdayList(Window owner, const BirthdayList& list) {
    PrintReport(owner, [&](PrintPage& page) {
        page.sectionHeader = [&] { PrintBirthdayPageHeader(page); };
        PrintOccasion(page, list, Birthday);
        PrintOccasion(page, list, Anniversary);
    });
}

void PrintBirthdayList(Window owner, const BirthdayListMonth& wanted) {
    const auto list = BuildBirthdayList(wanted);
    // A failed read ends without a message here; the caution is for a list that was read and is
    // empty.
    if (!list || !CheckRecordsToPrint(owner, !list->of(wanted.occasion).empty()))
        return;
    PrintReport(owner, [&](PrintPage& page) {
        page.sectionHeader = [&] { PrintBirthdayPageHeader(page, wanted); };
        PrintMonths(page, list->of(wanted.occasion), wanted.month == AllMonths);
    });
}

} // namespace kv::contacts
