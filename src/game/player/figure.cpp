/*
 * Paints survivors as stacks of sprites on one origin. Layers holds the place and style of a
 * stack, and since later sprites cover earlier ones, the order of calls in each pose is the order
 * of the picture. Bodies and pants stay down while torso, hair and blood ride the walking bob. The
 * public functions only read the Figure, whose outfit, health and gun pose choose what is painted.
 */
#include "game/player/figure.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {
namespace {

constexpr double shadow_alpha = 0.5;
constexpr double arrow_scale = 1.5;

/// Sprites that share an origin, painted one over the other.
struct Layers {
    Vec2 at;
    SpriteStyle style;
    bool dimmed = false;

    void paint(SpriteId sprite, double frame = 0, Colour tint = Colour::white) const {
        // Darkens the tint and not the alpha, so dyed clothes dim along with the body: white turns
        // to half grey.
        if (dimmed) tint = mix(tint, Colour::black, 0.5);
        draw_sprite(sprite, frame, at.x, at.y, {style.xscale, style.yscale, style.angle, tint, style.alpha});
    }
    /// Item 0 of a sheet of clothes is none.
    void wear(SpriteId sheet, int item) const {
        if (item != 0) paint(sheet, item);
    }
    void dye(SpriteId pants, double frame, Colour colour) const {
        // Black stands for undyed pants, and then nothing is painted over the body.
        if (colour != Colour::black) paint(pants, frame, colour);
    }
    void cover_arms(SpriteId sprite, double frame, const Sleeves& sleeves) const {
        if (sleeves.length == SleeveLength::none) return;
        // The sleeve takes the same frame number as the arms beneath it, so that it follows their
        // motion.
        paint(scr_sleeves_init(sprite, sleeves.length), frame, sleeves.colour);
    }
    void dress(const Outfit& outfit) const {
        wear(spr_player_torso, outfit.torso);
        wear(spr_hair, outfit.hair);
        // Hair and headset exclude each other: the headset shows only when the hair item is 0.
        if (outfit.hair == 0) wear(spr_bot_headset, outfit.headset);
    }
    void stain(int hp) const {
        // Health is the frame number. Negative health takes frame 0, and health beyond the sheet
        // takes its last frame.
        paint(spr_player_blood, std::clamp(hp, 0, frame_count(spr_player_blood) - 1));
    }
};

/// A short sleeve does not show on the far arm.
Sleeves on_far_arm(const Sleeves& sleeves) {
    return sleeves.length == SleeveLength::long_sleeves ? sleeves : Sleeves{};
}

struct Legs {
    SpriteId body;
    SpriteId pants;
};

// The first row is also what legs_of() falls back to, so the standing pair must stay in front.
constexpr Legs upright_legs[] = {{spr_player_stand, spr_player_pants_stand},
                                 {spr_player_walk, spr_player_pants_walk},
                                 {spr_player_walk_back, spr_player_pants_walk_back},
                                 {spr_player_jump, spr_player_pants_jump}};

/// Whoever has just got up may still have the sprite of another pose, and stands.
const Legs& legs_of(const Figure& figure) {
    const auto* legs = std::ranges::find(upright_legs, figure.body, &Legs::body);
    return legs == std::end(upright_legs) ? upright_legs[0] : *legs;
}

/// Rounded as the walking bob is, so that body and clothes rise together.
int body_frame(const Figure& figure) {
    return round_even(figure.frame);
}

Vec2 body_place(const Figure& figure) {
    // With a lean of 3, a figure looking right (xscale 1) is drawn 3 to the left of its position,
    // and one looking left 3 to the right.
    return figure.at - Vec2{figure.lean * figure.xscale, 0};
}

Vec2 bob_of(const Figure& figure) {
    // Up is negative y, so a body_y of 2 at yscale 1 lifts the layers by 2.
    return {0, -figure.body_y * figure.yscale};
}

SpriteId back_piece(SpriteId gun) {
    if (is_chainsaw_sprite(gun)) return spr_saw_back;
    if (is_katana_sprite(gun)) return spr_katana_back;
    return gun == spr_heavygun || gun == spr_heavygun_upgrade ? spr_heavygun_back : SpriteId::none;
}

/// The standing body down to the waist, without stretching the layers that go over it.
void draw_bust(const Layers& layers) {
    constexpr Vec2 origin{16, 32};
    constexpr Box head_and_chest{0, 0, 32, 42};
    const SpriteStyle& style = layers.style;
    // The part is placed by its top left corner, not by the sprite's origin, so the origin's
    // offset is scaled and turned first. Unturned at scale 1, a bust at (100, 100) gets its corner
    // at (84, 68); with xscale -1 the corner moves to x = 116.
    const Vec2 corner = layers.at - turned({origin.x * style.xscale, origin.y * style.yscale}, style.angle);
    draw_sprite_part(spr_player_stand, 0, head_and_chest, corner.x, corner.y, style);
}

void draw_arrow(Vec2 at, double angle, Colour tint, double alpha) {
    draw_sprite(spr_arrow, 0, at.x, at.y, {arrow_scale, arrow_scale, angle, tint, alpha});
}

}  // namespace

void scr_draw_player_shadows(const Figure& figure) {
    const GunPose& gun = figure.gun;
    if (gun.visible) {
        const Layers shadow{gun.at + Vec2{-4, 3},
                            {.yscale = gun.yscale, .angle = gun.angle, .alpha = shadow_alpha}};
        shadow.paint(gun.sprite, gun.frame, Colour::black);
    }
    // The shadow shares the body's lean and frame, or it would slip from under the feet, but it is
    // squashed to 0.8 of its height and ignores the bob.
    const Layers shadow{body_place(figure) + Vec2{-4, 8},
                        {.xscale = figure.xscale, .yscale = 0.8, .alpha = shadow_alpha}};
    shadow.paint(figure.body, body_frame(figure), Colour::black);
}

void draw_gun_back(const Figure& figure) {
    const SpriteId piece = back_piece(figure.gun.sprite);
    if (!figure.gun.visible || piece == SpriteId::none) return;
    const GunPose back{.sprite = piece,
                       .at = figure.at + bob_of(figure),
                       .angle = figure.gun.angle,
                       .yscale = figure.gun.yscale};
    // The gun's angle and yscale already turn it to the left. A negative xscale would mirror it a
    // second time, so only the size is passed on.
    draw_gun(back, on_far_arm(figure.outfit.sleeves), std::abs(figure.xscale));
}

void draw_standing_figure(const Figure& figure) {
    const Legs& legs = legs_of(figure);
    Layers layers{body_place(figure), {figure.xscale, figure.yscale}};
    layers.paint(legs.body, body_frame(figure));
    layers.dye(legs.pants, body_frame(figure), figure.outfit.pants);
    // Moved only after the legs are painted, so that the bob lifts clothes and blood but not the
    // feet.
    layers.at = layers.at + bob_of(figure);
    layers.dress(figure.outfit);
    layers.stain(figure.hp);
}

void draw_kneeling_figure(const Figure& figure, int hand_frame) {
    const Outfit& outfit = figure.outfit;
    const Layers layers{figure.at + Vec2{0, 13}, {figure.xscale, figure.yscale}};
    layers.paint(spr_player_reviving);
    layers.cover_arms(spr_player_reviving, 0, on_far_arm(outfit.sleeves));
    layers.dye(spr_player_pants_reva, 0, outfit.pants);
    layers.dress(outfit);
    layers.stain(figure.hp);
    // The hand comes last, over clothes and blood. It is the near arm, so it keeps a short sleeve
    // that the far arm drops.
    layers.paint(spr_player_reviving_hand, hand_frame);
    layers.cover_arms(spr_player_reviving_hand, hand_frame, outfit.sleeves);
}

void draw_downed_figure(const Figure& figure) {
    // Frames of the one downed sprite. The arm is painted apart from the body so that the torso
    // can go between them.
    enum Frame { body, arm, pants };
    // A fixed stain, because the health of someone downed is 0 or less and would pick frame 0
    // every time.
    constexpr int stains_shown = 4;

    const Layers lying{figure.at + Vec2{0, 14}};
    lying.paint(spr_player_dead, body);
    lying.dye(spr_player_dead, pants, figure.outfit.pants);
    // The clothes are drawn for an upright body, so they are turned by 90 degrees and shifted to
    // fit the lying one.
    Layers{lying.at + Vec2{-8, 11}, {.angle = 90}}.dress(figure.outfit);
    lying.paint(spr_player_dead, arm);
    lying.cover_arms(spr_player_dead, 0, figure.outfit.sleeves);
    Layers{lying.at + Vec2{0, 10}, {.angle = 90}}.stain(stains_shown);
}

void draw_fashion_model(const Figure& figure, double alpha, bool dimmed) {
    constexpr double strut = 3;  // Its bob, whatever its scale.
    const Outfit& outfit = figure.outfit;
    const Legs& legs = legs_of(figure);
    const Layers lower{figure.at, {.xscale = figure.xscale, .yscale = figure.yscale, .alpha = alpha}, dimmed};
    // Shares the lower layers' style but sits higher: a body_y of 2 lifts it by 6, even when the
    // model is scaled up.
    const Layers upper{figure.at - Vec2{0, strut * figure.body_y}, lower.style, dimmed};
    upper.paint(spr_saw_back);
    upper.cover_arms(spr_saw_back, 0, outfit.sleeves);
    lower.paint(legs.body, body_frame(figure));
    lower.dye(legs.pants, body_frame(figure), outfit.pants);
    upper.dress(outfit);
    upper.paint(spr_saw);
    if (!dimmed) upper.cover_arms(spr_saw, 0, outfit.sleeves);
}

void draw_gun(const GunPose& gun, const Sleeves& sleeves, double xscale, double alpha) {
    const Layers layers{gun.at, {.xscale = xscale, .yscale = gun.yscale, .angle = gun.angle, .alpha = alpha}};
    layers.paint(gun.sprite, gun.frame);
    layers.cover_arms(gun.sprite, gun.frame, sleeves);
}

double second_pistol_frame(const GunPose& first) {
    // Held at 0 while the first pistol is in its opening frames: frame 1 gives 0, and frame 5
    // gives 3.
    return std::max(first.frame - second_pistol_lag, 0.0);
}

void draw_second_pistol(const Figure& figure) {
    GunPose second = figure.gun;
    second.frame = second_pistol_frame(figure.gun);
    // The second pistol sits 8 further towards the side the figure looks to, and 3 lower.
    second.at = second.at + Vec2{8 * figure.xscale, 3};
    draw_gun(second, on_far_arm(figure.outfit.sleeves));
}

void draw_portrait(const Figure& figure, const Portrait& portrait) {
    const Layers layers{portrait.at,
                        {.xscale = portrait.xscale,
                         .yscale = portrait.yscale,
                         .angle = portrait.angle,
                         .alpha = portrait.alpha}};
    // Gun and sleeves both use this frame, or the sleeves would come off the arms.
    const double gun_frame = portrait.gun_at_rest ? 0 : figure.gun.frame;
    draw_bust(layers);
    layers.dress(figure.outfit);
    if (portrait.blood) layers.stain(figure.hp);
    layers.paint(figure.gun.sprite, gun_frame);
    if (portrait.sleeves) layers.cover_arms(figure.gun.sprite, gun_frame, figure.outfit.sleeves);
}

void draw_help_marker(const Figure& downed, Vec2 viewer, double alpha, double tint_alpha) {
    const Vec2 gap = downed.at - viewer;
    const Vec2 way = along(direction_between(viewer, downed.at), 1);
    // Caps how far the marker strays from the viewer, whatever the distance. An ally 300 to the
    // right at the same height gives a way of (1, 0) and a reach of (150, 42.7), so the marker
    // lands 150 to the right and 32 up.
    const Vec2 reach{std::min(std::abs(gap.x), 150.0), std::clamp(std::abs(gap.y), 64.0, 100.0) / 1.5};
    const Vec2 at = viewer + Vec2{way.x * reach.x, way.y * reach.y - 32};
    // Measured from the marker and not from the viewer, since the marker hovers above the line
    // between them and the arrow has to turn down towards the body.
    const double angle = direction_between(at, downed.at + Vec2{0, 16});
    draw_arrow(at, angle, Colour::red, alpha);
    // The same arrow again on top of the red one, so a rising tint_alpha shifts its colour from
    // red to orange.
    draw_arrow(at, angle, Colour::orange, tint_alpha);
    draw_portrait(downed, {.at = at, .xscale = gap.x < 0 ? -1.0 : 1.0, .alpha = alpha});
}

void draw_ally_pointer(const Figure& ally, Vec2 viewer, Colour arrow, const Portrait& look) {
    constexpr double arrow_distance = 108;  // Its tail is 60 of its own units out.
    constexpr double portrait_distance = 100;

    Portrait portrait = look;
    portrait.angle = direction_between(viewer, ally.at);
    portrait.at = viewer + along(portrait.angle, portrait_distance);
    // Turned towards the left, the bust would hang upside down; flipping it along its own height
    // sets it upright again.
    portrait.yscale = ally.at.x < viewer.x ? -1 : 1;
    draw_arrow(viewer + along(portrait.angle, arrow_distance), portrait.angle, arrow, look.alpha);
    draw_portrait(ally, portrait);
}

}  // namespace vyx
