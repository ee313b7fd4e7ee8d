/*
 * Turns an index's list of tag names into the bytes of its group file and back. Reading treats the
 * content as doubtful: a length that runs past the end, an odd name or an empty list ends in
 * FileDamage, while bytes after the last name are ignored.
 */
#include "platform/engine/group_file.h"

#include "platform/engine/bytes.h"
#include "platform/system/charset.h"
#include "platform/system/files.h"

#include <algorithm>

namespace kv::engine {

std::vector<std::string> ReadGroupFile(const HostPath& path) {
    const std::string bytes = HostFile(path, HostFile::Mode::Read).readAll();
    std::string_view rest = bytes;
    const auto require = [&](bool sound) {
        if (!sound)
            throw FileDamage(path, "is damaged; Reorganize rebuilds it");
    };
    // Cuts the next bytes off the front of what is left. The length is tested first, so a count
    // that promises too much throws and nothing is read past the end. The views point into bytes.
    const auto take = [&](std::size_t count) {
        require(rest.size() >= count);
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    };

    // A tag's name is a file's, and programs of the format write it in plain letters, digits and signs.
    const auto isPlain = [](char character) { return character > ' ' && character < '\x7F'; };
    std::vector<std::string> tagNames(Load16(take(2).data()));
    for (std::string& name : tagNames) {
        name = UpperCase(take(Load16(take(2).data())));
        require(std::all_of(name.begin(), name.end(), isPlain) && IsValidFileName(name + ".DXT"));
    }
    require(!tagNames.empty());
    return tagNames;
}

void WriteGroupFile(HostFile file, const std::vector<std::string>& tagNames) {
    std::string bytes;
    const auto put = [&](std::size_t number) {
        bytes.append(2, '\0');
        Store16(&bytes[bytes.size() - 2], number);
    };
    // The count has to come first, since the reader sizes its list by it.
    put(tagNames.size());
    for (const std::string& name : tagNames) {
        put(name.size());
        bytes += name;
    }
    file.write(0, bytes);
}

} // namespace kv::engine
