// The printer "PDF File" for a test, and what poppler reads from its files.
#pragma once

#include "platform/print/printers.h"
#include "platform/window/geometry.h"

#include <string>
#include <vector>

namespace kv::test {

/// Places are hundredths of an inch from the corner of the sheet.
struct PrintedWord {
    std::string text;
    int sheet = 0;
    Rect rect;
};

struct Printout {
    /// A page is a sheet or one half of it. The words of a line are joined by single blanks.
    using Page = std::vector<std::string>;

    int sheets = 0;
    Size sheetSize;
    std::vector<PrintedWord> words;
    std::vector<Page> pages;

    /// Fails the test when there is no such word.
    PrintedWord find(std::string_view text) const;
    /// Those that begin with the text, in the order they were printed.
    std::vector<std::string> wordsLike(std::string_view start) const;
};

/// Makes "PDF File" the default printer, with a folder of its own on drive C:.
class PrinterTray {
public:
    static constexpr const char* Folder = "C:\\PRINTS";

    PrinterTray();
    void loadPaper(Paper paper);
    /// Hidden ones too.
    std::vector<std::string> files() const;
    /// Reads and removes the one file there. Fails the test on words that overlap or come near the sheet's
    /// edge. With $KORVANE_SCREENSHOTS a copy is kept there.
    Printout take();

private:
    int taken_ = 0;
};

} // namespace kv::test
