/*
 * Turns bare table names into files of the data directory, whose path lives in
 * CodeBaseSettings.directory and is read through the DataDirectory reference. SetDataDirectory has
 * to come first, because DataPath joins onto whatever path is there at that moment. The book names
 * are not stored here but found by searching that directory.
 */
#include "shell/data/directory.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "shell/support/text.h"

#include <algorithm>

namespace kv {

void SetDataDirectory(std::string_view directory) {
    CodeBaseSettings.directory = GetFullPath(directory);
}

bool ChangeToDataDirectory() {
    return SetCurrentDirectory(DataDirectory);
}

std::string DataPath(std::string_view fileName) {
    return JoinPath(DataDirectory, fileName);
}

bool TableExists(const SharedTable& table) {
    const std::string file = table.name + ".DFT";
    return IsValidFileName(file) && FileExists(DataPath(file));
}

bool RemoveTableFiles(const SharedTable& table) {
    if (!IsValidFileName(table.name + ".DFT"))
        return false;
    // The data file goes first, and while it stays so do its memos.
    for (const char* extension : {".DFT", ".DXT", ".DBT", ".CGP"}) {
        if (!RemoveFile(DataPath(table.name + extension)))
            return false;
    }
    return true;
}

// The size test rejects "%$", which has both marks but no book name between them.
bool IsCardFileName(std::string_view tableName) {
    return tableName.size() > 2 && tableName.starts_with('%') && tableName.ends_with('$');
}

std::string BookNameOf(std::string_view cardFileName) {
    return UpperCase(IsCardFileName(cardFileName) ? cardFileName.substr(1, cardFileName.size() - 2) : "");
}

std::vector<std::string> ListBookNames() {
    std::vector<std::string> books;
    for (const std::string& file : FindFiles(DataPath("%*.DFT"))) {
        // The pattern lets through names without the closing "$", such as "%OLD.DFT", so each is
        // tested again.
        if (const std::string table = StripExtension(file); IsCardFileName(table))
            books.push_back(BookNameOf(table));
    }
    std::sort(books.begin(), books.end());
    return books;
}

} // namespace kv
