/*
 * Plays voices through OpenAL, one source for each. The device and the sounds are loaded on
 * another thread; until that is done only loops are remembered, and update() then starts them. An
 * effect plays from one buffer decoded in full, while music is decoded piece by piece into a queue
 * of buffers that update() keeps filled. Voices whose source has stopped playing are dropped in
 * update() as well.
 */
#include "platform/sound/speaker.hpp"

#include <array>
#include <cmath>
#include <future>
#include <map>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/sound/vorbis_stream.hpp"
#include "platform/system/mapped_file.hpp"

namespace vyx {
namespace {

/// Together about a second of stereo music, so that it plays on through a room change.
constexpr std::size_t stream_buffers = 12;
// Counts both channels: 8192 samples are 4096 stereo frames, about 93 ms at 44100 Hz, and twelve
// such buffers last about 1.1 s.
constexpr std::size_t stream_buffer_samples = 8192;
/// Four guns and a blast stay under full scale; the limiter is only for what is worse.
constexpr float headroom = 0.6F;

// Owns one OpenAL name. Both calls need a current context, so an object must be made after the
// context and destroyed before it. Copying is barred because two owners would delete the same
// name.
template <auto Generate, auto Delete>
class AlName {
public:
    AlName() { Generate(1, &name_); }
    ~AlName() { Delete(1, &name_); }
    AlName(const AlName&) = delete;
    AlName& operator=(const AlName&) = delete;
    operator ALuint() const { return name_; }

private:
    ALuint name_ = 0;
};

using Buffer = AlName<alGenBuffers, alDeleteBuffers>;
using Source = AlName<alGenSources, alDeleteSources>;

/// False at the stream's end.
bool fill(ALuint buffer, VorbisStream& stream, std::size_t most, bool loop) {
    const auto samples = stream.read(most, loop);
    // OpenAL copies the samples, so the vector may go when this returns.
    alBufferData(buffer, stream.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), stream.rate());
    return !samples.empty();
}

/// The device, and every sound in memory: effects decoded, music as its file.
struct SoundBank {
    struct ContextCloser {
        void operator()(ALCcontext* context) const {
            // OpenAL does not destroy a context that is still current.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
    };

    // Members are destroyed from the last to the first, and this order relies on it: the buffers
    // go while their context is current, then the context, then the device.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, ContextCloser> context;
    std::map<SoundId, Buffer> effects;
    // Kept open for as long as the bank lives, because music streams decode straight from these
    // bytes.
    std::map<SoundId, MappedFile> music;
};

/// Null with no sound device.
std::unique_ptr<SoundBank> load_bank(const Catalog& catalog, Speaker::Kind kind) {
    auto bank = std::make_unique<SoundBank>();
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (kind == Speaker::Kind::loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Speaker::loopback_rate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // The list is made of pairs of name and value, and a zero ends it.
    attributes.push_back(0);
    bank->device.reset(kind == Speaker::Kind::loopback ? alcLoopbackOpenDeviceSOFT(nullptr)
                                                       : alcOpenDevice(nullptr));
    if (bank->device) bank->context.reset(alcCreateContext(bank->device.get(), attributes.data()));
    if (!bank->context) return nullptr;
    // The current context belongs to the whole process, so setting it on the loading thread also
    // serves the thread that plays.
    alcMakeContextCurrent(bank->context.get());
    // A source's position gives only its direction; loudness comes from its gain alone.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, headroom);

    for (std::size_t number = 0; number < catalog.sounds.size(); ++number) {
        const SoundInfo& sound = catalog.sounds[number];
        // The index is the sound's id, so an entry without a name is skipped but still uses up its
        // number.
        if (sound.name.empty()) continue;
        MappedFile file(catalog.folder / sound.file);
        if (sound.streamed) {
            bank->music.emplace(static_cast<SoundId>(number), std::move(file));
        } else {
            VorbisStream stream(file.bytes());
            // The whole effect is decoded here, so the file can be closed afterwards. The map
            // makes the buffer in place, as it can be neither copied nor moved.
            fill(bank->effects[static_cast<SoundId>(number)], stream, std::string::npos, false);
        }
    }
    return bank;
}

struct Order {
    SoundId sound;
    bool loop;
    double pitch;
    VoiceLevel level;
};

/// One playing voice.
class Channel {
public:
    Channel(const SoundBank& bank, const Order& order) : loop_(order.loop) {
        alSourcef(source_, AL_PITCH, static_cast<float>(order.pitch));
        set_level(order.level);
        // A sound found in neither map leaves the source unstarted, and the next update() drops
        // the channel.
        if (const auto music = bank.music.find(order.sound); music != bank.music.end()) {
            stream_ = std::make_unique<Stream>(music->second.bytes());
            stream_->idle.assign(stream_->buffers.begin(), stream_->buffers.end());
            feed();
        } else if (const auto effect = bank.effects.find(order.sound); effect != bank.effects.end()) {
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(effect->second));
            // Only effects loop in OpenAL. Music loops in its decoder, since looping the source
            // would repeat just the buffers in its queue.
            alSourcei(source_, AL_LOOPING, loop_);
            alSourcePlay(source_);
        }
    }

    /// A sound stands on an arc in front of the listener, 30 degrees to each side at the most.
    void set_level(VoiceLevel level) {
        // Full pan, 1, gives 0.5 aside and about 0.87 ahead, which keeps the distance at 1. OpenAL
        // places only mono sounds this way.
        const double aside = level.pan / 2;
        alSourcef(source_, AL_GAIN, static_cast<float>(level.gain));
        alSource3f(source_, AL_POSITION, static_cast<float>(aside), 0,
                   static_cast<float>(-std::sqrt(1 - aside * aside)));
    }

    /// False once the voice has ended.
    bool update() {
        if (stream_) feed();
        return value(AL_SOURCE_STATE) == AL_PLAYING;
    }

private:
    struct Stream {
        explicit Stream(std::string_view bytes) : decoder(bytes) {}
        VorbisStream decoder;
        std::array<Buffer, stream_buffers> buffers;
        std::vector<ALuint> idle;
    };

    ALint value(ALenum which) const {
        ALint result = 0;
        alGetSourcei(source_, which, &result);
        return result;
    }

    /// One buffer a frame is more than is played, and spreads the decoding.
    void feed() {
        std::vector<ALuint>& idle = stream_->idle;
        for (int played = value(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source_, 1, &idle.emplace_back());
        }
        // At the stream's end the buffer stays idle and the queued ones play out; then the source
        // stops and update() reports the end.
        if (idle.empty() || !fill(idle.back(), stream_->decoder, stream_buffer_samples, loop_)) return;
        alSourceQueueBuffers(source_, 1, &idle.back());
        idle.pop_back();
        // Starts the source at its first buffer, and again if it ran dry because the queue was not
        // refilled in time.
        if (value(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
    }

    bool loop_;
    std::unique_ptr<Stream> stream_;
    Source source_;  // After the stream: buffers cannot be deleted while a source holds them.
};

class OpenAlSpeaker final : public Speaker {
public:
    // The catalog is passed by reference to the loading thread and must live until loading is
    // done.
    OpenAlSpeaker(const Catalog& catalog, Kind kind)
        : loading_(std::async(std::launch::async, load_bank, std::cref(catalog), kind)) {
        // Waits for the bank, so that nothing started on a loopback speaker is missed.
        if (kind == Kind::loopback) bank_ = loading_.get();
    }

    void start(VoiceId voice, SoundId sound, bool loop, double pitch, VoiceLevel level) override {
        const Order order{sound, loop, pitch, level};
        if (bank_) {
            // A voice that is already playing is left as it is.
            channels_.try_emplace(voice, *bank_, order);
        } else if (loop) {
            // Single sounds that come before the bank is ready are dropped, as they would be heard
            // too late.
            early_loops_.emplace(voice, order);
        }
    }

    void adjust(VoiceId voice, VoiceLevel level) override {
        if (const auto channel = channels_.find(voice); channel != channels_.end())
            channel->second.set_level(level);
        if (const auto order = early_loops_.find(voice); order != early_loops_.end())
            order->second.level = level;
    }

    void stop(VoiceId voice) override {
        channels_.erase(voice);
        early_loops_.erase(voice);
    }

    void update() override {
        // Asks without waiting. get() leaves the future invalid, so this happens once.
        if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            bank_ = loading_.get();
            // The loops are moved out first because start() puts them back into early_loops_ when
            // there is no device, which would change the map during the walk.
            for (const auto& [voice, order] : std::exchange(early_loops_, {})) {
                start(voice, order.sound, order.loop, order.pitch, order.level);
            }
        }
        for (auto channel = channels_.begin(); channel != channels_.end();) {
            channel = channel->second.update() ? std::next(channel) : channels_.erase(channel);
        }
    }

    std::vector<float> record(int frames) override {
        // Zeroed, so the result is silence when there is no bank.
        std::vector<float> samples(2 * static_cast<std::size_t>(frames));
        if (bank_) alcRenderSamplesSOFT(bank_->device.get(), samples.data(), frames);
        return samples;
    }

private:
    std::future<std::unique_ptr<SoundBank>> loading_;
    // Declared before the channels so that it outlives them: sources must let go of the buffers
    // before these are deleted.
    std::unique_ptr<SoundBank> bank_;
    std::map<VoiceId, Channel> channels_;
    std::map<VoiceId, Order> early_loops_;
};

}  // namespace

std::unique_ptr<Speaker> Speaker::open(const Catalog& catalog, Kind kind) {
    return std::make_unique<OpenAlSpeaker>(catalog, kind);
}

}  // namespace vyx
