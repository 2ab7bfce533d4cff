#pragma once

#include <string>

#include "bake/sounds/clip.hpp"
#include "bake/sounds/manifest.hpp"
#include "bake/sounds/workshop.hpp"

namespace vyx::bake::sounds {

/// Makes and treats clips with sox, flite, abc2midi and fluidsynth. The same request always gives the same
/// samples. One thread uses a studio at a time; a program's complaint is thrown as std::runtime_error.
class Studio {
public:
    Clip record(const Synth& synth) const;
    Clip record(const Speech& speech) const;
    Clip record(const Notes& notes) const;

    /// An ABC score in stereo, with the ring of its last notes.
    Clip perform(const std::string& abc) const;

    /// Sends a clip through sox effects. It enters them with its peak at -12 dB, so that they have room and a
    /// recipe's `overdrive` does not depend on how many layers it has.
    Clip treat(Clip clip, const std::string& effects) const;

    /// The bytes of an Ogg Vorbis file.
    std::string encode(const Clip& clip) const;
    Clip decode(const std::string& ogg, int channels) const;

private:
    /// Runs sox on its input arguments and effects, and returns what comes out.
    Clip sox(const std::string& input, int channels, const std::string& effects) const;
    void run_sox(const std::string& arguments) const;

    /// Writes a clip where sox can read it, and returns the arguments that name it.
    std::string hand_over(const Clip& clip) const;

    Workshop workshop_;
};

}  // namespace vyx::bake::sounds
