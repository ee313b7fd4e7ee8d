// A build tool: kv_pack ARCHIVE FILE... stores the files under their bare names in a new ZIP archive.
#include <cstdio>
#include <filesystem>
#include <span>
#include <zip.h>

namespace {

// libzip reads the file only at zip_close, so it must stay in place until then. Without an
// overwrite flag a second file with the same bare name is refused.
bool Store(zip_t* archive, const std::filesystem::path& file) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, file.filename().c_str(), source, 0) : -1;
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
}

int Fail(const char* file, const char* problem) {
    std::fprintf(stderr, "%s: %s\n", file, problem);
    return 1;
}

} // namespace

int main(int count, char** arguments) {
    if (count < 3)
        return Fail("usage", "kv_pack ARCHIVE FILE...");
    zip_t* archive = zip_open(arguments[1], ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (archive == nullptr)
        return Fail(arguments[1], "cannot be created");
    for (const char* file : std::span(arguments, count).subspan(2)) {
        // Leaving without zip_close means that nothing is written, and an older archive of that
        // name stays as it was.
        if (!Store(archive, file))
            return Fail(file, zip_strerror(archive));
    }
    // The archive is written here, so errors in reading the files can also surface now.
    return zip_close(archive) == 0 ? 0 : Fail(arguments[1], zip_strerror(archive));
}
