/*
 * Bakes tiny manifests and SVG parts in a temporary folder, loads the resulting catalog and looks
 * at single pixels of the pages. Most tests go through the fixture's `bake`, which writes the
 * sources, numbers the sprites, bakes and reloads, and then through `at`, which turns a point in
 * sprite units into a pixel on a page. The others check fault messages, the generated ids, the
 * cache and the refusal of damaged index files.
 */
#include <array>
#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "bake/common/files.hpp"
#include "bake/common/source_error.hpp"
#include "bake/pictures/bake.hpp"
#include "engine/assets/catalog.hpp"
#include "engine/gfx/image.hpp"

namespace vyx::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Rgba = std::array<int, 4>;

constexpr Rgba clear{};
constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};

/// Bakes small sources in a folder of its own, and reads the result as the game does.
class Pictures : public testing::Test {
protected:
    // `mkdtemp` replaces the X's in `pattern` itself, hence a writable string. The sound index is
    // written by hand because the catalog loads sounds along with pictures, and these tests bake
    // no sounds.
    Pictures() {
        std::string pattern = fs::temp_directory_path() / "vyx-bake-XXXXXX";
        root = mkdtemp(pattern.data());
        write_file(root / "fonts.toml", "");
        write_file(root / "out/sounds.index", "sound 3 snd_shot sounds/shot.ogg 0.25 1\n");
    }
    ~Pictures() override { fs::remove_all(root); }

    // Sprites must be numbered before baking. A fresh folder has no list, so they get 1, 2 and so
    // on in manifest order, and the tests look them up by those numbers. A second call in one test
    // keeps the list and the cache. Returns the bake's warnings.
    std::string bake(std::string_view manifest, const std::string& parts) {
        write_file(root / "sprites/art/a.toml", manifest);
        write_file(root / "sprites/art/a.svg", "<svg>" + parts + "</svg>");
        number_sprites(root);
        const std::string warnings = bake_pictures(root, root / "out", Cache(root / "cache"));
        catalog = Catalog::load(root / "out");
        return warnings;
    }

    Rgba on_page(int page, int x, int y) const {
        const Image image = decode_png(read_file(root / "out" / catalog.pages.at(page).file)).value();
        const std::uint8_t* pixel = image.pixel(x, y);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    /// What a frame shows at a point measured from its origin.
    Rgba at(int sprite, int frame, Vec2 point) const {
        const Patch& patch = catalog.sprites.at(sprite).frames.at(frame);
        if (!patch.area.contains(point)) return clear;
        const double scale = patch.width / patch.area.width();
        const Rgba colour = on_page(patch.page, patch.x + int((point.x - patch.area.left) * scale),
                                    patch.y + int((point.y - patch.area.top) * scale));
        return colour[3] == 0 ? clear : colour;
    }

    fs::path root;
    Catalog catalog;
};

// A 4 by 4 part, red unless a layer sets `$paint`. It is shared by many of the tests below, so the
// numbers they expect depend on its size.
const std::string square = R"(<rect id="square" vars="paint=#f00" width="4" height="4" fill="$paint"/>)";

TEST_F(Pictures, GeometryAndTrimmedPixelsReachTheCatalog) {
    // The sprite takes size, origin and one anchor from the template and adds an anchor of its
    // own, so both must be present afterwards. Frame 1 has an empty entry in `each` and is
    // declared in `blank`; it gets no page.
    bake(R"(template.door = {size = [32, 64], origin = "centre", anchors = {knob = [1, 2]}}
            [spr_door]
            like = "door"
            box = [-3, -4, 5, 6.5]
            shape = "rotated"
            anchors.hinge = [-7, 0]
            blank = [1]
            each = ["square at=-10,20", "", "square $paint=#00f"])",
         square);
    const SpriteInfo& door = catalog.sprites.at(1);
    EXPECT_EQ(door.origin, (Vec2{16, 32}));
    EXPECT_EQ(door.box, (Box{-3, -4, 5, 6.5}));
    EXPECT_EQ(door.shape, MaskShape::rotated);
    EXPECT_EQ(door.anchors, (decltype(door.anchors){{"hinge", {-7, 0}}, {"knob", {1, 2}}}));
    EXPECT_EQ(door.frames.at(1).page, -1);
    EXPECT_EQ(at(1, 2, {1, 1}), blue);

    const Patch& patch = door.frames[0];
    // Half a unit is added on each side: at two pixels to a unit, that is a rim of one clear
    // pixel. The page's corner pixel of this patch therefore lies in the rim, and the point (-10,
    // 20) is one pixel further in.
    EXPECT_EQ(patch.area, (Box{-10, 20, -6, 24}.grown(0.5)));
    EXPECT_EQ(at(1, 0, {-10, 20}), red);
    EXPECT_EQ(on_page(patch.page, patch.x, patch.y), (Rgba{255, 0, 0, 0}))
        << "colour bleeds under clear pixels";
    EXPECT_EQ(catalog.sounds.at(3).seconds, 0.25);
}

TEST_F(Pictures, TilesFillPagesWithoutOverlapAndRepeatTheirEdges) {
    bake(R"(spr_tiles = {size = [200, 200], clip = true, frames = 6, draw = "tile"}
            spr_sky = {size = [200, 100], clip = true, scale = 0.5, on_demand = true, draw = "tile"})",
         R"svg(<rect id="tile" x="-9" y="-9" width="300" height="300" fill="rgb({frame},0,0)"/>)svg");
    // Each tile is painted with its own frame number as red, so a neighbour lying over its border
    // would show. At two pixels to a unit a tile is 400 pixels wide: offsets -1 and 400 are the
    // first pixels outside it, where its edge is repeated.
    for (int frame = 0; frame < 6; ++frame) {
        const Patch& patch = catalog.sprites[1].frames[frame];
        EXPECT_EQ(patch.area, (Box{0, 0, 200, 200}));
        EXPECT_EQ(on_page(patch.page, patch.x - 1, patch.y - 1), (Rgba{frame, 0, 0, 255}));
        EXPECT_EQ(on_page(patch.page, patch.x + 400, patch.y + 400), (Rgba{frame, 0, 0, 255}));
    }
    const PageInfo& sky = catalog.pages.at(catalog.sprites[2].frames[0].page);
    EXPECT_TRUE(sky.on_demand);
    // 200 units at scale 0.5 make 100 pixels, plus one repeated pixel on either side.
    EXPECT_EQ(sky.width, 102);
    // The six tiles take two pages, and the sprite loaded on demand has one to itself.
    EXPECT_EQ(catalog.pages.size(), 3U);
}

TEST_F(Pictures, ASpritesFramesShareAPageInsteadOfMixingWithOthersByHeight) {
    // Laid out by height alone, the short frame of spr_a would follow spr_b's onto a second page.
    bake(R"(spr_a = {size = [500, 150], each = ["bar $h=150", "bar $h=50"]}
            spr_b = {size = [500, 100], frames = 5, draw = "bar $h=100"})",
         R"svg(<rect id="bar" vars="h=10" width="500" height="$h" fill="rgb({frame},0,0)"/>)svg");
    const auto& frames = catalog.sprites.at(1).frames;
    EXPECT_EQ(frames.at(0).page, frames.at(1).page);
    EXPECT_EQ(catalog.pages.size(), 2U);
    EXPECT_EQ(at(2, 4, {1, 1}), (Rgba{4, 0, 0, 255}));
}

TEST_F(Pictures, DerivedLayersAreHiddenByWhatIsInFront) {
    // The skin turns the bone `leg` into the part `cop_leg`, 4 by 8 and blue. The red square is
    // its child and covers it from y = 2 to 6. So y = 1 and y = 7 show the leg and y = 4 shows the
    // square, which is in front.
    bake(R"(spr_body = {size = [8, 8], rig = "man", skin = "cop"}
            spr_pants = {like = "spr_body", mask = "pants"}
            spr_leg = {like = "spr_body", cutout = "leg"}
            spr_legless = {like = "spr_body", hide = "leg", draw = "square at=8,0"}
            spr_dyed = {like = "spr_pants", frames = 2, mask_frames = "1", opacity = 0.4}
            rig.man.bones = ["leg", "square in=leg at=0,2"])",
         square + R"(<rect id="cop_leg" vars="pants=#00f" width="4" height="8" fill="$pants"/>)");
    EXPECT_EQ(at(1, 0, {1, 1}), blue);
    EXPECT_EQ(at(1, 0, {1, 4}), red);
    // A mask draws what is painted with the named variable in near white, and leaves out what the
    // square covers.
    EXPECT_EQ(at(2, 0, {1, 1}), (Rgba{242, 242, 242, 255}));
    EXPECT_EQ(at(2, 0, {1, 4}), clear);
    EXPECT_EQ(at(3, 0, {1, 7}), blue);
    EXPECT_EQ(at(3, 0, {1, 4}), clear);
    // The extra square at x = 8 keeps this frame from being empty, which would be a fault, while
    // the leg and its child are gone.
    EXPECT_EQ(at(4, 0, {1, 4}), clear) << "a child is hidden with its parent";
    // `mask_frames` lists only frame 1, so frame 0 is drawn in full colour. The opacity applies to
    // the masked frame alone: 0.4 * 255 = 102.
    EXPECT_EQ(at(5, 0, {1, 1}), blue);
    EXPECT_EQ(at(5, 1, {1, 1}), (Rgba{242, 242, 242, 102}));
}

TEST_F(Pictures, TheFinishOutlinesLightsAndShadesAllButExemptLayers) {
    bake(R"([spr_crate]
            size = [16, 16]
            finish = {outline = 1, shade = 0.5, rim = 0.5}
            draw = ["square s=4 $paint=#808080", "square at=20,0 finish=none"])",
         square);
    // The first square is 16 by 16 once scaled. Its outline is one unit wide, so x = -1 is inside
    // the outline and x = -1.5 just beyond it.
    EXPECT_EQ(at(1, 0, {-1, 8}), (Rgba{20, 18, 26, 255}));
    EXPECT_EQ(at(1, 0, {-1.5, 8}), clear);
    // The rim lightens the top and the shade darkens the bottom, while the middle keeps its grey
    // of 128.
    EXPECT_GT(at(1, 0, {8, 0})[0], 160);
    EXPECT_EQ(at(1, 0, {8, 8})[0], 128);
    EXPECT_LT(at(1, 0, {8, 15})[0], 100);
    // Half a unit left of the exempt square, where an outline would have been.
    EXPECT_EQ(at(1, 0, {19.5, 2}), clear);
}

TEST_F(Pictures, OnlyWhatASpriteUsesMakesItBakeAgain) {
    // Returns how many files the cache holds after the bake. An unchanged count means that nothing
    // was baked anew; a higher one, that some input of the sprite counted as changed. The shape
    // reaches the gradient only through `url(#paint)`, so a new colour has to be followed across
    // that reference.
    const auto bake_with = [&](const std::string& colour, const std::string& others) {
        bake(R"(spr_a = {size = [4, 4], draw = "shape"})",
             others + R"svg(<rect id="shape" width="{rand(4,9)}" height="4" fill="url(#paint)"/>)svg" +
                 R"(<linearGradient id="paint"><stop stop-color=")" + colour + R"("/></linearGradient>)");
        return files_under(root / "cache", "").size();
    };
    const std::size_t cached = bake_with("#f00", "");
    // The added part is unused and also moves the shape to a later line; neither may matter.
    EXPECT_EQ(bake_with("#f00", square + "\n"), cached);
    EXPECT_GT(bake_with("#00f", ""), cached);
    EXPECT_EQ(at(1, 0, {1, 1}), blue);
    // The page of the earlier colour has been removed from the output, though the cache still
    // grows.
    EXPECT_EQ(files_under(root / "out/pages", ".png").size(), 1U);
}

TEST_F(Pictures, ArtThatPassesItsMarginOnlyWarns) {
    // The square is 4 * 9 = 36 units wide, far past a size of 8 with a margin of 2, yet the bake
    // finishes and reports it in the returned text.
    EXPECT_THAT(bake(R"(spr_a = {size = [8, 8], margin = 2, draw = "square s=9"}
                        spr_box = {size = [8, 8], blank = true})",
                     square),
                HasSubstr("`margin` (1): spr_a"));
}

TEST_F(Pictures, FaultsNameTheirFileAndLine) {
    const std::array<const char*, 3> cases[] = {
        {"colour = 3", "", "a.toml:3: unknown key `colour`"},
        {"", "", "a.toml:1: frame 0 of spr_a has no art"},
        {"frames = 2\ndraw = 'hat_{frame}'", "<circle id='hat_0' r='2'/>",
         "a.toml:4: there is no part `hat_1`"},
        {"draw = 'hat'", "", "a.toml:3: there is no part `hat`"},
        {"draw = '''\np\np turn=3'''", "<g id='p'/>", "a.toml:5: a layer has no word `turn`"},
        {"draw = 'p in=p'", "<g id='p'/>", "a.toml:3: `p` is inside itself"},
        {"draw = 'p'\nhide = 'q'", "<g id='p'/>", "a.toml:4: spr_a has no bone `q`"},
        {"like = 'spr_a'", "", "a.toml:1: this is like itself"},
        {"frames = 2\ndraw = 'p show=0'", "<circle id='p' r='2'/>", "a.toml:1: frame 1 of spr_a is empty"},
        {"draw = 'p'", "<g id='p'>\n<circle r='2' fill='rsut'/></g>", "a.svg:2: there is no colour `rsut`"},
        {"draw = 'p'", "\n<g id='p'><use href='#p'/></g>", "a.svg:2: this refers to itself"},
        {"", "<g>\n<path>\n</g>", "a.svg:3: </g> closes the <path> of line 2"},
        {"draw = 'p'\n[spr_b]\nlike = 'spr_a'", "<circle id='p' r='2'/>",
         "a.toml:4: spr_b is the same picture as spr_a"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { bake(std::string("[spr_a]\nsize = [8, 8]\n") + fault[0], fault[1]); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault[2])));
    }
}

TEST_F(Pictures, IdsFollowTheListAndOutlastChangesOfGeometry) {
    const fs::path header = root / "ids/sprites.hpp";
    const auto write = [&] { write_ids(root, header.parent_path()); };
    // A name's line is its number, so `spr_b` is 3. The dash holds number 2 without a name, and a
    // new sprite goes to the end: `spr_a` gets 4 although it comes first in the manifest.
    write_file(root / "sprites/numbers.txt", "spr_gone\n-\nspr_b\n");
    write_file(root / "sprites/art/a.toml", "[spr_a]\n[spr_b]");
    EXPECT_THAT(write, ThrowsMessage<SourceError>(HasSubstr("a.toml:1: spr_a has no number")));

    EXPECT_EQ(number_sprites(root), 1);
    write();
    EXPECT_THAT(read_file(header), HasSubstr("SpriteId spr_b{3};\ninline constexpr SpriteId spr_a{4};"));

    // The header's time is set back by an hour so that any rewriting would show. Geometry and
    // order in the manifest change, but the numbers do not, so the file must be left untouched;
    // otherwise everything that includes it would be compiled again.
    const auto long_ago = fs::last_write_time(header) - std::chrono::hours(1);
    fs::last_write_time(header, long_ago);
    write_file(root / "sprites/art/a.toml", "[spr_b]\nsize = [1, 1]\n[spr_a]");
    write();
    EXPECT_EQ(fs::last_write_time(header), long_ago);

    write_file(root / "sprites/numbers.txt", "spr_a\nspr_b\nspr_a\n");
    EXPECT_THAT(write, ThrowsMessage<SourceError>(HasSubstr("numbers.txt:3: spr_a is already on line 1")));
}

TEST_F(Pictures, TheGamesFontsCoverLatin1AndFitTheirLayouts) {
    write_file(root / "fonts.toml", read_file(VYX_FONTS_MANIFEST));
    bake("", "");
    // Adds up advances alone, one `char` per glyph, so the text has to be ASCII. An unknown font
    // name gives an index past the end, and `at` throws.
    const auto width = [&](const std::string& name, std::string_view text) {
        const auto font = std::ranges::find(catalog.fonts, name, &FontInfo::name);
        double sum = 0;
        for (const char letter : text)
            sum += catalog.fonts.at(font - catalog.fonts.begin()).glyphs.at(letter).advance;
        return sum;
    };
    EXPECT_LE(width("font0", "Kill 500 zombies with the Shotgun in one game to unlock this"), 360);
    EXPECT_LE(width("mainosfont", "New map: Area 73 is open now!!"), 180);
    EXPECT_NEAR(width("font_menu", "MULTIPLAYER SETTINGS"), 200, 15);
    // Entry 0 is skipped; the fonts from the manifest are checked from 1 on.
    for (std::size_t id = 1; id < catalog.fonts.size(); ++id) {
        const FontInfo& font = catalog.fonts[id];
        for (char32_t code = U'À'; code <= U'ÿ'; ++code) EXPECT_TRUE(font.glyphs.contains(code)) << font.name;
        // Capitals have to sit in the middle of the line, to within a tenth of its height.
        EXPECT_NEAR(font.glyphs.at('H').patch.area.centre().y, font.line_height / 2, font.line_height / 10)
            << font.name;
    }
}

TEST_F(Pictures, ADamagedIndexIsRefused) {
    // Nothing is baked yet, so the folder has a sound index but no picture index.
    EXPECT_THROW(Catalog::load(root / "out"), AssetError);
    const std::string sprite = "page p.png 8 8 0\nsprite 1 spr_a 4 4 0 0 0 0 4 4 0\n";
    // In turn: the sprite's one frame is absent, a line stops short, the frame is numbered 1 where
    // 0 is due, the patch ends at 5 + 4 = 9 on a page 8 wide, and a field is not a number. The
    // line accepted at the end differs from the last of these in a single character.
    for (const char* frame : {"", "frame 0 1 1 4", "frame 1 1 1 4 4 0 0 2 2", "frame 0 5 1 4 4 0 0 2 2",
                              "frame 0 1 1 4 4 0 0 2 x"}) {
        write_file(root / "out/pictures.index", sprite + frame);
        EXPECT_THROW(Catalog::load(root / "out"), AssetError) << frame;
    }
    write_file(root / "out/pictures.index", sprite + "frame 0 1 1 4 4 0 0 2 2");
    EXPECT_NO_THROW(Catalog::load(root / "out"));
}

}  // namespace
}  // namespace vyx::bake
