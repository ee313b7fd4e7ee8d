/*
 * Reads and changes the settings in WIN.INI and makes a first one to suit the host. ReadLines
 * parses the whole file into lines that carry both their raw text and their decoded section, key
 * and value; the getters search those. A write parses the file too, changes or adds one line's raw
 * text, and puts the whole file together again from the raw texts.
 */
#include "platform/system/profile.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"

#include <algorithm>
#include <clocale>
#include <langinfo.h>
#include <sstream>

namespace kv {
namespace {

// Only text goes back to the file. The other three are in the program's own character set, serve
// for searching, and are left empty where a line has none.
struct Line {
    std::string text; ///< As it stands in the file, which is UTF-8 like the host's other text files.
    std::string section;
    std::string key;
    std::string value;
};

std::string ProfilePath() {
    return JoinPath(GetWindowsDirectory(), "WIN.INI");
}

// The carriage return is among the blanks because getline leaves it at the end of lines that end
// in CR LF.
std::string Stripped(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// A file that cannot be read counts as empty, so the callers get their fallbacks.
std::vector<Line> ReadLines() {
    std::istringstream file(ReadFile(ProfilePath()).value_or(""));
    std::vector<Line> lines;
    std::string section;
    for (std::string text; std::getline(file, text);) {
        const std::string content = Stripped(FromUtf8(text).value_or(text));
        Line& line = lines.emplace_back(Line{.text = text});
        if (content.starts_with('[')) {
            // In "[intl]" the bracket is at 5, so 4 characters are taken. Without a closing
            // bracket the count is huge and the rest of the line is the name.
            section = Stripped(content.substr(1, content.find(']') - 1));
        } else if (const std::size_t equals = content.find('=');
                   equals != std::string::npos && content[0] != ';') {
            line.key = Stripped(content.substr(0, equals));
            line.value = Stripped(content.substr(equals + 1));
        }
        // A heading belongs to the section it opens, so a write can find a section that has no
        // keys yet.
        line.section = section;
    }
    return lines;
}

// The first match wins among duplicates, for reading and writing alike.
auto FindKey(std::vector<Line>& lines, std::string_view section, std::string_view key) {
    return std::find_if(lines.begin(), lines.end(), [&](const Line& line) {
        return EqualsNoCase(line.section, section) && EqualsNoCase(line.key, key);
    });
}

std::string DefaultProfile() {
    bool dayFirst = false;
    bool twentyFourHours = false;
    if (const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr)) {
        const std::string_view date = nl_langinfo_l(D_FMT, locale);
        const std::string_view time = nl_langinfo_l(T_FMT, locale);
        dayFirst = date.find_first_of("de") < date.find('m');
        twentyFourHours = time.find_first_of("rIl") == std::string_view::npos;
        // The two views point into the locale's data, so it is freed only after they have been
        // searched.
        freelocale(locale);
    }
    return Format("[intl]\n"
                  "; iDate: 0 month first, 1 day first. iTime: 0 twelve hours, 1 twenty-four.\n"
                  "iDate=%d\n"
                  "iTime=%d\n"
                  "\n"
                  "[drives]\n"
                  "; C: is this file's drive and Z: is \"/\". Add others like this: N=/mnt/office\n"
                  "\n"
                  "[ports]\n"
                  "COM1=/dev/ttyS0\n"
                  "COM2=/dev/ttyS1\n"
                  "COM3=/dev/ttyS2\n"
                  "COM4=/dev/ttyS3\n",
                  dayFirst, twentyFourHours);
}

} // namespace

void PrepareWindowsDirectory() {
    std::error_code ignored;
    std::filesystem::create_directories(ProfileHostPath().parent_path(), ignored);
    // Without the file every setting has its default, which is no reason to stop.
    if (!FileExists(ProfilePath()))
        std::ignore = WriteFile(ProfilePath(), DefaultProfile());
}

HostPath ProfileHostPath() {
    return ToHostPath(ProfilePath());
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback) {
    std::vector<Line> lines = ReadLines();
    const auto line = FindKey(lines, section, key);
    return line != lines.end() ? line->value : std::string(fallback);
}

// A key with an empty value gives the fallback here, whereas GetProfileString returns the empty
// value.
int GetProfileInt(std::string_view section, std::string_view key, int fallback) {
    const std::string value = GetProfileString(section, key);
    return value.empty() ? fallback : LeadingInt(value);
}

std::vector<std::string> GetProfileKeys(std::string_view section) {
    std::vector<std::string> keys;
    for (const Line& line : ReadLines()) {
        if (EqualsNoCase(line.section, section) && !line.key.empty())
            keys.push_back(line.key);
    }
    return keys;
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = ToUtf8(key) + "=" + ToUtf8(value);
    // A line break inside the entry would turn the rest of it into a line of its own.
    if (entry.find_first_of("\r\n") != std::string::npos)
        return false;

    std::vector<Line> lines = ReadLines();
    // Searching backwards for the last line that is not blank puts a new key above the blank lines
    // that part this section from the next. base() points just behind the line found, where insert
    // needs it.
    const auto lastOfSection = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& line) {
        return EqualsNoCase(line.section, section) && !Stripped(line.text).empty();
    });
    if (const auto line = FindKey(lines, section, key); line != lines.end())
        line->text = entry;
    else if (lastOfSection != lines.rend())
        lines.insert(lastOfSection.base(), Line{.text = entry});
    else
        lines.push_back({.text = "\n[" + ToUtf8(section) + "]\n" + entry});

    std::string file;
    for (const Line& line : lines)
        file += line.text + "\n";
    return WriteFile(ProfilePath(), file);
}

} // namespace kv
