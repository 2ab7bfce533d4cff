// The sprites of every zombie, alive and dead, and how they are drawn.

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/rounds/corpse.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/zombie_body.hpp"

namespace vyx {
namespace {

/// The frames of a severed head.
enum class Head { plain = 0, mummy = 1, hillbilly = 2 };

/// The sprites that go with one body.
struct Look {
    SpriteId body = SpriteId::none;
    SpriteId headless = SpriteId::none;
    SpriteId torso = SpriteId::none;  ///< The overlays that dye its clothes.
    SpriteId pants = SpriteId::none;
    SpriteId corpse = SpriteId::none;
    SpriteId headless_corpse = SpriteId::none;
    Head head = Head::plain;
};

constexpr Look looks[] = {
    {.body = spr_civil_zombie1,
     .headless = spr_civil_zombie1_headless,
     .torso = spr_civil_zombie1_torso,
     .pants = spr_civil_zombie1_pants,
     .corpse = spr_civil_zombie1_die,
     .headless_corpse = spr_civil_zombie1_die_headless},
    {.body = spr_civil_zombie4,
     .headless = spr_civil_zombie4_headless,
     .torso = spr_civil_zombie4_torso,
     .pants = spr_civil_zombie4_pants,
     .corpse = spr_civil_zombie1_die,
     .headless_corpse = spr_civil_zombie1_die_headless},
    {.body = spr_zombie_split,
     .headless = spr_zombie_split_headless,
     .torso = spr_zombie_split_torso,
     .corpse = spr_civil_zombie1_die,
     .headless_corpse = spr_civil_zombie1_die_headless},
    {.body = spr_zombie_crawler,
     .headless = spr_crawler_zombie_headless,
     .torso = spr_crawler_torso,
     .corpse = spr_crawler_die,
     .headless_corpse = spr_crawler_die_headless},
    {.body = spr_cop_zombie,
     .headless = spr_cop_zombie_headless,
     .corpse = spr_cop_die,
     .headless_corpse = spr_cop_die_headless},
    {.body = spr_hillbilly_zombie,
     .headless = spr_hillbilly_zombie_headless,
     .corpse = spr_hillbilly_die,
     .headless_corpse = spr_hillbilly_die_headles,
     .head = Head::hillbilly},
    {.body = spr_doc,
     .headless = spr_doc_headless,
     .corpse = spr_doc_die,
     .headless_corpse = spr_doc_die_headless},
    {.body = spr_crazy_zombie,
     .headless = spr_headless_crazy_zombie,
     .torso = spr_crazy_zombie_torso,
     .pants = spr_crazy_zombie_pants,
     .corpse = spr_crazy_zombie_die,
     .headless_corpse = spr_crazy_zombie_headless_die},
    {.body = spr_fat_zombie, .torso = spr_fat_zombie_torso, .pants = spr_fat_zombie_pants},
    {.body = spr_zombie_mummy,
     .headless = spr_zombie_mummy_headles,
     .corpse = spr_mummy_die,
     .headless_corpse = spr_headles_mummy_die,
     .head = Head::mummy},
    {.body = spr_swat_zombie, .corpse = spr_swat_zombie_die},
    {.body = spr_header_walk, .corpse = spr_header_die},
    {.body = spr_header_jump, .corpse = spr_header_die},
    {.body = spr_header_head_idle, .corpse = spr_header_die},
    {.body = spr_zombie_rover, .corpse = spr_zombie_rover_die},
    {.body = spr_tank, .corpse = spr_tank_die},
};

/// How the tank grows and darkens in later rounds.
struct TankSkin {
    int from_round;
    double darkness;
    double scale;
};

constexpr TankSkin tank_skins[] = {{0, 0, 1}, {15, 0.3, 1.1}, {24, darkest_tank_skin, 1.2}};

constexpr std::array swat_torsos{spr_swat_torso1, spr_swat_torso2, spr_swat_torso3, spr_swat_torso4};

/// The look that has this sprite, with or without its head; an empty one if none has.
Look look_of(SpriteId sprite) {
    if (sprite == SpriteId::none) return {};
    for (const Look& look : looks) {
        if (look.body == sprite || look.headless == sprite) return look;
    }
    return {};
}

SpriteId civilian_body(bool unique) {
    if (unique && in_room(map_test)) return spr_cop_zombie;
    if (unique && in_room(map_city)) return spr_hillbilly_zombie;
    if (unique && in_room(map_area)) return spr_doc;
    return one_of({spr_civil_zombie1, spr_civil_zombie4});
}

SpriteId body_of(ZombieKind kind, bool unique) {
    switch (kind) {
        case ZombieKind::civil: return civilian_body(unique);
        case ZombieKind::runner: return spr_crazy_zombie;
        case ZombieKind::fat: return spr_fat_zombie;
        case ZombieKind::doctor: return spr_zombie_doctor;
        case ZombieKind::swat: return spr_swat_zombie;
        case ZombieKind::mummy: return spr_zombie_mummy;
        case ZombieKind::header: return spr_header_walk;
        case ZombieKind::rover: return spr_zombie_rover;
        case ZombieKind::tank: return spr_tank;
    }
    return spr_civil_zombie1;
}

}  // namespace

bool ZombieBody::is_walking_header() const {
    return sprite_index == spr_header_walk;
}

bool ZombieBody::is_splitting() const {
    return sprite_index == spr_zombie_split || sprite_index == spr_zombie_split_headless;
}

void ZombieBody::choose_look(bool jumping_head) {
    if (type != ZombieKind::civil || in_room(map_factory) || in_room(map_arise)) uniikki = false;
    sprite_index = type == ZombieKind::header && jumping_head ? spr_header_head_idle : body_of(type, uniikki);
    if (type == ZombieKind::runner) mask_index = spr_runner_mask;
    shield = type == ZombieKind::swat;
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
    if (look.body == spr_swat_zombie && std::ranges::count(swat_torsos, zombie.torso_sprite) == 0)
        zombie.torso_sprite = one_of(swat_torsos);
    if (look.torso == SpriteId::none) return;

    if (look.pants == SpriteId::none) zombie.pants = Colour::white;
    if (zombie.colori != Colour::white) zombie.torso_sprite = look.torso;
    if (zombie.pants != Colour::white) zombie.pants_sprite = look.pants;
}

void ZombieBody::take_headless_look() {
    const SpriteId twin = look_of(sprite_index).headless;
    if (twin != SpriteId::none) sprite_index = twin;
}

void ZombieBody::lose_head(Vec2 at) {
    if (!headless) {
        auto& head = create<obj_bloodyhead>(at);
        head.colori = zombie_color;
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
    draw_layer(sprite_index, zombie_color);
    if (skin_darknes != 0) draw_layer(sprite_index, Colour::black, skin_darknes);
    draw_clothes();
    draw_riot_gear(Colour::white, 1);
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
    if (hp > global().level) draw_layer(spr_swat_shield, tint, alpha);
}

void ZombieBody::draw_health_bar(double back_alpha, double alpha) const {
    const auto draw_bar = [this](double length, Colour tint, double bar_alpha) {
        draw_sprite(spr_xp_bar, 1, x - 34, y - 46,
                    {.xscale = length, .yscale = 0.5, .tint = tint, .alpha = bar_alpha});
    };
    draw_bar(1, Colour::dark_grey, back_alpha);
    if (hp > 0 && start_hp > 0) draw_bar(hp / start_hp, Colour::green, alpha);
}

}  // namespace vyx
