/*
 * Makes and treats sound by running sox, flite, abc2midi and fluidsynth in a workshop folder.
 * Clips travel to and from these programs as raw 32-bit floats without a header, so both sides
 * must agree on rate and channels. The files have fixed names that the next step overwrites, so
 * one studio can do only one thing at a time. Layers come out in mono, whole scores in stereo.
 * Complaints that a program merely prints are turned into exceptions.
 */
#include "bake/sounds/studio.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/common/files.hpp"

namespace vyx::bake::sounds {
namespace {

constexpr const char* sound_font = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// About -12 dB, which leaves effects room to add level before sox clips.
constexpr double working_level = 0.25;

// Splits at whitespace and knows no quotes, so no single argument, such as a path, may contain a
// space.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string raw_format(int channels) {
    return fmt::format("-t f32 -r {} -c {}", sample_rate, channels);
}

Clip read_clip(const std::filesystem::path& file, int channels) {
    const std::string bytes = read_file(file);
    // Bytes beyond the last whole float are dropped.
    Clip clip{.channels = channels, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::copy_n(bytes.data(), clip.samples.size() * sizeof(float),
                reinterpret_cast<char*>(clip.samples.data()));
    return clip;
}

bool mentions(const std::string& printed, std::string_view word) {
    return printed.find(word) != std::string::npos;
}

}  // namespace

Clip Studio::record(const Synth& synth) const {
    // Without a length, sox would go on until the disk is full.
    if (double seconds = 0; !(std::istringstream(synth.arguments) >> seconds) || seconds <= 0) {
        throw std::runtime_error("a synth starts with its length in seconds");
    }
    Clip clip = sox(fmt::format("-r {} -n", sample_rate), 1, "synth " + synth.arguments + " vol 0.5");
    // Finds the first two neighbours that differ. If there are none, the clip is empty or
    // constant; a constant other than 0 would pass a test of its peak.
    if (std::ranges::adjacent_find(clip.samples, std::not_equal_to{}) == clip.samples.end()) {
        throw std::runtime_error("this is silent: only a sine can fall with \"/\", other waves need \"-\"");
    }
    if (synth.struck) clip.decay();
    return clip;
}

// The arguments go as a list and not through words_of, so a text with spaces stays one argument.
Clip Studio::record(const Speech& speech) const {
    // The diphone voice holds any phone at any pitch; the other one is the clearer speaker.
    workshop_.run({"flite", "-voice", speech.phones ? "kal16" : "rms",            //
                   "--setf", fmt::format("int_f0_target_mean={}", speech.pitch),  //
                   "--setf", fmt::format("duration_stretch={}", speech.stretch),  //
                   speech.phones ? "-p" : "-t",
                   speech.phones ? "pau " + speech.text + " pau" : speech.text,  //
                   "-o", "speech.wav"});
    Clip clip = sox("speech.wav", 1, "gain -6");
    clip.trim_silence(speech.phones ? 24 : 40);  // The pauses around it are not quite silent.
    return clip;
}

Clip Studio::record(const Notes& notes) const {
    // The tempo counts quarters and the unit is a sixteenth, so at 120 one note lasts 0.125 s.
    const std::string abc =
        fmt::format("X:1\nT:Notes\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n", notes.tempo,
                    notes.instrument, notes.abc);
    // Performances are stereo; this mixes them down to the one channel that layers have.
    Clip clip = sox(hand_over(perform(abc)), 1, "");
    clip.trim_silence();
    return clip;
}

Clip Studio::perform(const std::string& abc) const {
    write_file(workshop_ / "score.abc", abc);
    const std::string printed = workshop_.run({"abc2midi", "score.abc", "-o", "score.mid"});
    // Warnings count as failures too, with the program's own words as the message.
    if (mentions(printed, "Error") || mentions(printed, "Warning")) throw std::runtime_error(printed);

    if (!std::filesystem::exists(sound_font))
        throw std::runtime_error(fmt::format("{} is missing", sound_font));
    workshop_.run(words_of(
        fmt::format("fluidsynth -n -i -q -f /dev/null -g 0.2 -r {} -o synth.dynamic-sample-loading=1 -o "
                    "synth.lock-memory=0 "
                    "-o synth.default-soundfont= -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 "
                    "-o synth.reverb.level=0.6 -T raw -O float -F score.f32 {} score.mid",
                    sample_rate, sound_font)));
    return read_clip(workshop_ / "score.f32", 2);
}

Clip Studio::treat(Clip clip, const std::string& effects) const {
    // Applies even without effects, so the level that came in is lost; callers set the level they
    // want afterwards.
    clip.set_peak(working_level);
    return effects.empty() ? clip : sox(hand_over(clip), clip.channels, effects);
}

std::string Studio::encode(const Clip& clip) const {
    run_sox(hand_over(clip) + " -C 5 sound.ogg");
    return read_file(workshop_ / "sound.ogg");
}

Clip Studio::decode(const std::string& ogg, int channels) const {
    write_file(workshop_ / "sound.ogg", ogg);
    return sox("sound.ogg", channels, "");
}

Clip Studio::sox(const std::string& input, int channels, const std::string& effects) const {
    // Sox expects the effects after the output file.
    run_sox(fmt::format("{} {} out.f32 {}", input, raw_format(channels), effects));
    return read_clip(workshop_ / "out.f32", channels);
}

void Studio::run_sox(const std::string& arguments) const {
    // -R and -D make sox repeatable and keep it from adding dither, so the same input gives the
    // same samples.
    const std::string printed = workshop_.run(words_of("sox -R -D " + arguments));
    if (mentions(printed, " clipped ")) throw std::runtime_error(printed);
}

std::string Studio::hand_over(const Clip& clip) const {
    write_file(workshop_ / "in.f32",
               {reinterpret_cast<const char*>(clip.samples.data()), clip.samples.size() * sizeof(float)});
    // Returns sox's arguments for this input. They hold until the next call overwrites the file.
    return raw_format(clip.channels) + " in.f32";
}

}  // namespace vyx::bake::sounds
