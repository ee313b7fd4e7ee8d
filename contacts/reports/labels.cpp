/*
 * Lists the label forms and prints cards as labels in two columns, filling a sheet row by row. The
 * cards are read and checked before the job starts. A card is turned into its non-blank lines,
 * which go onto a PrintPage that covers just one label; nothing here calls PageBreak, so that page
 * has no section header.
 */
#include "contacts/reports/labels.h"

#include "contacts/model/us_address.h"
#include "contacts/reports/print_page.h"
#include "shell/data/fields.h"
#include "shell/support/text.h"

namespace kv::contacts {
namespace {

// Compared with the record number and not with a count of forms; the listing stops at the first
// record beyond it.
constexpr RecordNumber LastFormOffered = 13;
constexpr std::size_t LongestNameLine = 40;

/// The lines with text close up in their order.
void CompactLabelLines(std::vector<std::string>& lines) {
    std::erase_if(lines, IsBlank);
}

/// Without the empty ones.
std::vector<std::string> BuildLabelLines(const CardRecord& card, const std::optional<std::string>& heading) {
    // The 40 characters hold title, space and name together, so a long title shortens the name.
    std::vector<std::string> lines = {(card.Ref_Title + " " + card.Name).substr(0, LongestNameLine),
                                      card.Desig};
    if (heading)
        lines = {*heading};
    const std::string city =
        IsUsLayout() ? CollapseBlanksAfterFirstWord(TrimLeft(card.O_Addr3)) : card.O_Addr3;
    lines.insert(lines.end(), {card.Co_Name, card.O_Addr1, card.O_Addr2, city, card.O_Addr4});
    CompactLabelLines(lines);
    // An empty title leaves the joining space in front of the name. Front() needs a line to exist,
    // and a blank card has none.
    if (!lines.empty())
        lines.front() = TrimLeft(lines.front());
    return lines;
}

/// Nothing is printed on a neighbour.
void PrintLabel(PrintPage& label, const std::vector<std::string>& lines, int height) {
    const Font font = label.job.PrinterDC.canvas().font();
    const int bottom = label.PrintY + height;
    for (const std::string& line : lines) {
        // PrintLine moves PrintY, so after the first line that doesn't fit the later ones don't
        // fit either. A height of 100 takes five lines of 18.
        if (label.PrintY + LineHeight(font) <= bottom)
            PrintLine(label, font, label.LeftMargin, line);
    }
}

void PrintLabelSheets(PrintJob& job, const std::vector<CardRecord>& cards, const LabelOptions& options) {
    const Size sheet = job.PrinterDC.printableSize();
    const int secondColumn = std::min(options.form.secondColumn, sheet.width);
    // At least 1 avoids a division by zero below, and at most the sheet less one unit leaves room
    // for one row.
    const int height = std::clamp(options.form.height, 1, sheet.height - 1);
    const int rows = (sheet.height - 1) / height;
    for (int card = 0; card < std::ssize(cards) && PrintingActive(job); ++card) {
        // With 10 rows a sheet holds 20 labels: card 7 goes to the right column of row 3, and card
        // 20 gets place 0 and starts a new sheet.
        const int place = card % (2 * rows);
        if (card > 0 && place == 0)
            NewSheet(job);
        const bool onTheRight = place % 2 == 1;
        PrintPage label{.job = job,
                        .PrintY = place / 2 * height,
                        .LeftMargin = onTheRight ? secondColumn : 0,
                        .RightEdge = onTheRight ? sheet.width : secondColumn - ColumnGap};
        PrintLabel(label, BuildLabelLines(cards[card], options.LabelHeading), height);
    }
}

} // namespace

std::vector<LabelForm> ListLabelForms() {
    std::vector<LabelForm> forms;
    const TableView table(LabelTable);
    for (const RecordNumber record : table) {
        if (record > LastFormOffered)
            break;
        forms.push_back({FieldText(table[KLABEL::Form_Name]), F4INT(table[KLABEL::Height]),
                         F4INT(table[KLABEL::Column_2])});
    }
    return forms;
}

void PrintMailingLabels(Window owner, const CardSource& source, const LabelOptions& options) {
    const auto cards = ReadRecords(ViewCards(source), LoadCardRecord);
    if (!cards || !CheckRecordsToPrint(owner, !cards->empty()))
        return;
    std::unique_ptr<PrintJob> job = StartPrintJob(owner, PrintLayout::Labels);
    if (job)
        PrintLabelSheets(*job, *cards, options);
    EndPrintJob(std::move(job));
}

} // namespace kv::contacts
