// How a zombie takes its look from its kind, changes it as it is hurt, and is drawn.

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/rounds/corpse.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/zombie_body.hpp"

namespace vyx {
namespace {

/// How the tank grows and darkens in later rounds.
struct TankSkin {
    int from_round;
    double darkness;
    double scale;
};

// Rows must rise by from_round, because choose_tank_skin stops at the first row the level has not
// reached. At level 20 the second row is the last one taken, so the tank gets darkness 0.3 and
// scale 1.1.
constexpr TankSkin tank_skins[] = {{0, 0, 1}, {15, 0.3, 1.1}, {24, darkest_tank_skin, 1.2}};

constexpr std::array swat_torsos{spr_swat_torso1, spr_swat_torso2, spr_swat_torso3, spr_swat_torso4};

/// A civilian that is unique wears the map's own look, where the map has one.
SpriteId map_look(bool unique) {
    if (unique && in_room(map_test)) return spr_cop_zombie;
    if (unique && in_room(map_city)) return spr_hillbilly_zombie;
    if (unique && in_room(map_area)) return spr_doc;
    // With none, choose_look falls back on a body of the zombie's kind.
    return SpriteId::none;
}

}  // namespace

bool ZombieBody::is_walking_header() const {
    return sprite_index == spr_header_walk;
}

bool ZombieBody::is_splitting() const {
    return sprite_index == spr_zombie_split || sprite_index == spr_zombie_split_headless;
}

void ZombieBody::choose_look(bool jumping_head) {
    const ZombieKindInfo& kind = kind_info(type);
    // Settled before the look is picked, since map_look needs the flag, and draw_clothes later
    // leaves out the dyed clothes of a zombie that has it.
    if (type != ZombieKind::civil || in_room(map_factory) || in_room(map_arise)) uniikki = false;
    const SpriteId own_look = map_look(uniikki);
    if (jumping_head && kind.as_head) {
        sprite_index = pick_body(*kind.as_head);
    } else {
        sprite_index = own_look != SpriteId::none ? own_look : pick_body(kind.form);
    }
    // A kind without a mask leaves the current one in place.
    if (kind.mask != SpriteId::none) mask_index = kind.mask;
    shield = kind.shield;
}

double ZombieBody::choose_tank_skin() {
    for (const TankSkin& skin : tank_skins) {
        if (global().level < skin.from_round) break;
        skin_darknes = skin.darkness;
        image_yscalee = skin.scale;
    }
    return image_yscalee;
}

void scr_zombie_clothing(ZombieBody& zombie) {
    const Look look = look_of(zombie.sprite_index);
    // A swat torso already chosen stays, so a second call does not change it. This comes before
    // the return below, so it does not depend on the look having a torso of its own.
    if (look.body == spr_swat_zombie && std::ranges::count(swat_torsos, zombie.torso_sprite) == 0)
        zombie.torso_sprite = one_of(swat_torsos);
    if (look.torso == SpriteId::none) return;

    // White means undyed, and draw_clothes skips a white layer. Without this reset a dyed zombie
    // would be given a pants sprite of none below, and that would be drawn.
    if (look.pants == SpriteId::none) zombie.pants = Colour::white;
    if (zombie.colori != Colour::white) zombie.torso_sprite = look.torso;
    if (zombie.pants != Colour::white) zombie.pants_sprite = look.pants;
}

void ZombieBody::take_headless_look() {
    const SpriteId twin = look_of(sprite_index).headless;
    if (twin != SpriteId::none) sprite_index = twin;
}

// May be called again for a headless zombie: no second head drops, but the sprite still changes to
// its headless twin if there is one.
void ZombieBody::lose_head(Vec2 at) {
    if (!headless) {
        auto& head = create<obj_bloodyhead>(at);
        head.colori = zombie_color;
        // The head's frame is read before take_headless_look swaps sprite_index, because look_of
        // goes by the current sprite.
        head.image_index = static_cast<int>(look_of(sprite_index).head);
    }
    headless = true;
    take_headless_look();
}

void ZombieBody::leave_corpse() const {
    const Look look = look_of(sprite_index);
    if (look.corpse == SpriteId::none) return;
    auto& corpse = create<obj_headshotdead_zombie>(position());
    corpse.sprite_index =
        headless && look.headless_corpse != SpriteId::none ? look.headless_corpse : look.corpse;
    corpse.zombie_color = zombie_color;
    corpse.color = colori;
    corpse.pants = pants;
    corpse.skin_darknes = skin_darknes;
    corpse.image_xscale = image_xscale;
    corpse.image_yscale = image_yscale;
}

void ZombieBody::draw_body(double shadow_alpha) const {
    if (global().effects) {
        draw_sprite(sprite_index, image_index, x - 4, y + (is_jumping_head() ? 2 : 6),
                    {image_xscale, 0.8, image_anglee, Colour::black, shadow_alpha});
    }
    // Later layers cover earlier ones, so the darkness lies beneath the clothes and the gear, and
    // the ice lies on top.
    draw_layer(sprite_index, zombie_color);
    if (skin_darknes != 0) draw_layer(sprite_index, Colour::black, skin_darknes);
    draw_clothes();
    draw_riot_gear(Colour::white, 1);
    // in_flames is both the switch and the opacity. The gear gets a red layer of its own because
    // it is drawn over the body.
    if (in_flames > 0) {
        draw_layer(sprite_index, Colour::red, in_flames);
        draw_riot_gear(Colour::red, in_flames);
    }
    if (frozen) draw_layer(sprite_index, Colour::aqua, 0.6);
}

void ZombieBody::draw_layer(SpriteId layer, Colour tint, double alpha) const {
    draw_sprite(layer, image_index, x, y, {image_xscale, image_yscalee, image_anglee, tint, alpha});
}

void ZombieBody::draw_clothes() const {
    if (type == ZombieKind::doctor || uniikki || rare) return;
    if (colori != Colour::white) draw_layer(torso_sprite, colori);
    if (pants != Colour::white) draw_layer(pants_sprite, pants);
}

void ZombieBody::draw_riot_gear(Colour tint, double alpha) const {
    if (type != ZombieKind::swat) return;
    draw_layer(torso_sprite, tint, alpha);
    // The shield shows only while health exceeds the level: at level 10 it is drawn with 11 hp and
    // gone with 10.
    if (hp > global().level) draw_layer(spr_swat_shield, tint, alpha);
}

void ZombieBody::draw_health_bar(double back_alpha, double alpha) const {
    const auto draw_bar = [this](double length, Colour tint, double bar_alpha) {
        draw_sprite(spr_xp_bar, 1, x - 34, y - 46,
                    {.xscale = length, .yscale = 0.5, .tint = tint, .alpha = bar_alpha});
    };
    draw_bar(1, Colour::dark_grey, back_alpha);
    // With 30 hp left of 120 the bar has 0.25 of its full length. The test of start_hp keeps the
    // division from having a zero below.
    if (hp > 0 && start_hp > 0) draw_bar(hp / start_hp, Colour::green, alpha);
}

}  // namespace vyx
