/*
 * Runs the headless game and compares what entities draw with pixels, text areas and sprite
 * records worked out by hand. A test hands lambdas to the paint helper, which puts each into an
 * entity of its own; step then runs frames, and the test reads the finished canvas or a captured
 * screen. The lambdas run inside step, so whatever they refer to has to outlive the last step of
 * the test. Room coordinates are doubled on the screen, where a view 640 wide fills 1280 pixels.
 */
#include "engine_test.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;

class Painter : public Entity {
public:
    // Called at each draw without a check, and an empty std::function throws, so it has to be set
    // before the first step.
    std::function<void()> paint;

private:
    void on_draw() override { paint(); }
};

class Drawing : public EngineTest {
protected:
    Painter& paint(std::function<void()> action, double depth = 0) {
        auto& painter = create<Painter>();
        painter.paint = std::move(action);
        painter.depth = depth;
        return painter;
    }

    /// Compares each channel, allowing for rounding.
    static void expect_colours(const Image& image, std::initializer_list<std::pair<Vec2, Colour>> expected) {
        for (const auto& [point, colour] : expected) {
            const auto* pixel = image.pixel(static_cast<int>(point.x), static_cast<int>(point.y));
            const int error =
                std::max({std::abs(pixel[0] - red_of(colour)), std::abs(pixel[1] - green_of(colour)),
                          std::abs(pixel[2] - blue_of(colour))});
            // A blend such as white at 0.5 over navy falls between two whole values, so a channel
            // may be off by up to 2.
            EXPECT_LE(error, 2) << fmt::format("({}, {}) is {} {} {}", point.x, point.y, pixel[0], pixel[1],
                                               pixel[2]);
        }
    }
};

TEST_F(Drawing, GoesByDepthOnceForEachVisibleView) {
    const auto says = [](const char* name) {
        return [name] { note(fmt::format("{}{}", name, current_view())); };
    };
    // The lowest depth is drawn last and so lies in front. Equal depths go in order of creation,
    // and the whole round is repeated for the second view.
    paint(says("front"), -5);
    paint(says("older"));
    paint(says("newer"));
    paint(says("hidden")).visible = false;
    view(1).visible = true;
    step();
    EXPECT_THAT(take_log(), ElementsAre("older0", "newer0", "front0", "older1", "newer1", "front1"));
}

TEST_F(Drawing, TextBreaksWrapsAndAligns) {
    // The "#" and the "\r\n" are one break each, which makes three lines of 12.
    EXPECT_EQ(text_height("a#b\r\nc"), 36);
    // The widest line counts, by characters and not bytes: "c" and two letters of two bytes each
    // make 3 x 10.
    EXPECT_EQ(text_width("ab#c\xc3\xa4\xc3\xa4"), 30);
    // "aa bb" just fits into 50, "cc" follows, and the long word stays whole on a third line: 2 x
    // 20 + 12 = 52.
    EXPECT_EQ(text_height("aa bb cc toolongword", {.line_spacing = 20, .wrap_width = 50}), 52);

    // Depth 1 is drawn before depth 0, and the pen keeps its alignment from one entity to the
    // next. The 40 wide text thus spans 80 to 120 in the room, or 160 to 240 on the screen.
    paint([] { pen().halign = HAlign::centre; }, 1);
    paint([] { draw_text(100, 50, "abcd"); });
    step();
    EXPECT_EQ(game->runtime.canvas.finished().texts.at(0).area, (Box{160, 100, 240, 124}));
    EXPECT_EQ(game->runtime.canvas.finished().batches.size(), 1);
}

TEST_F(Drawing, SpritesTilesAndShapesReachTheirPixels) {
    room().colour = Colour::navy;
    view().x = 100;
    create<Block>(100, 0);
    // At depth 1 the tile lies behind the block, which covers it up to x 132. That is screen pixel
    // 64, where the lime begins.
    add_tile({spr_square, 1, {116, 0}, 1, {.tint = Colour::lime}});
    paint([] {
        // Mirroring puts the sprite left of its origin, and the quarter turn brings it below, to
        // 300..332 by 100..132. Without the mirroring it would cover the navy point at (430, 170).
        draw_sprite(spr_square, -1, 300, 100, {.xscale = -1, .angle = 90, .alpha = 7});
        draw_sprite_part(spr_square, 0, {0, 0, 8, 32}, 400, 100);
        fill_rectangle({500, 0, 520, 20}, Colour::white, 0.5);
        pen().blend = Blend::add;
        fill_rectangle({520, 0, 540, 20}, Colour::red, 1);
        // The alpha test drops 0.4, about 102 of 255, and lets 0.6, about 153, replace the navy in
        // full.
        pen() = {.blend = Blend::replace, .alpha_test = 128};
        fill_rectangle({540, 0, 560, 20}, Colour::yellow, 0.4);
        fill_rectangle({560, 0, 580, 20}, Colour::yellow, 0.6);
        // Assigning a whole new pen also puts blend and alpha test back to their defaults.
        pen() = {.colour = Colour::aqua};
        fill_circle({600, 300}, 20);
        draw_line({100, 340}, {200, 340}, 2);
    });
    step();
    expect_colours(capture_screen(), {{{63, 63}, Colour::red},
                                      {{64, 63}, Colour::lime},
                                      {{64, 64}, Colour::navy},
                                      {{430, 230}, Colour::white},
                                      {{430, 170}, Colour::navy},
                                      {{615, 230}, Colour::red},
                                      {{616, 230}, Colour::navy},
                                      {{810, 10}, rgb(128, 128, 192)},
                                      {{850, 10}, rgb(255, 0, 128)},
                                      {{890, 10}, Colour::navy},
                                      {{930, 10}, Colour::yellow},
                                      {{1030, 600}, Colour::aqua},
                                      {{1035, 635}, Colour::navy},
                                      {{100, 680}, Colour::aqua}});
    // Takes a room position: x 101 is screen pixel 2, inside the block, whereas screen pixel 101
    // would be navy.
    EXPECT_EQ(screen_colour_at({101, 1}), Colour::red);
}

TEST_F(Drawing, EachViewKeepsToItsPortAndThePointerFollows) {
    view(0) = {.height = 180, .port = {0, 0, 1280, 360}, .visible = true};
    view(1) = {.x = 1000, .height = 180, .port = {0, 360, 1280, 720}, .visible = true};
    paint([] {
        // Far larger than either view, so only clipping at the port keeps blue out of row 359.
        fill_rectangle({-9999, -9999, 9999, 9999}, current_view() == 0 ? Colour::red : Colour::blue, 1);
    });
    game->runtime.input.move_pointer(0, {20, 400});
    step();
    expect_colours(capture_screen(), {{{5, 359}, Colour::red}, {{5, 360}, Colour::blue}});
    // The pointer is 40 pixels below the top of the second port: 1000 + 20 / 2 across and 40 / 2
    // down.
    EXPECT_EQ(mouse(), (Vec2{1010, 20}));
}

TEST_F(Drawing, SurfacesAndLoadedSpritesAreDrawnLikeAnyOther) {
    room().colour = Colour::white;
    const Surface shade(100, 100);
    auto loaded = LoadedSprite::from_png(encode_png({1, 1, {0, 255, 0, 255}}));
    loaded.add_frame({1, 1, {0, 0, 255, 255}});
    const SpriteId id = loaded.id();
    paint([&] {
        {
            // The inner scope ends the painting and restores the pen before the surface itself is
            // drawn. The subtracted corner is then a hole that shows the white room.
            const Surface::Painting painting(shade, Colour::black, 1);
            const PenScope cut({.blend = Blend::subtract});
            fill_rectangle(0, 0, 50, 50);
        }
        shade.draw(0, 0);
        draw_sprite_stretched(id, 1, {200, 0, 220, 20});
    });
    step();
    // Released only after the step, so the finished frame still shows the sprite although its id
    // is no longer valid.
    loaded = {};
    EXPECT_FALSE(sprite_exists(id));
    expect_colours(capture_screen(),
                   {{{50, 50}, Colour::white}, {{50, 150}, Colour::black}, {{420, 20}, Colour::blue}});
    EXPECT_FALSE(LoadedSprite::from_png("no picture"));
    EXPECT_FALSE(LoadedSprite::from_png(encode_png(Image::blank(9, 1)), {}, 8));
}

TEST_F(Drawing, ParticlesMoveFadeAndEnd) {
    auto& system = create<ParticleSystem>();
    system.burst({.sprite = spr_square,
                  .alpha = {1, 1, 0},
                  .direction = {90, 90},
                  .speed = {3, 3, -1},
                  .life = {4, 4}},
                 {100, 100}, 2);
    step(3);
    const DrawnSprite& drawn = game->runtime.canvas.finished().sprites.at(1);
    // Speed drops by 1 before each move, so the climb is 2 + 1 + 0 = 3.
    EXPECT_EQ(drawn.position, (Vec2{100, 97}));
    // At age 3 of 4 the alpha is halfway between its middle value 1 and its last value 0.
    EXPECT_EQ(drawn.style.alpha, 0.5);
    step(2);
    EXPECT_EQ(system.particle_count(), 0);
}

}  // namespace
}  // namespace vyx
