/*
 * Lists and unpacks the members of a ZIP archive. libzip handles the container and delivers the
 * packed bytes, while the decoders here do the unpacking. read() turns away encrypted members,
 * unknown methods and excessive sizes before it loads any data, then ReadPacked fetches the bytes
 * and Unpack picks the decoder. Every unpacked result goes through Checked, so a wrong size or CRC
 * ends as Damaged.
 */
#include "platform/unzip/archive.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/unzip/decoders.h"

#include <sys/stat.h>
#include <zip.h>

namespace kv {
namespace {

using namespace unzip;

// Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, a symbolic
// link. If the call fails, the zeros set here mean no link.
bool IsLink(zip* archive, std::uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// Grows with what is really there, whatever size the archive claims.
std::optional<std::string> ReadPacked(zip* archive, std::uint64_t index) {
    // The flag asks for the bytes as they are packed, so libzip need not know the method.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(archive, index, ZIP_FL_COMPRESSED), zip_fclose);
    if (!file)
        return std::nullopt;
    std::string packed;
    std::string block(1 << 16, '\0');
    zip_int64_t count = 0;
    while ((count = zip_fread(file.get(), block.data(), block.size())) > 0)
        packed.append(block, 0, count);
    // Zero marks the end of the data and a negative count an error, after which the part already
    // read is dropped.
    return count == 0 ? std::optional(std::move(packed)) : std::nullopt;
}

std::optional<std::string> Checked(std::optional<std::string> bytes, const zip_stat_t& entry) {
    if (bytes && (bytes->size() != entry.size || Crc32(*bytes) != entry.crc))
        bytes.reset();
    return bytes;
}

/// Bit 1 of the member's general-purpose flags gives imploding its 8K window (else 4K), bit 2 its third tree
/// for the literals.
std::optional<ImplodeVariant> ImplodeVariantOf(zip* archive, std::uint64_t index) {
    // Binary 110, that is bits 1 and 2. Both must be marked as valid in the mask, since a guessed
    // variant would decode to rubbish.
    constexpr unsigned VariantBits = 6;
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> source(
        zip_source_zip(archive, archive, index, ZIP_FL_COMPRESSED, 0, -1), zip_source_free);
    zip_file_attributes_t attributes;
    zip_file_attributes_init(&attributes);
    if (!source || zip_source_get_file_attributes(source.get(), &attributes) != 0 ||
        (attributes.valid & ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS) == 0 ||
        (attributes.general_purpose_bit_mask & VariantBits) != VariantBits)
        return std::nullopt;
    const unsigned flags = attributes.general_purpose_bit_flags;
    return ImplodeVariant{.largeWindow = (flags & 2) != 0, .codedLiterals = (flags & 4) != 0};
}

// read() has refused methods above imploding, so the default case sees only the four reducing
// methods, numbered 2 to 5. The last gives 5 - 2 + 1 = 4, the highest factor.
std::optional<std::string> Unpack(zip* archive, std::uint64_t index, std::string packed,
                                  const zip_stat_t& entry) {
    switch (entry.comp_method) {
    case ZIP_CM_STORE: return Checked(std::move(packed), entry);
    case ZIP_CM_SHRINK: return Checked(Unshrink(packed, entry.size), entry);
    case ZIP_CM_IMPLODE: {
        const std::optional<ImplodeVariant> variant = ImplodeVariantOf(archive, index);
        return variant ? Checked(Explode(packed, entry.size, *variant), entry) : std::nullopt;
    }
    default: return Checked(Unreduce(packed, entry.size, entry.comp_method - ZIP_CM_REDUCE_1 + 1), entry);
    }
}

} // namespace

// An archive that fails to open or to pass the consistency check leaves a null pointer.
// zip_discard closes without writing anything.
ZipArchive::ZipArchive(std::string_view path)
    : archive_(zip_open(ToHostPath(path).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard) {}

std::vector<ZipMember> ZipArchive::members() const {
    std::vector<ZipMember> members;
    const std::uint64_t count = isOpen() ? zip_get_num_entries(archive_.get(), 0) : 0;
    for (std::uint64_t index = 0; index < count; ++index) {
        // A name that is missing or cannot be converted becomes "?", so the member still appears
        // in the list.
        const char* name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_GUESS);
        members.push_back(
            {index, FromUtf8(name != nullptr ? name : "?").value_or("?"), IsLink(archive_.get(), index)});
    }
    return members;
}

std::variant<std::string, ZipError> ZipArchive::read(const ZipMember& member) const {
    zip_stat_t entry;
    if (zip_stat_index(archive_.get(), member.index, 0, &entry) != 0)
        return ZipError::Damaged;
    if (entry.encryption_method != ZIP_EM_NONE)
        return ZipError::Encrypted;
    if (entry.comp_method > ZIP_CM_IMPLODE)
        return ZipError::UnknownMethod;
    // Both sizes are only the archive's claims, but the unpacked one bounds what the decoders
    // produce.
    if (std::max(entry.size, entry.comp_size) > LargestMember)
        return ZipError::TooLarge;

    std::optional<std::string> bytes = ReadPacked(archive_.get(), member.index);
    if (bytes)
        bytes = Unpack(archive_.get(), member.index, std::move(*bytes), entry);
    if (!bytes)
        return ZipError::Damaged;
    return std::move(*bytes);
}

} // namespace kv
