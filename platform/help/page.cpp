/*
 * Renders Markdown or plain text in a fixed style. For Markdown, Qt first builds the document, and
 * then its blocks and tables are restyled in place. Both ways begin with startOver, so that
 * nothing of the previous page's formatting carries over.
 */
#include "platform/help/page.h"

#include <QTextBlock>
#include <QTextTable>

namespace kv::help {
namespace {

constexpr QColor HeadingColor(0, 0, 128);
constexpr QColor LinkColor(0, 112, 0);
constexpr QColor RuleColor(192, 192, 192);
constexpr QColor TableHeadColor(224, 236, 236);

constexpr const char* TextFamily = "Liberation Sans";
constexpr const char* FixedFamily = "Liberation Mono";
constexpr int TextPixels = 14;
constexpr int FixedPixels = 13;
constexpr int PageMargin = 16;
constexpr int ParagraphGap = 9;
constexpr int ListGap = 3;
constexpr int ListIndent = 24;
constexpr int CellPadding = 4;
constexpr int LineHeightPercent = 115;

QFont FontOf(const char* family, int pixels) {
    QFont font(family);
    // Pixels, unlike points, do not grow or shrink with the screen's reported resolution.
    font.setPixelSize(pixels);
    return font;
}

// Works run by run, so bold and italics survive in the copied format. The first matching case
// wins: a link within a heading gets the heading's colour and no underline.
void StyleCharacters(const QTextBlock& block) {
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        QTextCharFormat format = range.format;
        if (block.blockFormat().headingLevel() > 0) {
            format.setForeground(HeadingColor);
            // Counts steps up from the normal size: two for the top heading, one for the others.
            format.setProperty(QTextFormat::FontSizeAdjustment,
                               block.blockFormat().headingLevel() == 1 ? 2 : 1);
        } else if (format.isAnchor()) {
            format.setForeground(LinkColor);
            format.setFontUnderline(true);
        } else if (format.fontFixedPitch() ||
                   block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage)) {
            format.setFont(FontOf(FixedFamily, FixedPixels));
        }
        QTextCursor cursor(block);
        // A range counts from the start of its block. In a block at 100, a range starting at 5
        // with length 3 selects 105 to 108.
        cursor.setPosition(block.position() + range.start);
        cursor.setPosition(cursor.position() + range.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

void StyleParagraph(const QTextBlock& block) {
    QTextCursor cursor(block);
    // Table cells keep their own block format, so paragraph gaps do not add to the cell padding.
    if (cursor.currentTable() != nullptr)
        return;
    QTextBlockFormat format = block.blockFormat();
    const bool isCode = format.hasProperty(QTextFormat::BlockCodeLanguage);
    // Each line of a code block is a block of its own, so a gap here would tear the lines apart.
    const int gap = isCode ? 0 : block.textList() != nullptr ? ListGap : ParagraphGap;
    // A second-level heading gets 18 pixels above and 4 below, since 9 / 2 rounds down, which
    // draws it to the text it heads. The top heading gets 9 on both sides.
    format.setTopMargin(format.headingLevel() > 1 ? 2 * gap : gap);
    format.setBottomMargin(format.headingLevel() > 1 ? gap / 2 : gap);
    format.setLeftMargin(isCode ? ListIndent : 0);
    format.setLineHeight(LineHeightPercent, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(format);
}

void StyleTable(QTextTable& table) {
    QTextTableFormat format = table.format();
    format.setBorder(1);
    format.setBorderBrush(RuleColor);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(CellPadding);
    format.setTopMargin(ParagraphGap);
    format.setBottomMargin(ParagraphGap);
    // The format is a copy, so nothing changes in the table until it is set.
    table.setFormat(format);
    for (int column = 0; column < table.columns(); ++column) {
        // Markdown tables have their head in row 0.
        QTextTableCell cell = table.cellAt(0, column);
        QTextCharFormat head = cell.format();
        head.setBackground(TableHeadColor);
        cell.setFormat(head);
    }
}

} // namespace

Page::Page() {
    // Otherwise the browser would try to load a clicked link as a document; anchorClicked is still
    // emitted.
    setOpenLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(PageMargin);
    document()->setIndentWidth(ListIndent);
}

void Page::showMarkdown(const QString& text) {
    startOver(FontOf(TextFamily, TextPixels));
    document()->setMarkdown(text, {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
    QTextCursor batch(document());
    // Joins all the format changes into one edit, so the page is not laid out again after each.
    // The loops change formats only and leave the blocks in place, so stepping to the next one
    // stays valid.
    batch.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        StyleParagraph(block);
        StyleCharacters(block);
    }
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            StyleTable(*table);
    }
    batch.endEditBlock();
    moveCursor(QTextCursor::Start);
}

void Page::showPlainText(const QString& text) {
    startOver(FontOf(FixedFamily, FixedPixels));
    setPlainText(text);
}

void Page::startOver(const QFont& font) {
    clear();
    // Clearing keeps the current character format if the cursor is already at the start, where
    // showMarkdown leaves it. Plain text would then take on the look of the last page's heading.
    setCurrentCharFormat({});
    setFont(font);
}

} // namespace kv::help
