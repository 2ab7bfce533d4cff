/*
 * Takes one sound from its sources to a measured Ogg file. A mixer records the layers, recursing
 * through nested recipes, or performs a score; the result is brought to its loudness under a
 * ceiling, encoded, and decoded again for the final check. Steps throw plain runtime errors, and
 * wrappers around them add the place to blame. Silence is refused after each stage that could
 * cause it.
 */
#include "bake/sounds/render.hpp"

#include "bake/sounds/studio.hpp"

namespace vyx::bake::sounds {
namespace {

constexpr double silent_db = -70;
constexpr double ceiling_db = -4;    // Leaves room for the other sounds of a fight.
constexpr double clipped_db = -0.5;  // Encoding moves the peaks a little.
// Only a shortfall counts: a sound wanted at -18 dB fails below -20.
constexpr double loudness_tolerance = 2;

/// Runs a step, and gives a failure that names no source yet this place.
template <class Step>
auto blaming(const Place& place, Step step) {
    try {
        return step();
    } catch (const SourceError&) {
        // The innermost place wins, so a faulty layer is not blamed on the sound around it.
        throw;
    } catch (const std::runtime_error& error) {
        throw SourceError(place, "{}", error.what());
    }
}

Clip audible(Clip clip) {
    if (db_of(clip.peak()) < silent_db) throw std::runtime_error("this is silent");
    return clip;
}

/// Turns one sound's sources into its samples.
class Mixer {
public:
    explicit Mixer(const Studio& studio) : studio_(studio) {}

    Clip effect(const Sound& sound, const Recipe& recipe) const {
        Clip body = audible(studio_.treat(record(recipe), sound.kind.effects));
        // A loop returns early: it gets no trimming, opening or closing, which would break its
        // seam.
        if (sound.loop_seconds > 0) {
            if (body.seconds() <= sound.loop_seconds)
                throw std::runtime_error("it must be longer than its loop");
            body.loop_by_blending(frames_in(sound.loop_seconds));
            return body;
        }
        body.trim_silence();
        // Sets the reference for the opening and closing: a layer of theirs at -6 dB peaks at
        // about half the body.
        body.set_peak(1);
        Clip clip = mix(sound.kind.opening.layers);
        // Starting at the current length puts the three parts end to end.
        clip.add(body, clip.frames());
        clip.add(mix(sound.kind.closing.layers), clip.frames());
        return clip;
    }

    Clip music(const Sound& sound, const Score& score) const {
        Clip clip = blaming({score.file}, [&] { return audible(studio_.perform(score.abc)); });
        // Outside the blaming above, so that a wrong count of bars is blamed on the manifest and
        // not on the score.
        check_length(clip, score);
        clip = studio_.treat(std::move(clip), sound.kind.effects);
        // Folding follows the effects, so that their tails ring over the start as well.
        clip.loop_by_folding(frames_in(score.seconds));
        return clip;
    }

private:
    /// A wrong count of bars would leave a gap in the loop, or fold notes over its start.
    static void check_length(Clip performance, const Score& score) {
        constexpr double longest_ring = 6;
        performance.trim_silence();
        // For bars of 32 s, a performance of 34.5 s passes, while 31 s or 39 s is refused. The
        // clip came by value, so trimming it leaves the music alone.
        const double ring = performance.seconds() - score.seconds;
        if (ring < 0 || ring > longest_ring) {
            throw std::runtime_error(fmt::format("its bars last {:.1f} s, but the score sounds for {:.1f} s",
                                                 score.seconds, performance.seconds()));
        }
    }

    // A nested recipe picks this overload over the generic one below, which closes the recursion
    // from layer to mix.
    Clip record(const Recipe& recipe) const { return studio_.treat(mix(recipe.layers), recipe.effects); }
    Clip record(const auto& source) const { return studio_.record(source); }

    Clip record(const Layer& layer) const {
        Clip clip =
            audible(std::visit([this](const auto& source) { return this->record(source); }, layer.source));
        clip = audible(studio_.treat(std::move(clip), layer.effects));
        // Comes after the effects, so `db` sets the final peak of the layer, whatever they did to
        // its level.
        clip.set_peak(gain_of(layer.db));
        return clip;
    }

    Clip mix(const std::vector<Layer>& layers) const {
        // The sum is mono, as are all recorded layers; Clip::add relies on equal channels. An
        // empty list gives an empty clip.
        Clip sum;
        for (const Layer& layer : layers) {
            const Clip clip = blaming(layer.place, [&] { return record(layer); });
            for (const double start : layer.starts) sum.add(clip, frames_in(start));
        }
        return sum;
    }

    const Studio& studio_;
};

/// Limiting takes some loudness away again, so the two take turns.
void master(Clip& clip, double loudness, double window) {
    for (int pass = 0; pass < 3; ++pass) {
        clip.amplify(gain_of(loudness - clip.loudness(window)));
        if (db_of(clip.peak()) <= ceiling_db) return;
        // Each pass that goes on ends with limiting, so the ceiling holds even if the loudness is
        // not reached.
        clip.limit(gain_of(ceiling_db));
    }
}

Rendered produce(const Sound& sound) {
    // One for each call, since renders run in parallel and a studio works with fixed file names.
    const Studio studio;
    const Mixer mixer(studio);
    const Score* score = std::get_if<Score>(&sound.source);
    Clip clip = score ? mixer.music(sound, *score) : mixer.effect(sound, std::get<Recipe>(sound.source));
    const double wanted = sound.kind.loudness + sound.trim;
    master(clip, wanted, sound.kind.window);

    const std::string ogg = studio.encode(clip);
    // Measures the decoded file, as encoding can move both peaks and loudness.
    const Clip heard = audible(studio.decode(ogg, clip.channels));
    const Rendered rendered{.ogg = ogg,
                            .seconds = heard.seconds(),
                            .peak_db = db_of(heard.peak()),
                            .loudness = heard.loudness(sound.kind.window)};
    if (rendered.peak_db > clipped_db || rendered.loudness < wanted - loudness_tolerance) {
        throw std::runtime_error(
            fmt::format("it would be clipped at {} dB: it has {:.1f} dB with peaks of {:.1f} dB", wanted,
                        rendered.loudness, rendered.peak_db));
    }
    return rendered;
}

}  // namespace

Rendered render(const Sound& sound) {
    return blaming(sound.place, [&] { return produce(sound); });
}

}  // namespace vyx::bake::sounds
