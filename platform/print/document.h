// Sheets of paper to draw on. Lengths are hundredths of an inch from the top left of the printable area.
#pragma once

#include "platform/print/printers.h"
#include "platform/window/canvas.h"

#include <memory>

namespace kv {

enum class Orientation { Portrait, Landscape };

/// Nothing reaches the printer, and no file is left, unless finish() succeeds. After any failure the document
/// is given up: it takes no more drawing, and every later call fails.
class PrintDocument {
public:
    /// The first sheet is ready at once.
    PrintDocument(std::string_view name, const Printer& printer, const PrinterSettings& settings,
                  Orientation orientation);
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;
    ~PrintDocument();

    /// False as well when it could not be started.
    bool isOpen() const;
    Size printableSize() const;
    /// Good for every sheet. It starts in the printer's default font.
    Canvas canvas() const;

    [[nodiscard]] bool newSheet();
    [[nodiscard]] bool finish();
    void discard();

private:
    class Sheets;
    std::shared_ptr<Sheets> sheets_;
};

} // namespace kv
