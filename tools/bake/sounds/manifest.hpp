#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "bake/common/source_error.hpp"

// The manifests of assets/sounds and assets/music, read into plain data. docs/assets.md describes their keys.
namespace vyx::bake::sounds {

struct Layer;

/// Layers mixed together, then sent through a chain of sox effects.
struct Recipe {
    std::vector<Layer> layers;
    std::string effects;
};

/// A tone or a noise from sox's `synth`.
struct Synth {
    std::string arguments;
    bool struck = false;  ///< Dies away over its length, as something that was hit does.
};

/// Words, or bare phones, spoken by flite.
struct Speech {
    std::string text;
    bool phones = false;
    double pitch = 0;    ///< In hertz.
    double stretch = 0;  ///< Above 1 is slower.
};

/// A few ABC notes, in sixteenths, on one General MIDI instrument.
struct Notes {
    std::string abc;
    int instrument = 0;
    int tempo = 0;
};

struct Layer {
    std::variant<Synth, Speech, Notes, Recipe> source;
    std::string effects;
    double db = 0;               ///< Its peak, against the other layers'.
    std::vector<double> starts;  ///< It sounds once from each of these seconds.
    Place place;
};

/// A whole piece of music.
struct Score {
    std::string abc;
    double seconds = 0;  ///< Of one time round.
    std::string file;
};

/// What all sounds of one kind share: their last treatment and their place in the mix.
struct SoundClass {
    double loudness = 0;
    double window = 0;  ///< The loudness is that of the loudest stretch of this many seconds.
    bool streamed = false;
    std::string effects;
    Recipe opening;
    Recipe closing;
};

struct Sound {
    int number = 0;
    std::string name;
    std::string when;  ///< When the game plays it.
    std::variant<Recipe, Score> source;
    SoundClass kind;
    double trim = 0;          ///< Decibels louder than its class.
    double loop_seconds = 0;  ///< Above 0 for an effect that is played looping.
    Place place;
};

/// Every sound under an assets folder, in the order of their numbers. Throws SourceError.
std::vector<Sound> read_sounds(const std::filesystem::path& assets);

/// A text that differs between two sounds exactly when their samples may.
std::string fingerprint(const Sound& sound);

}  // namespace vyx::bake::sounds
