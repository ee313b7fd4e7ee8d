// Names and addresses for other programs. The files lie in the data directory.
#pragma once

#include "contacts/model/card_files.h"

#include <optional>

namespace kv::contacts {

enum class ExportFormat {
    Dbf, ///< A dBASE III table of nine text fields.
    Sdf, ///< Quoted values between commas under a header line. Lines end in CR alone.
};

enum class ExportResult {
    Written,
    TableFailed, ///< The engine has told the user why.
    FileFailed,  ///< Nobody has told the user yet.
};

/// In upper case and with the format's extension; nothing unless that makes one valid file name.
std::optional<std::string> MakeExportFileName(std::string_view typed, ExportFormat format);

/// An old file of that name gives way only to a complete new one.
[[nodiscard]] ExportResult ExportCards(const CardSource& source, ExportFormat format,
                                       const std::string& fileName);

} // namespace kv::contacts
