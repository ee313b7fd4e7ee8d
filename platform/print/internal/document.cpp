#include "platform/print/document.h"

#include "platform/print/internal/destination.h"
#include "platform/print/internal/paper.h"
#include "platform/window/internal/toolkit.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace kv {
namespace {

constexpr int UnitsPerInch = 100;
/// The edge of the paper that printers cannot reach.
constexpr int UnprintableEdge = 20;
/// Seven lines of it fit a label one inch high.
constexpr Font DefaultPrinterFont{.height = 14};

} // namespace

class PrintDocument::Sheets : public window::CanvasTarget {
public:
    Sheets(std::string_view name, Paper paper, Orientation orientation) {
        bytes_.open(QIODevice::WriteOnly);
        writer_.setTitle(window::ToQt(name));
        writer_.setCreator(window::ToQt(name));
        writer_.setResolution(UnitsPerInch);
        writer_.setPageLayout(
            {print::PageSizeOf(paper),
             orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
             QMarginsF()});
        painter_.begin(&writer_);
        painter_.translate(UnprintableEdge, UnprintableEdge);
    }

    double scale() const override { return 1; }

    void draw(const std::function<void(QPainter&)>& drawing) override {
        if (!destination)
            return;
        painter_.save();
        drawing(painter_);
        painter_.restore();
    }

    Size printableSize() const {
        return {writer_.width() - 2 * UnprintableEdge, writer_.height() - 2 * UnprintableEdge};
    }

    bool newSheet() { return destination && writer_.newPage() && hand(&print::Destination::keep); }

    bool finish() { return destination && painter_.end() && hand(&print::Destination::finish); }

    /// Null unless the document is open.
    std::unique_ptr<print::Destination> destination;

private:
    bool hand(void (print::Destination::*step)(std::string_view)) try {
        (*destination.*step)({bytes_.data().constData(), static_cast<std::size_t>(bytes_.size())});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }

    QBuffer bytes_;
    QPdfWriter writer_{&bytes_};
    QPainter painter_;
};

PrintDocument::PrintDocument(std::string_view name, const Printer& printer, const PrinterSettings& settings,
                             Orientation orientation)
    : sheets_(std::make_shared<Sheets>(name, settings.paper, orientation)) {
    try {
        sheets_->destination = print::OpenDestination(name, printer, settings);
    } catch (const FileError&) {
        discard();
    }
}

PrintDocument::~PrintDocument() {
    discard();
}

bool PrintDocument::isOpen() const {
    return sheets_->destination != nullptr;
}

Size PrintDocument::printableSize() const {
    return sheets_->printableSize();
}

Canvas PrintDocument::canvas() const {
    Canvas canvas(sheets_);
    canvas.setFont(DefaultPrinterFont);
    return canvas;
}

bool PrintDocument::newSheet() {
    if (!sheets_->newSheet())
        discard();
    return isOpen();
}

bool PrintDocument::finish() {
    const bool finished = sheets_->finish();
    discard();
    return finished;
}

void PrintDocument::discard() {
    sheets_->destination.reset();
}

} // namespace kv
