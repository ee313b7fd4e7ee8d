/*
 * Prints the cards of an address book in the order of their source, with a lettered box wherever
 * the first letter of the name changes. All cards are read before the print job starts, so a
 * failed read prints nothing. For each card the block of lines is built first, because its height
 * decides whether the card still fits on the page. The letter box is the page's section header,
 * and it reads the current letter at the moment it is drawn.
 */
#include "contacts/reports/address_reports.h"

#include "contacts/reports/print_page.h"
#include "shell/data/parameters.h"
#include "shell/support/text.h"

#include <utility>

namespace kv::contacts {
namespace {

constexpr Font LetterFont = CreatePrintFont(36, 12, Weight::Bold);
/// Above the box at the top of a page that shares its sheet.
constexpr int LetterBoxInset = 3;

std::string OtherNumberPrefix() {
    switch (ReadParameterChar(KVPARAM::OtherPhoneKind)) {
    case 'C': return "Cp : ";
    case 'E': return "Em : ";
    case 'T': return "Tx : ";
    // A number of any other kind is still printed, just without a label.
    default: return "";
    }
}

/// The lines with text close up in their order.
void CompactCardBlock(std::vector<std::string>& lines) {
    std::erase_if(lines, IsBlank);
}

/// The lines below the name, without the empty ones.
std::vector<std::string> BuildCardBlock(const CardRecord& card, AddressReport kind,
                                        const std::string& otherPrefix) {
    std::vector<std::string> lines = {card.Desig, card.Co_Name};
    if (kind != AddressReport::PhoneIndex)
        lines.insert(lines.end(), {card.O_Addr1, card.O_Addr2, card.O_Addr3, card.O_Addr4});
    const auto addNumber = [&](const std::string& prefix, const std::string& number) {
        // The test comes before the prefix is added: a bare "Bs : " is not blank, so
        // CompactCardBlock would keep it. A card with just a designation and a business number
        // ends up with two lines.
        if (!number.empty())
            lines.push_back(prefix + number);
    };
    addNumber("Bs : ", card.O_Telno);
    addNumber("Hm : ", card.O_RTelno);
    addNumber("Fx : ", card.O_Fax);
    addNumber(otherPrefix, card.O_Telex);
    CompactCardBlock(lines);
    return lines;
}

/// The room that a new letter asks for.
int LetterBoxHeight(const PrintPage& page) {
    const int line = LineHeight(LetterFont);
    // With a line of 40 this is 80 + 20 + 6 = 106, or 109 on a shared sheet. DrawLetterBox itself
    // moves down by 62 of that, plus the inset at the top of a page.
    return 2 * line + line / 2 + 6 + (page.job.TwoUp ? LetterBoxInset : 0);
}

void DrawLetterBox(PrintPage& page, std::string_view letter, std::string_view book) {
    if (page.PrintY == 0 && page.job.TwoUp)
        AdvanceLine(page, LetterBoxInset);
    const int line = LineHeight(LetterFont);
    const int top = page.PrintY;
    Canvas canvas = page.job.PrinterDC.canvas();
    canvas.frame(Rect::fromEdges(page.LeftMargin, top, page.RightEdge, top + line + 4), colour::Black);
    canvas.setFont(LetterFont);
    canvas.text({page.RightEdge - Chars(1, LetterFont) - 20, top + 2}, letter);
    canvas.setFont(NameFont);
    canvas.text({page.LeftMargin + 5, top + LineHeight(NameFont) - 2}, book);
    // The frame is line + 4 high, so the first card starts about half a line below it.
    AdvanceLine(page, line + line / 2 + 2);
}

void PrintCardBlock(PrintPage& page, const std::string& name, const std::vector<std::string>& lines,
                    bool newLetter) {
    const int BlockHeight = LineHeight(NameFont) + static_cast<int>(lines.size()) * LineHeight(BodyFont);
    // The name and its lines are kept together on one page. newLetter is handed on because the box
    // is drawn through page.sectionHeader and not from here; its room is asked for along with the
    // card's.
    PageBreak(page, BlockHeight + (newLetter ? LetterBoxHeight(page) : 0), newLetter);
    PrintLine(page, NameFont, page.LeftMargin, name);
    for (const std::string& line : lines)
        PrintLine(page, BodyFont, page.LeftMargin + Chars(2), line);
    AdvanceLine(page, LineHeight(BodyFont));
}

void PrintCardNote(PrintPage& page, std::string_view note) {
    // A card without a note gets one more blank line in place of the ruled note.
    if (note.empty()) {
        AdvanceLine(page, LineHeight(BodyFont));
        return;
    }
    const int line = LineHeight(NoteFont);
    PageBreak(page, line);
    DrawNoteDivider(page, page.LeftMargin + Chars(1, NoteFont));
    AdvanceLine(page, line);
    PrintNote(page, note, 2);
    DrawRule(page, page.LeftMargin + Chars(1, NoteFont), ThinPen, line);
    AdvanceLine(page, line + line / 2);
}

} // namespace

void PrintAddressBook(Window owner, const CardSource& source, AddressReport kind) {
    const auto cards = ReadRecords(ViewCards(source), LoadCardRecord);
    if (!cards || !CheckRecordsToPrint(owner, !cards->empty()))
        return;

    const std::string otherPrefix = OtherNumberPrefix();
    std::string letter;
    PrintReport(owner, [&](PrintPage& page) {
        // The letter is captured by reference, so a box shows the letter of the card being
        // printed.
        page.sectionHeader = [&] { DrawLetterBox(page, letter, source.book); };
        for (const CardRecord& card : *cards) {
            if (!PrintingActive(page.job))
                break;
            // The letter must change before PrintCardBlock, which may draw the box. Adams, Allen
            // and Baker give boxes at Adams and Baker. Just neighbours are compared, and case
            // counts, so a letter that returns later in the source gets another box.
            const std::string previousLetter = std::exchange(letter, card.Name.substr(0, 1));
            PrintCardBlock(page, card.Name, BuildCardBlock(card, kind, otherPrefix),
                           letter != previousLetter);
            if (kind == AddressReport::CompleteContacts)
                PrintCardNote(page, card.N_Pad);
        }
    });
}

} // namespace kv::contacts
