#include "platform/engine/layout.h"

#include "platform/engine/bytes.h"
#include "platform/system/charset.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kv::engine {
namespace {

constexpr char PlainVersion = 0x03;
constexpr char MemoVersion = '\x83';
constexpr char HeaderEnd = 0x0D;
constexpr int EntrySize = 32; // Of the header's fixed part, and of each field's description.
constexpr int HeaderSizeAt = 8;
constexpr int RecordSizeAt = 10;
constexpr int TypeAt = 11;
constexpr int LengthAt = 16;
constexpr int DecimalsAt = 17;
constexpr std::size_t LongestName = 10;

bool IsSound(const FieldInfo& field) {
    if (field.name.empty() || field.name.size() > LongestName || field.length < 1 || field.length > 255)
        return false;
    switch (field.type) {
    case 'C':
    case 'L': return true;
    case 'N': return field.decimals >= 0 && field.decimals < field.length;
    case 'D': return field.length == 8;
    case 'M': return field.length == 10;
    default: return false;
    }
}

} // namespace

Layout::Layout(std::span<const FieldInfo> fields, const HostPath& file)
    : headerSize_(EntrySize * (static_cast<int>(fields.size()) + 1) + 1) {
    if (fields.empty() || fields.size() > 255 || !std::all_of(fields.begin(), fields.end(), IsSound))
        throw FileDamage(file, "is damaged: its fields are not valid");
    for (const FieldInfo& info : fields) {
        Field& field = fields_.emplace_back(Field{info, recordSize_});
        field.name = UpperCase(field.name);
        recordSize_ += field.length;
    }
}

Layout Layout::read(const HostFile& file) {
    std::string header(EntrySize, '\0');
    file.read(0, header);
    const char version = header[0];
    const int recordSize = Load16(&header[RecordSizeAt]);
    header.resize(Load16(&header[HeaderSizeAt]));
    file.read(0, header);

    std::vector<FieldInfo> fields;
    std::size_t at = EntrySize;
    for (; at + EntrySize < header.size() && header[at] != HeaderEnd; at += EntrySize) {
        const std::string_view entry = std::string_view(header).substr(at, EntrySize);
        fields.push_back({std::string(entry.substr(0, entry.find('\0'))), entry[TypeAt],
                          static_cast<unsigned char>(entry[LengthAt]),
                          static_cast<unsigned char>(entry[DecimalsAt])});
    }
    Layout layout(fields, file.path());
    if (version != (layout.hasMemo() ? MemoVersion : PlainVersion) || header[at] != HeaderEnd ||
        recordSize != layout.recordSize_ || static_cast<int>(header.size()) > layout.headerSize_ + 1)
        throw FileDamage(file.path(), "is damaged: its header is not valid");
    layout.headerSize_ = static_cast<int>(header.size()); // Some programs add a NUL.
    return layout;
}

const Field* Layout::find(std::string_view name) const {
    const auto field = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const Field& each) { return EqualsNoCase(each.name, name); });
    return field != fields_.end() ? &*field : nullptr;
}

bool Layout::hasMemo() const {
    return std::any_of(fields_.begin(), fields_.end(), [](const Field& field) { return field.type == 'M'; });
}

std::string Layout::header() const {
    std::string header(headerSize_, '\0');
    header[0] = hasMemo() ? MemoVersion : PlainVersion;
    Store16(&header[HeaderSizeAt], headerSize_);
    Store16(&header[RecordSizeAt], recordSize_);
    char* entry = &header[EntrySize];
    for (const Field& field : fields_) {
        field.name.copy(entry, LongestName);
        entry[TypeAt] = field.type;
        entry[LengthAt] = static_cast<char>(field.length);
        entry[DecimalsAt] = static_cast<char>(field.decimals);
        entry += EntrySize;
    }
    *entry = HeaderEnd;
    return header;
}

bool IsNumberText(std::string_view stored) {
    std::size_t at = stored.find_first_not_of(' ');
    const auto skip = [&](std::string_view characters) {
        while (at < stored.size() && characters.find(stored[at]) != std::string_view::npos)
            ++at;
    };
    if (at < stored.size() && stored[at] == '-')
        ++at;
    skip("0123456789");
    if (at < stored.size() && stored[at] == '.')
        ++at;
    skip("0123456789");
    skip(" ");
    return at >= stored.size();
}

double NumberIn(std::string_view stored) {
    return IsNumberText(stored) ? LeadingDouble(stored) : 0;
}

std::optional<std::string> FormatNumber(double number, int width, int decimals) {
    std::array<char, 256> digits{};
    for (; std::isfinite(number) && decimals >= 0; --decimals) {
        const auto [end, error] =
            std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, decimals);
        if (const auto length = end - digits.begin(); error == std::errc() && length <= width)
            return std::string(width - length, ' ').append(digits.begin(), end);
    }
    return std::nullopt;
}

} // namespace kv::engine
