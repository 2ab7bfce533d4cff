/*
 * Maps a whole file read-only on construction and unmaps it on destruction, with an empty view
 * standing for every failure.
 */
#include "platform/system/mapped_file.hpp"

#include <cstdio>
#include <memory>

#include <sys/mman.h>

namespace vyx {

MappedFile::MappedFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"),
                                                                  &std::fclose);
    if (error || !file) return;
    // The mapping outlives the descriptor, so the file may close on return. A size of zero makes
    // mmap fail, which leaves an empty file without bytes, like an unreadable one.
    void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0);
    if (start == MAP_FAILED) return;
    bytes_ = {static_cast<const char*>(start), size};
    madvise(start, size, MADV_WILLNEED);
}

MappedFile::~MappedFile() {
    if (!bytes_.empty()) munmap(address(), bytes_.size());
}

void MappedFile::rest() const {
    // Dropped pages are read from the file again on the next access, so the view stays valid.
    madvise(address(), bytes_.size(), MADV_DONTNEED);
}

}  // namespace vyx
