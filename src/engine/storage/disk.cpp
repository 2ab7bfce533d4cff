#include "engine/storage/disk.hpp"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vyx {
namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    /// Waits until nobody else holds the lock, and keeps it until closed.
    void lock() const {
        while (::flock(number_, LOCK_EX) != 0 && errno == EINTR) continue;
    }

    bool write_and_sync(std::string_view bytes) const {
        while (number_ >= 0 && !bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return number_ >= 0 && ::fsync(number_) == 0;
    }

    void restrict_to_owner() const {
        if (number_ >= 0) ::fchmod(number_, 0600);
    }

    void sync() const {
        if (number_ >= 0) ::fsync(number_);
    }

private:
    int number_;
};

}  // namespace

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > max_bytes) return {};
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

bool replace_file(const std::filesystem::path& path, std::string_view bytes, Readers readers) {
    std::error_code error;
    const auto folder = std::filesystem::absolute(path, error).parent_path();
    std::filesystem::create_directories(folder, error);
    // Two games that share a folder would otherwise write into the same temporary file.
    const Descriptor turn(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    turn.lock();
    const auto temporary = std::filesystem::path(path) += ".tmp";
    const mode_t mode = readers == Readers::owner ? 0600 : 0666;
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
    const Descriptor written(::open(temporary.c_str(), flags, mode));
    // One left by a game that was killed keeps its old permissions, which might let others read a secret.
    if (readers == Readers::owner) written.restrict_to_owner();
    if (written.write_and_sync(bytes) && ::rename(temporary.c_str(), path.c_str()) == 0) {
        turn.sync();  // So that a power cut cannot undo the rename.
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace vyx
