/*
 * Lets vorbisfile read from memory through callbacks that work on the object's own bytes and
 * position, and decodes to 16-bit samples. If opening fails, file_ is dropped, and read() then
 * returns nothing.
 */
#include "platform/sound/vorbis_stream.hpp"

#include <algorithm>
#include <array>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace vyx {

VorbisStream::VorbisStream(std::string_view bytes)
    : bytes_(bytes), file_(std::make_unique<OggVorbis_File>()) {
    // The callbacks get `this` as their source, so the object must stay at its address while the
    // file is open.
    const ov_callbacks from_memory{
        .read_func =
            [](void* out, std::size_t size, std::size_t count, void* source) {
                auto& self = *static_cast<VorbisStream*>(source);
                const std::size_t copied =
                    self.bytes_.copy(static_cast<char*>(out), size * count, self.position_);
                self.position_ += copied;
                return copied / size;
            },
        .seek_func =
            [](void* source, ogg_int64_t offset, int whence) {
                auto& self = *static_cast<VorbisStream*>(source);
                const std::size_t base = whence == SEEK_SET   ? 0
                                         : whence == SEEK_CUR ? self.position_
                                                              : self.bytes_.size();
                // Held to the size because copy() in the read callback throws for a position
                // beyond the end.
                self.position_ = std::min<std::size_t>(base + offset, self.bytes_.size());
                return 0;
            },
        .close_func = nullptr,
        .tell_func =
            [](void* source) { return static_cast<long>(static_cast<VorbisStream*>(source)->position_); },
    };
    if (ov_open_callbacks(this, file_.get(), nullptr, 0, from_memory) != 0) {
        // A failed open leaves nothing for ov_clear, and the empty pointer makes the destructor
        // skip it.
        file_.reset();
        return;
    }
    channels_ = ov_info(file_.get(), -1)->channels;
    rate_ = static_cast<int>(ov_info(file_.get(), -1)->rate);
}

VorbisStream::~VorbisStream() {
    if (file_) ov_clear(file_.get());
}

std::vector<std::int16_t> VorbisStream::read(std::size_t most, bool loop) {
    constexpr int sample_size = sizeof(std::int16_t);
    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 2048> chunk{};
    for (bool just_rewound = false; file_ && samples.size() < most;) {
        // ov_read may give less than it is asked for, so the loop goes on until the count is
        // reached.
        const auto wanted = static_cast<int>(std::min(chunk.size(), most - samples.size()));
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(chunk.data()), wanted * sample_size,
                                   std::endian::native == std::endian::big, sample_size, 1, nullptr);
        // Errors count as the end too. If nothing comes right after a rewind, reading stops, or a
        // loop without samples would never finish.
        if (bytes <= 0 && (!loop || just_rewound || ov_pcm_seek(file_.get(), 0) != 0)) break;
        just_rewound = bytes <= 0;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + std::max(0L, bytes) / sample_size);
    }
    return samples;
}

}  // namespace vyx
