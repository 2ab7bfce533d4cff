#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

namespace vyx {

/// A file's bytes, which the system fetches ahead in the background and which take up no memory of our own.
class MappedFile {
public:
    /// Has no bytes when the file cannot be read.
    explicit MappedFile(const std::filesystem::path& path);
    MappedFile(MappedFile&& other) noexcept : bytes_(std::exchange(other.bytes_, {})) {}
    MappedFile& operator=(MappedFile&&) = delete;
    ~MappedFile();

    std::string_view bytes() const { return bytes_; }
    /// The bytes will not be needed again soon.
    void rest() const;

private:
    void* address() const { return const_cast<char*>(bytes_.data()); }

    std::string_view bytes_;
};

}  // namespace vyx
