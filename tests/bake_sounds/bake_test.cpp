/*
 * Bakes a small assets folder with one effect, and in some tests a tune, and checks the index, the
 * loudness, the rebuilding and the messages for faulty recipes. The constructor writes files that
 * bake without fault; a test then overwrites one of them and bakes again. Recipes are read afresh
 * for every bake, while cache and output stay in the folder for the length of a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/common/files.hpp"
#include "bake/sounds/output.hpp"
#include "bake/sounds/render.hpp"
#include "bake/sounds/workshop.hpp"

namespace vyx::bake::sounds {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A small assets folder with one effect, `snd_a`, whose own keys start on line 4 of its manifest.
class SoundBake : public testing::Test {
protected:
    SoundBake() {
        // A sound's number is its line: the dash holds 1, `snd_a` is 2 and `snd_tune` is 3.
        write("sounds/numbers.txt", "-\nsnd_a\nsnd_tune\n");
        write("sounds/classes.toml",
              "class.plain.loudness = -20\nclass.music = { loudness = -28, streamed = true }");
        write_noise_part("0.4 pinknoise");
        write_effect("layers = [{ part = 'noise' }]");
    }

    void write(const std::string& file, const std::string& text) {
        write_file(folder / "assets" / file, text);
    }
    void write_effect(const std::string& keys) {
        write("sounds/a.toml", "class = 'plain'\n[snd_a]\nwhen = 'Now.'\n" + keys);
    }
    // The part `ring` refers to itself, which is reported only when a sound uses it, so the other
    // tests can bake with it present.
    void write_noise_part(const std::string& synth) {
        write("sounds/parts.toml",
              "part.noise.layers = [{ synth = '" + synth + "' }]\npart.ring.layers = [{ part = 'ring' }]");
    }
    // Three quarter notes to a bar at 180 a minute make each bar last exactly one second, so
    // `bars` is also the expected length in seconds.
    void write_tune(const std::string& notes, int bars) {
        write("music/tune.abc",
              "X:1\nT:Tune\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\n%%MIDI program 19\n" + notes + "\n");
        write("music/m.toml",
              fmt::format("class = 'music'\n[snd_tune]\nwhen = ''\nscore = 'tune.abc'\nbars = {}", bars));
    }

    std::vector<Sound> read() const { return read_sounds(folder / "assets"); }
    void bake_all() const { bake(read(), Cache(folder / "cache"), folder / "out"); }
    std::string baked(const std::string& file) const { return read_file(folder / "out" / file); }
    // The place and the text may stand anywhere in the message, but both must be there.
    void expect_fault(const std::string& place, const std::string& text) const {
        EXPECT_THAT([&] { bake_all(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(place), HasSubstr(text))));
    }

    Workshop folder;
};

TEST_F(SoundBake, WritesIdsAndAnIndexWithExactLoopLengths) {
    // The noise lasts 0.4 seconds and is cut to a loop of 0.25; the index must give the loop's
    // length. The last field is 1 only for the tune, whose class is streamed.
    write_effect("loop = 0.25\nlayers = [{ part = 'noise' }]");
    write_tune("C E G | c3 |", 2);
    bake_all();
    EXPECT_THAT(ids_header(read()), HasSubstr("inline constexpr SoundId snd_a{2};"));
    EXPECT_EQ(baked("sounds.index"),
              "sound 2 snd_a sounds/snd_a.ogg 0.2500 0\nsound 3 snd_tune sounds/snd_tune.ogg 2.0000 1\n");
}

TEST_F(SoundBake, GivesTheSameBytesEachTimeAtTheClassLoudness) {
    write_effect("trim = -3\nlayers = [{ part = 'noise' }, { say = 'Go', at = 0.1 }]");
    const Rendered first = render(read().front());
    // The class asks for -20 and the trim takes off 3 more. Speech is among the layers, so it has
    // to come out the same each time too.
    EXPECT_NEAR(first.loudness, -23, 0.5);
    EXPECT_TRUE(first.ogg == render(read().front()).ogg);
}

TEST_F(SoundBake, NoticesAChangeInASharedPartAndRemovesWhatIsGone) {
    write_tune("C E G |", 1);
    bake_all();
    const std::string before = baked("sounds/snd_a.ogg");
    // The recipe of `snd_a` stays as it was; only the part it uses changes. `snd_tune` keeps its
    // line in the number list, yet its file has to go because its recipe is gone.
    write_noise_part("0.4 brownnoise");
    std::filesystem::remove(folder / "assets/music/m.toml");
    bake_all();
    EXPECT_TRUE(baked("sounds/snd_a.ogg") != before);
    EXPECT_FALSE(std::filesystem::exists(folder / "out/sounds/snd_tune.ogg"));
}

TEST_F(SoundBake, NamesTheLineOfAFaultyRecipe) {
    const struct {
        const char* keys;
        const char* place;
        const char* text;
    } cases[] = {
        {"layers = [{ part = 'noise', sox = 'vol 0' }]", "a.toml:4", "silent"},
        {"layers = [{ hit = '0.2 sawtooth 70/45' }]", "a.toml:4", "silent"},
        {"layers = []", "a.toml:2", "silent"},
        {"layers = [{ part = 'noise', sox = 'gain 30' }]", "a.toml:4", "clipped"},
        {"trim = 19\nlayers = [{ part = 'noise' }]", "a.toml:2", "clipped"},
        {"layers = [{ synth = 'sine 440' }]", "a.toml:4", "length"},
        {"layers = [{ part = 'noise', sox = 'vol 1; true' }]", "a.toml:4", "sox failed"},
        {"layers = [{ part = 'nose' }]", "a.toml:4", "no part"},
        {"layers = [{ part = 'ring' }]", "parts.toml:2", "contains itself"},
        {"loop = 1\nlayers = [{ part = 'noise' }]", "a.toml:2", "longer than its loop"},
    };
    for (const auto& [keys, place, text] : cases) {
        SCOPED_TRACE(keys);
        write_effect(keys);
        expect_fault(place, text);
    }
}

TEST_F(SoundBake, RefusesAScoreThatWouldLoopOutOfTime) {
    // Two bars are written where nine are declared.
    write_tune("C E G | c3 |", 9);
    expect_fault("m.toml:2", "bars");
    // The count of three is right here, but the middle bar has two beats instead of three.
    write_tune("C E G | c2 | C E G |", 3);
    expect_fault("tune.abc", "line");
}

TEST_F(SoundBake, RefusesNumbersThatCannotTravel) {
    for (const int number : {114, 256}) {
        // Blank lines before the name put it on exactly the line of the number under test.
        write("sounds/numbers.txt", std::string(number - 1, '\n') + "snd_a\n");
        expect_fault("a.toml:2", "cannot have the number");
    }
}

}  // namespace
}  // namespace vyx::bake::sounds
