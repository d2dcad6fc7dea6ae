/*
 * Packs and unpacks gzip data and zip archives in memory, and writes unpacked files to a folder.
 * Packing throws through `require` when a step fails; unpacking returns nothing instead, since its
 * input may be damaged. Unpacked output is counted against the caller's `maxSize` as it appears.
 * Library handles sit in owning pointers, which are released by hand where the library takes over
 * ownership.
 */
#include "util/archive.hpp"

#define ZLIB_CONST
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <array>
#include <climits>
#include <fstream>
#include <memory>

namespace archive {
namespace {

// The added 16 makes zlib use the gzip header and trailer in place of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int zlibMemoryLevel = 8;
constexpr std::size_t chunkSize = std::size_t{32} << 10;
constexpr zip_int64_t maxEntryCount = 100'000;
/// 2020-01-01. With one date on every entry, packing again does not change an archive.
constexpr time_t entryTime = 1'577'880'000;

using Stream = std::unique_ptr<z_stream, decltype(&inflateEnd)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

void require(bool isMet)
{
    if (!isMet)
        throw std::runtime_error("the data could not be packed");
}

// The stream borrows `bytes`, which must outlive it. The size is narrowed to `uInt`, so both
// callers check the length before they use the stream.
z_stream streamOver(std::string_view bytes)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

/// The archive takes a reference of its own to `source`.
Zip open(const Source& source, int flags)
{
    Zip opened(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    // Only a successful open takes over a reference. The extra one then lets both owning pointers
    // free their share; after a failure it would leak.
    if (opened)
        zip_source_keep(source.get());
    return opened;
}

bool isLink(zip_t* opened, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(opened, index, 0, &system, &attributes);
    // The upper 16 bits hold the Unix file mode.
    return S_ISLNK(attributes >> 16);
}

/// Counts what really comes out, since an entry may lie about its size.
std::optional<std::string> readEntry(zip_t* opened, zip_uint64_t index, std::size_t maxSize)
{
    const Entry entry(zip_fopen_index(opened, index, 0), zip_fclose);
    if (!entry)
        return std::nullopt;
    std::string content;
    std::array<char, chunkSize> chunk;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        // A read error is negative and so enters the loop too. The limit is checked before
        // appending, so `content` never exceeds it.
        if (count < 0 || content.size() + static_cast<std::size_t>(count) > maxSize)
            return std::nullopt;
        content.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return content;
}

} // namespace

std::string gzip(std::string_view bytes)
{
    z_stream state = streamOver(bytes);
    // The length check comes first, so nothing is initialised for input that is too long. The
    // owning pointer below is made only after success.
    require(bytes.size() < INT_MAX && deflateInit2(&state, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits,
                                                   zlibMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK);
    const Stream stream(&state, deflateEnd);
    // `deflateBound` gives room for the worst case, so a single `Z_FINISH` call has to reach the
    // end.
    std::string packed(deflateBound(&state, bytes.size()), '\0');
    state.next_out = reinterpret_cast<Bytef*>(packed.data());
    state.avail_out = static_cast<uInt>(packed.size());
    require(deflate(&state, Z_FINISH) == Z_STREAM_END);
    packed.resize(state.total_out);
    return packed;
}

std::optional<std::string> ungzip(std::string_view bytes, std::size_t maxSize)
{
    z_stream state = streamOver(bytes);
    if (bytes.size() >= INT_MAX || inflateInit2(&state, gzipWindowBits) != Z_OK)
        return std::nullopt;
    const Stream stream(&state, inflateEnd);
    std::string content;
    std::array<char, chunkSize> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = chunkSize;
        status = inflate(&state, Z_NO_FLUSH);
        // Checked after each chunk, so a small input that swells enormously is stopped at most one
        // chunk past the limit.
        if (state.total_out > maxSize)
            return std::nullopt;
        content.append(chunk.data(), chunkSize - state.avail_out);
    }
    // Input that is cut short never reaches `Z_STREAM_END`. Leftover input means bytes after the
    // first gzip stream, which are refused as well.
    if (status != Z_STREAM_END || state.avail_in != 0)
        return std::nullopt;
    return content;
}

std::string zip(const Files& files)
{
    // The library writes nothing for an archive without entries; such an archive is its end record alone.
    if (files.empty())
        return "PK\x05\x06" + std::string(18, '\0');

    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Zip opened = open(buffer, ZIP_TRUNCATE);
    require(opened != nullptr);
    for (const auto& [path, content] : files) {
        // The source points into `content` without copying it; the bytes are read at `zip_close`,
        // so `files` must stay unchanged until then.
        Source source(zip_source_buffer(opened.get(), content.data(), content.size(), 0), zip_source_free);
        const zip_int64_t index = zip_file_add(opened.get(), path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        require(index >= 0);
        // Once added, the source belongs to the archive, and freeing it here too would be a double
        // free. If adding fails, the pointer still owns it.
        std::ignore = source.release();
        zip_file_set_mtime(opened.get(), static_cast<zip_uint64_t>(index), entryTime, 0);
    }
    require(zip_close(opened.get()) == 0);
    // A successful close has already freed the handle; after a failed one the pointer discards it.
    std::ignore = opened.release();

    zip_stat_t stat;
    // `buffer` is still valid after the close because `open` kept a reference, and it now holds
    // the finished archive.
    require(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(stat.size, '\0');
    const zip_int64_t count = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    require(count == std::ssize(bytes));
    return bytes;
}

std::optional<Files> unzip(std::string_view bytes, std::size_t maxSize)
{
    if (bytes.empty())
        return std::nullopt;
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    const Zip opened = open(source, ZIP_RDONLY);
    const zip_int64_t count = opened ? zip_get_num_entries(opened.get(), 0) : -1;
    if (count < 0 || count > maxEntryCount)
        return std::nullopt;

    Files files;
    for (zip_uint64_t index = 0; std::cmp_less(index, count); ++index) {
        const char* name = zip_get_name(opened.get(), index, ZIP_FL_ENC_RAW);
        std::string_view path = name ? name : "";
        const bool isFolder = path.ends_with('/');
        if (isFolder)
            path.remove_suffix(1);
        // One bad path or link rejects the whole archive, folder entries included.
        if (!filelib::isSafeRelativePath(path) || isLink(opened.get(), index))
            return std::nullopt;
        if (isFolder)
            continue;
        auto content = readEntry(opened.get(), index, maxSize);
        if (!content)
            return std::nullopt;
        // The limit is shared by all entries: of 100 bytes, a first file of 60 leaves 40 for the
        // rest.
        maxSize -= content->size();
        // A second entry with the same path is refused instead of replacing the first.
        if (!files.emplace(path, std::move(*content)).second)
            return std::nullopt;
    }
    return files;
}

bool extract(const Files& files, const Path& folder)
{
    for (const auto& [path, content] : files) {
        // Checked again, since `files` need not come from `unzip`. A failure stops here and leaves
        // the files already written.
        if (!filelib::isSafeRelativePath(path))
            return false;
        const Path file = folder / path;
        std::error_code ignored;
        // An error here needs no check of its own: without the folder the file cannot be opened,
        // and the write below fails.
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::ofstream stream(file, std::ios::binary);
        // The flush brings out write errors that buffering would otherwise hide until the stream
        // closes.
        if (!stream.write(content.data(), std::ssize(content)).flush())
            return false;
    }
    return true;
}

} // namespace archive
