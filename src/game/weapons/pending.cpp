// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "engine/scene/queries.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"
#include "game/weapons/gun.hpp"
#include "game/weapons/handgun.hpp"
#include "game/weapons/meat.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/weapons/prop.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {

// clang-format off
// bullet.hpp
void BulletBody::spray_blood() const {}
void BulletBody::draw_tracer(Colour) const {}
void BulletBody::draw_blade() const {}

// casings.hpp
void eject_casing(Vec2, Casing, bool) {}

// customisation.hpp
Customisable customisable(int) { return {}; }
// An empty optional for every code, so a caller has to test it before use.
std::optional<int> scr_get_weapon_id(WeaponCode) { return {}; }
// Level 0 on every track: next_shot adds nothing to the pierce of pellets, and animate_shot adds
// no rate steps to the speed.
int scr_custom_weapons(WeaponCode, Track) { return {}; }
void set_custom_level(Weapon, Track, int) {}
Weapon scr_fav_weapon() { return {}; }

// explosives.hpp
void obj_grenade::detonate() {}
void obj_grenade2::detonate() {}
// Hands back the new entity, so a caller can adjust it; obj_meat::on_burst ignores the result.
obj_grenade2& explode_at(Vec2 at) { return create<obj_grenade2>(at); }
void show_dom_flash() {}

// flame.hpp
void obj_flame::burn_for(double) {}
void obj_flame::upgrade_soon() {}
// The flame is created at the given place, and the second argument has no effect on it.
obj_flame& light_floor_fire(Vec2 at, double) { return create<obj_flame>(at); }

// gun.hpp
GunPose Gun::pose() const { return {}; }
void Gun::limit_aim_to_facing() {}
void Gun::stop_animation() {}
void Gun::make_ready() {}
void Gun::hold_animation(bool) {}
void Gun::launch(const Shot&) {}
void Gun::prepare_bullet(obj_bullet&, const Shot&) {}
void Gun::prepare_burst_bullet(obj_bullet&) {}
void Gun::eject(Casing) {}
bool Gun::take_pump_click() { return {}; }

// handgun.hpp
void obj_handgun::reset_for_respawn() {}

// meat.hpp
void obj_meat::explode_in(double) {}

// player_gun.hpp
LocalPlayer* PlayerGun::player() const { return {}; }
void PlayerGun::select_melee() {}
bool PlayerGun::throwing() const { return {}; }
void PlayerGun::arm_throw() {}
void PlayerGun::release_throw(double) {}
void PlayerGun::drop_meat() {}
bool PlayerGun::dying() const { return {}; }
SpriteId PlayerGun::saw_sprite() const { return {}; }
void PlayerGun::read_pad_buttons(int) {}
void PlayerGun::refresh_counts() {}
void PlayerGun::eject_spent_shells() {}
void PlayerGun::limit_heavy_aim() {}
void PlayerGun::run_chainsaw() {}
void PlayerGun::complete_animation() {}
bool PlayerGun::show_cut(const Entity&) { return {}; }
void PlayerGun::prepare_bullet(obj_bullet&, const Shot&) {}
void PlayerGun::prepare_burst_bullet(obj_bullet&) {}
void scr_change_weapon_slot1(PlayerGun&) {}
void scr_change_weapon_slot2(PlayerGun&) {}
void scr_reload_pressed(PlayerGun&) {}
void scr_start_ammo(PlayerGun&) {}
void scr_max_ammo() {}
void scr_ammo_roof(PlayerGun&) {}
void scr_gun_ico(PlayerGun&) {}
void scr_bullet_drawer() {}

// prop.hpp
void Prop::scr_physic_step() {}
void Prop::scr_physic_collision_solid() {}
void Prop::turn_to_flight() {}
bool Prop::about_to_land() const { return {}; }

// weapon_table.hpp
const WeaponInfo& weapon_info(Weapon) { static const WeaponInfo empty; return empty; }
Shot shot_of(WeaponCode) { return {}; }
// With a magazine of 0, the loop in eject_spent_shells makes no pass.
int magazine_of(WeaponCode) { return {}; }
// The sprite comes back unchanged, whatever the weapon code.
SpriteId scr_upgrade_init(SpriteId sprite, WeaponCode) { return sprite; }
// While this is false, run_chainsaw can still silence the saw, but it returns before it cuts,
// winds down or idles.
bool is_chainsaw_sprite(SpriteId) { return {}; }
// While this is false, sawing() depends on the weapon alone, and on_melee_kill adds nothing to
// `axe_kills`.
bool is_katana_sprite(SpriteId) { return {}; }
// clang-format on

}  // namespace vyx
