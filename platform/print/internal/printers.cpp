#include "platform/print/printers.h"

#include "platform/print/internal/paper.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/profile.h"
#include "platform/window/internal/toolkit.h"

#include <QDir>
#include <QLocale>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>

namespace kv {
namespace {

using window::FromQt;
using window::ToQt;

constexpr std::string_view HostDriver = "CUPS";

std::optional<Printer> HostPrinter(const QString& name) {
    const std::string device = FromQt(name).value_or("");
    if (device.empty())
        return std::nullopt;
    return Printer{device, std::string(HostDriver), "CUPS:"};
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    for (const QString& part : ToQt(text).split(','))
        parts.push_back(FromQt(part.trimmed()).value_or(""));
    return parts;
}

std::optional<Paper> FindPaper(const std::function<bool(Paper)>& matches) {
    const auto* paper = std::find_if(AllPapers.begin(), AllPapers.end(), matches);
    return paper != AllPapers.end() ? std::optional(*paper) : std::nullopt;
}

Paper UsualPaper(const Printer& printer) {
    if (!printer.writesFiles()) {
        const QPageSize own = QPrinterInfo::printerInfo(ToQt(printer.device)).defaultPageSize();
        if (const auto paper =
                FindPaper([&](Paper each) { return print::PageSizeOf(each).isEquivalentTo(own); }))
            return *paper;
    }
    const QLocale::Territory territory = QLocale::system().territory();
    const bool letter = territory == QLocale::AnyTerritory || territory == QLocale::UnitedStates ||
                        territory == QLocale::Canada || territory == QLocale::Mexico;
    return letter ? Paper::Letter : Paper::A4;
}

std::string UsualFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return FromQt(QDir(documents).exists() ? documents : QDir::homePath()).value_or("C:\\");
}

} // namespace

QPageSize print::PageSizeOf(Paper paper) {
    constexpr std::array Sizes = {QPageSize::Letter, QPageSize::Legal, QPageSize::A4, QPageSize::A5};
    return QPageSize(Sizes.at(static_cast<std::size_t>(paper)));
}

std::string PaperName(Paper paper) {
    return print::PageSizeOf(paper).key().toStdString();
}

bool Printer::writesFiles() const {
    return EqualsNoCase(driver, PdfFilePrinter.driver);
}

std::vector<Printer> ListPrinters() {
    std::vector<Printer> printers;
    for (const std::string& device : GetProfileKeys("devices")) {
        const std::vector<std::string> driverAndPorts = SplitAtCommas(GetProfileString("devices", device));
        for (std::size_t port = 1; port < driverAndPorts.size(); ++port)
            printers.push_back({device, driverAndPorts[0], driverAndPorts[port]});
    }

    const auto addIfNew = [&](const Printer& printer) {
        if (std::none_of(printers.begin(), printers.end(),
                         [&](const Printer& listed) { return EqualsNoCase(listed.device, printer.device); }))
            printers.push_back(printer);
    };
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        if (const auto printer = HostPrinter(name))
            addIfNew(*printer);
    }
    addIfNew(PdfFilePrinter);
    return printers;
}

bool IsPrinterAvailable(const Printer& printer) {
    return printer.writesFiles() || (EqualsNoCase(printer.driver, HostDriver) &&
                                     QPrinterInfo::availablePrinterNames().contains(ToQt(printer.device)));
}

Printer SuggestedPrinter() {
    return HostPrinter(QPrinterInfo::defaultPrinterName()).value_or(PdfFilePrinter);
}

std::optional<Printer> ReadDefaultPrinter() {
    const std::vector<std::string> parts = SplitAtCommas(GetProfileString("windows", "device"));
    if (parts.size() < 3)
        return std::nullopt;
    return Printer{parts[0], parts[1], parts[2]};
}

bool WriteDefaultPrinter(const Printer& printer) {
    return ReadDefaultPrinter() == printer ||
           WriteProfileString("windows", "device",
                              printer.device + "," + printer.driver + "," + printer.port);
}

PrinterSettings CopyPrinterSettings(const Printer& printer) {
    const std::string paperName = GetProfileString(printer.device, "paper");
    const auto paper = FindPaper([&](Paper each) { return EqualsNoCase(PaperName(each), paperName); });
    return {.paper = paper ? *paper : UsualPaper(printer),
            .folder = printer.writesFiles() ? GetProfileString(printer.device, "folder", UsualFolder()) : ""};
}

bool WritePrinterSettings(const Printer& printer, const PrinterSettings& settings) {
    return WriteProfileString(printer.device, "paper", PaperName(settings.paper)) &&
           (!printer.writesFiles() || WriteProfileString(printer.device, "folder", settings.folder));
}

HostPath FindPrintFolder(std::string_view folder) {
    const HostPath path = folder.starts_with('/') ? HostPath(ToUtf8(folder)) : ToHostPath(folder);
    std::error_code ignored;
    return !folder.empty() && std::filesystem::is_directory(path, ignored) ? path : HostPath();
}

} // namespace kv
