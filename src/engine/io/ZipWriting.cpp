#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <list>

#include <libdeflate.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/io/FileSet.h"
#include "engine/io/Files.h"
#include "engine/io/ZipFiles.h"

namespace soma::zips {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// libzip's own choice, 9, takes several times as long and gains next to nothing.
constexpr zip_uint32_t DeflateLevel = 5;

/// Most of a model is enciphered, and deflating that is slow and gains nothing. Judged by three samples.
bool IsWorthDeflating(const std::string& path, std::uint64_t size) {
    constexpr std::size_t SampleSize = 16 * 1024;
    if (size <= 3 * SampleSize)
        return true;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), libdeflate_free_compressor);
    std::ifstream file(path, std::ios::binary);
    std::array<char, SampleSize> sample{};
    std::array<char, SampleSize * 97 / 100> smaller;
    for (const std::uint64_t quarter : {1, 2, 3}) {
        file.seekg(static_cast<std::streamoff>((size - SampleSize) * quarter / 4)).read(sample.data(), SampleSize);
        if (libdeflate_deflate_compress(compressor.get(), sample.data(), SampleSize, smaller.data(), smaller.size()))
            return true;
    }
    return false;
}

/// A file as libzip reads it while the archive is closed. libzip itself reports progress only for the whole archive.
class FileSource {
public:
    FileSource(const Item& item, const struct stat& status, const ProgressHandler& report)
        : mPath(item.path),
          mModified(status.st_mtime),
          mProgress{item.name, 0, static_cast<std::uint64_t>(status.st_size)},
          mReport(report) {}

    static zip_int64_t Serve(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) {
        return static_cast<FileSource*>(self)->Answer(command, data, size);
    }
    bool HasFailed() const { return mHasFailed; }
    const std::string& Path() const { return mPath; }

private:
    zip_int64_t Answer(zip_source_cmd_t command, void* data, zip_uint64_t size) {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE;
        case ZIP_SOURCE_STAT:
            return Describe(*static_cast<zip_stat_t*>(data));
        case ZIP_SOURCE_OPEN:
            mProgress.transferred = 0;
            mFile = std::make_unique<std::ifstream>(mPath, std::ios::binary);
            return mFile->is_open() ? 0 : GiveUp();
        case ZIP_SOURCE_READ:
            return Read(static_cast<char*>(data), size);
        case ZIP_SOURCE_ERROR: {
            const zip_error_t error{.zip_err = ZIP_ER_READ, .sys_err = 0, .str = nullptr};
            return zip_error_to_data(&error, data, size);
        }
        default:
            mFile.reset();
            return 0;
        }
    }

    zip_int64_t Describe(zip_stat_t& status) const {
        zip_stat_init(&status);
        status.valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        status.size = mProgress.total;
        status.mtime = mModified;
        return sizeof status;
    }

    zip_int64_t Read(char* data, zip_uint64_t size) {
        const std::streamsize count = mFile->read(data, static_cast<std::streamsize>(size)).gcount();
        mProgress.transferred += count;
        // A file that changes size meanwhile would be packed in part.
        if (mFile->bad() || mProgress.transferred > mProgress.total ||
            (mFile->eof() && mProgress.transferred < mProgress.total))
            return GiveUp();
        if (count > 0 && mReport)
            mReport(mProgress);
        return count;
    }

    zip_int64_t GiveUp() {
        mHasFailed = true;
        return -1;
    }

    std::string mPath;
    std::time_t mModified;
    Progress mProgress;
    const ProgressHandler& mReport;
    std::unique_ptr<std::ifstream> mFile;
    bool mHasFailed = false;
};

/// What unzip gives the entry, less the umask. The library's own choice for a folder lets anyone write into it.
Result<> SetMode(zip_t* archive, zip_int64_t index, zip_uint32_t mode) {
    if (zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16) != 0)
        return Fail("cannot pack {}: {}", zip_get_name(archive, index, 0), zip_strerror(archive));
    return {};
}

/// Takes `source` over.
Result<> AddEntry(zip_t* archive, const std::string& name, zip_source_t* source, bool deflate) {
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return Fail("cannot pack {}: {}", name, zip_strerror(archive));
    }
    zip_set_file_compression(archive, index, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? DeflateLevel : 0);
    return SetMode(archive, index, S_IFREG | 0644);
}

Result<> Close(Archive& archive) {
    if (zip_close(archive.get()) != 0)
        return Fail("cannot write the archive: {}", zip_strerror(archive.get()));
    std::ignore = archive.release();
    return {};
}

class Writer {
public:
    Writer(zip_t* archive, const ProgressHandler& progress) : mProgress(progress), mArchive(archive, zip_discard) {}

    /// A temporary file of the writer is left out: it is either debris or not yet what it will be. What the item is,
    /// and all it holds, must lead within `folder` once links are followed.
    Result<> Add(const Item& item, const std::string& folder) {
        if (Files::IsTemporary(paths::FileName(item.path)))
            return {};
        if (!Files::LeadsWithin(folder, item.path))
            return Fail("cannot pack {}: it is a link that leads out of {}", item.path, folder);
        struct stat status;
        if (stat(item.path.c_str(), &status) != 0 || !(S_ISDIR(status.st_mode) || S_ISREG(status.st_mode)))
            return Fail("cannot pack {}: it is neither a file nor a folder", item.path);
        if (S_ISDIR(status.st_mode))
            return AddFolder(item, folder, status.st_mtime);
        FileSource& source = mSources.emplace_back(item, status, mProgress);
        return AddEntry(mArchive.get(), item.name, zip_source_function(mArchive.get(), FileSource::Serve, &source),
                        IsWorthDeflating(item.path, status.st_size));
    }

    Result<> Finish() {
        const Result<> closed = Close(mArchive);
        if (const auto failed = std::ranges::find_if(mSources, &FileSource::HasFailed); failed != mSources.end())
            return Fail("cannot pack {}: it cannot be read, or changed meanwhile", failed->Path());
        return closed;
    }

private:
    /// With the folder's own time, not the library's clock, so that the same files make the same package. A set that
    /// a process left half replaced there is finished first. A link to a folder that is being packed around it would
    /// never end.
    Result<> AddFolder(const Item& item, const std::string& folder, std::time_t modified) {
        std::error_code ignored;
        const std::string place = fs::weakly_canonical(item.path, ignored);
        if (std::ranges::find(mEntered, place) != mEntered.end())
            return Fail("cannot pack {}: it is a link to a folder that holds it", item.path);
        mEntered.push_back(place);
        Result<> added = AddEntries(item, folder, modified);
        mEntered.pop_back();
        return added;
    }

    Result<> AddEntries(const Item& item, const std::string& folder, std::time_t modified) {
        FileSet::Recover(item.path);
        const auto entries = Files::List(item.path);
        if (!entries)
            return Fail(entries);
        const zip_int64_t index = zip_dir_add(mArchive.get(), item.name.c_str(), ZIP_FL_ENC_UTF_8);
        if (index < 0 || zip_file_set_mtime(mArchive.get(), index, modified, 0) != 0)
            return Fail("cannot pack {}: {}", item.name, zip_strerror(mArchive.get()));
        if (auto set = SetMode(mArchive.get(), index, S_IFDIR | 0755); !set)
            return set;
        for (const FolderEntry& entry : *entries)
            if (auto added = Add({item.name + '/' + entry.name, entry.path}, folder); !added)
                return added;
        return {};
    }

    /// The folders on the way to the entry being added, links followed.
    std::vector<std::string> mEntered;
    const ProgressHandler& mProgress;
    /// The archive points to them until it is gone.
    std::list<FileSource> mSources;
    Archive mArchive;
};

} // namespace

Result<> Write(const std::string& path, const std::vector<Item>& items, const ProgressHandler& progress) {
    if (items.empty())
        return Fail("cannot write {}: there is nothing to pack", path);
    return Files::WriteWith(path, [&](const std::string& temporary) -> Result<> {
        zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        if (!archive)
            return Fail("cannot write {}", path);
        Writer writer(archive, progress);
        for (const Item& item : items)
            if (auto added = writer.Add(item, paths::Parent(Files::Absolute(item.path))); !added)
                return added;
        return writer.Finish();
    });
}

Result<Bytes> WriteToMemory(const std::string& name, ByteView content) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive)
        return Fail("cannot pack {}", name);
    zip_source_keep(memory.get());
    Result<> written =
        AddEntry(archive.get(), name, zip_source_buffer(archive.get(), content.data(), content.size(), 0), true);
    if (written)
        written = Close(archive);
    if (!written)
        return Fail(written);

    zip_stat_t status;
    if (zip_source_stat(memory.get(), &status) != 0 || zip_source_open(memory.get()) != 0)
        return Fail("cannot pack {}", name);
    Bytes bytes(status.size);
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

} // namespace soma::zips
