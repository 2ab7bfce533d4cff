/*
 * Runs the weapons for sale on walls, from prompt to payment to the next appearance. Touches are
 * noted in customers; the next on_step shows the prompts, asks sell for a buyer, hands the weapon
 * over and clears the notes. fade and the alarm `returning` decide between them when a seller is
 * gone: the alarm calls appear, which clears fade and lets a shop pick a new offer. The two free
 * functions at the end are a separate, simpler way to buy by mouse.
 */
#include "game/world/wall_buys.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/core/unlocks.hpp"
#include "game/player/player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/world/fixture.hpp"
#include "game/world/wall_offer.hpp"
#include "game/world/weapon_grant.hpp"

namespace vyx {
namespace {

// Alpha per frame, so a sign takes about five frames to go. The steps may overshoot the ends,
// which is why the tests on alpha compare and never ask for equality.
constexpr double fade_rate = 0.2;
constexpr int challenge_chainsaw_price = 100;

// Locked weapons are left out before the pick, so the range must hold at least one unlocked
// weapon. The result refers into the range itself.
const WallOffer& roll(std::span<const WallOffer> range) {
    std::vector<const WallOffer*> unlocked;
    for (const WallOffer& offer : range) {
        if (weapon_unlocked(offer.weapon)) unlocked.push_back(&offer);
    }
    return *one_of(unlocked);
}

/// The factor applies to a reserve that is replaced, never to one that is topped up.
WeaponGrant grant_of(const WallOffer& offer, const LocalPlayer& buyer, int factor) {
    // True only for the upgraded form; a plain copy does not count.
    const bool upgraded = carries(&buyer, {offer.weapon, true});
    // The shops' Rifle has 105 rounds and tops up unless upgraded. At factor 2, a plain copy gains
    // 105, while the reserve of an upgraded one is set to 210.
    const bool tops_up =
        offer.top_up == TopUp::always || (offer.top_up == TopUp::unless_upgraded && !upgraded);
    return {.weapon = offer.weapon,
            .banner = offer.banner.empty() ? offer.name : offer.banner,
            .magazine = offer.magazine,
            .reserve = offer.reserve * (tops_up ? 1 : factor),
            .tops_up = tops_up,
            .arms = !upgraded || offer.refill_arms};
}

}  // namespace

// Views the one offer as a range of length 1, which is what makes is_shop false. The offer is not
// copied, so it must outlive the seller.
obj_weapon_parent::obj_weapon_parent(const WallOffer& only) : range(&only, 1) {}

void obj_weapon_parent::on_create() {
    depth = depths::fixture;
    // A shop starts without an offer and fully clear; the alarm brings its first one a frame
    // later.
    if (is_shop()) {
        image_alpha = 0;
        hide_for_a_while(1);
    } else {
        put_on_offer(range.front());
    }
    if (!in_challenge()) return;
    // In a challenge only the fixed chainsaw stays. A shop has no weapon yet at this point, so it
    // is removed along with the other fixed buys.
    if (weapon == Weapon::chainsaw) {
        ocost = challenge_chainsaw_price;
    } else {
        destroy();
    }
}

void obj_weapon_parent::put_on_offer(const WallOffer& choice) {
    offer = &choice;
    weapon = choice.weapon;
    ocost = choice.price;
    goodnes = choice.goodnes;
    sprite_index = choice.sign;
    // Forgets touches made under the former offer, so that nobody buys the new one by them.
    customers = {};
}

void obj_weapon_parent::appear() {
    fade = false;
    if (is_shop()) put_on_offer(roll(range));
}

void obj_weapon_parent::touched_by(const LocalPlayer& player) {
    // The view index must be 0 or 1; `at` throws for anything else.
    customers.at(static_cast<std::size_t>(player.view_index)) = player;
    if (player.down()) hide_for_a_while();
}

void obj_weapon_parent::hide_for_a_while(double frames) {
    fade = true;
    returning.set(frames);
}

void obj_weapon_parent::restock() {
    // Acts only once the sign has faded out. A fixed buy that is still waiting for its own alarm
    // comes back early by this too.
    if (fade && at_most(image_alpha, 0)) returning.set(1);
}

void obj_weapon_parent::on_step() {
    // Without an offer this is false, which keeps the code below from following a null pointer.
    // fade_step may clear it again, hence the second test.
    visible = offer && scr_deactivate_drawing(*this);
    if (visible) fade_step();
    if (visible && make_offer()) {
        if (LocalPlayer* buyer = sell(*this, cost())) hand_over(*buyer);
    }
    customers = {};
}

void obj_weapon_parent::fade_step() {
    const bool paused = scr_check_pause();
    // A pause stops the sign's animation as well as its fading.
    image_speed = paused ? 0 : offer->sign_speed * scr_delta_time();
    if (!paused && fade && at_least(image_alpha, 0)) image_alpha -= fade_rate;
    if (!paused && !fade && at_most(image_alpha, 1)) image_alpha += fade_rate;
    if (fade && at_most(image_alpha, 0)) visible = false;
}

/// It goes by player 1's gun, whoever buys. The chainsaw's never doubles.
int obj_weapon_parent::cost() const {
    // If player 1 has an upgraded MP5, 180 becomes 360. Without a player or a gun the plain price
    // holds.
    return carries(find<obj_player>(), {weapon, true}) && weapon != Weapon::chainsaw ? 2 * ocost : ocost;
}

/// False if nobody is there to take it.
bool obj_weapon_parent::make_offer() const {
    // Withdrawn for everyone while player 1 has a chainsaw in either form.
    if (weapon == Weapon::chainsaw && carries_any(find<obj_player>(), weapon)) return false;
    bool offered = false;
    for (const auto& customer : customers) {
        if (!customer) continue;
        show_prompt(*customer, priced(cost(), fmt::format("Click for {}", offer->name)));
        offered = true;
    }
    return offered;
}

void obj_weapon_parent::hand_over(LocalPlayer& buyer) {
    give_weapon(buyer, grant_of(*offer, buyer, is_shop() ? ammo_factor() : 1));
    if (offer->voice == SoundId::none) {
        remark_on_new_weapon();
    } else {
        scr_player_talk(offer->voice, remark_delay);
    }
    scr_vibration(Haptic::knock);
    scr_sound_play(snd_buy);
    fade = true;
    // A shop sets no alarm here and so stays gone until something else, such as restock, sets it.
    if (!is_shop())
        returning.set(offer->return_scaled ? scaled_frames(offer->return_frames) : offer->return_frames);
}

// on_step ends by clearing customers, so the prompts shown here come from touches noted since
// then.
void obj_weapon_parent::on_draw() {
    // Once more, so that it wins over a door beside it.
    if (offer && current_view() == 0) make_offer();
    draw_self();
}

void scr_buy_weapon(obj_weapon_parent& seller, int price, std::string_view label, Weapon weapon,
                    SpriteId sprite, int reserve, int magazine) {
    trace("scr_buy_weapon ??");
    constexpr Box button{160 - 45, 195, 160 + 45, 240};
    auto* player = find<obj_player>();
    // The button is in view coordinates, x 115 to 205 and y 195 to 240, so the view's origin is
    // taken off the mouse first. Paying comes after all these tests, so a click that fails one
    // costs nothing.
    if (!player || !player->gun() || !mouse_pressed() || !button.contains(mouse() - view().origin())) return;
    if (!player->pay(price)) return;

    PlayerGun& gun = *player->gun();
    // The slot must be chosen before the next line writes through slot_in_use.
    if (gun.slot2.empty() || gun.katana_out()) gun.usedslot = Slot::second;
    gun.weapon = gun.slot_in_use() = weapon;
    gun.sprite_index = sprite;
    gun.clip[Weapon::mp5] += reserve;
    gun.bul[Weapon::mp5] = magazine;
    gun.canshoot = true;
    show_weapon_banner(*player, label);
    scr_sound_play(snd_buy);
    seller.hide_for_a_while(100);
}

void scr_draw_buy_weapon(const obj_weapon_parent& seller) {
    if (const auto* player = at_point<obj_player>(seller.position())) {
        show_prompt(*player, priced(seller.ocost, "Click to buy"));
    }
}

}  // namespace vyx
