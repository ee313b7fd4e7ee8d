// The printers and their settings, which WIN.INI keeps in a section named like the printer.
#pragma once

#include "platform/system/host_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class Paper { Letter, Legal, A4, A5 };
inline constexpr std::array AllPapers = {Paper::Letter, Paper::Legal, Paper::A4, Paper::A5};

std::string PaperName(Paper paper);

struct Printer {
    std::string device;
    /// "PDF" writes files; "CUPS" stands for the host's printer of the device's name.
    std::string driver;
    std::string port;

    bool writesFiles() const;
    bool operator==(const Printer&) const = default;
};

inline const Printer PdfFilePrinter{"PDF File", "PDF", "FILE:"};

/// Those of WIN.INI [devices], once for each port, then the host's, then PdfFilePrinter.
std::vector<Printer> ListPrinters();
/// False for an unknown driver, and for a printer that the host no longer has.
bool IsPrinterAvailable(const Printer& printer);
/// The one to offer until the user has chosen: the host's default, or else PdfFilePrinter.
Printer SuggestedPrinter();

/// From WIN.INI [windows].
std::optional<Printer> ReadDefaultPrinter();
[[nodiscard]] bool WriteDefaultPrinter(const Printer& printer);

struct PrinterSettings {
    Paper paper = Paper::Letter;
    /// Where files go: a path with a drive letter, or one of the host's that begins with "/".
    std::string folder;
};

/// What was never set is the printer's own paper, or that of the locale, and the user's documents folder.
PrinterSettings CopyPrinterSettings(const Printer& printer);
[[nodiscard]] bool WritePrinterSettings(const Printer& printer, const PrinterSettings& settings);

/// Empty when there is no such folder.
HostPath FindPrintFolder(std::string_view folder);

} // namespace kv
