#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct OggVorbis_File;

namespace vyx {

/// Decodes an Ogg Vorbis file that lies in memory. One that is damaged gives no samples.
class VorbisStream {
public:
    /// The bytes must outlive the stream.
    explicit VorbisStream(std::string_view bytes);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    /// Interleaved samples, fewer than `most` only at the end. A loop has no end.
    std::vector<std::int16_t> read(std::size_t most, bool loop);

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::unique_ptr<OggVorbis_File> file_;
    int channels_ = 1;
    int rate_ = 44100;
};

}  // namespace vyx
