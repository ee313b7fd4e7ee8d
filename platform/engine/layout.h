// The fields of a record, and how a data file's header describes them.
#pragma once

#include "platform/engine/engine.h"
#include "platform/system/host_file.h"

#include <optional>

namespace kv::engine {

constexpr char LiveMark = ' ';
constexpr char DeletedMark = '*';

inline bool IsLive(std::string_view record) {
    return record[0] != DeletedMark;
}

struct Field : FieldInfo {
    int offset = 0; ///< Within the record, whose first byte is the deletion mark.

    std::string_view in(std::string_view record) const { return record.substr(offset, length); }
    bool operator==(const Field&) const = default;
};

class Layout {
public:
    Layout() = default;
    /// The file is only named in the error about fields that the format cannot hold.
    Layout(std::span<const FieldInfo> fields, const HostPath& file);
    static Layout read(const HostFile& file);

    const std::vector<Field>& fields() const { return fields_; }
    const Field* find(std::string_view name) const;
    bool hasMemo() const;
    int recordSize() const { return recordSize_; }
    std::int64_t offsetOf(RecordNumber record) const {
        return headerSize_ + std::int64_t{record - 1} * recordSize_;
    }
    std::string blankRecord() const { return std::string(recordSize_, ' '); }
    /// The whole header of a file without records.
    std::string header() const;

private:
    std::vector<Field> fields_;
    int recordSize_ = 1;
    int headerSize_ = 0;
};

/// Spaces, a sign, digits and a point, in that order, or blank. Other programs of the format write stars
/// into a field whose number overflowed it.
bool IsNumberText(std::string_view stored);
/// A field that holds no number is read as 0, as every program of the format reads it.
double NumberIn(std::string_view stored);
/// Right-aligned in the width, with as many of the decimals as fit; nothing when the whole part does not.
std::optional<std::string> FormatNumber(double number, int width, int decimals);

} // namespace kv::engine
