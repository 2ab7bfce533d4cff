#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/scene/entity.hpp"
#include "game/weapons/weapon_code.hpp"

namespace vyx {

class LocalPlayer;
struct WallOffer;

/// A weapon for sale on a wall.
class obj_weapon_parent : public Entity {
public:
    Weapon weapon = Weapon::none;  ///< On offer.
    int ocost = 0;                 ///< Its price; refilling an upgraded copy costs double.
    int goodnes = 0;               ///< How highly bots rate it.

    bool on_sale() const { return offer && !fade; }

    /// What it asks now.
    int cost() const;

    /// A player touches it: it makes its offer, or hides if the player is down.
    void touched_by(const LocalPlayer& player);

    /// Fades out, and comes back that many frames after the last call. For a downed player who lies by it.
    void hide_for_a_while(double frames = 30);

    /// Comes back in the next frame if it is sold out. For a new round.
    void restock();

protected:
    /// A shop, which offers one of these anew each time it appears, and sells once a round.
    explicit obj_weapon_parent(std::span<const WallOffer> choices) : range(choices) {}
    /// A fixed buy, which comes back soon after each sale.
    explicit obj_weapon_parent(const WallOffer& only);

    void on_create() final;
    void on_step() final;
    void on_draw() final;

private:
    bool is_shop() const { return range.size() > 1; }
    void appear();
    void put_on_offer(const WallOffer& choice);
    void fade_step();
    bool make_offer() const;
    void hand_over(LocalPlayer& buyer);

    std::span<const WallOffer> range;
    const WallOffer* offer = nullptr;  ///< Null until a shop first appears.
    bool fade = false;                 ///< Fading out, or gone.
    /// Who touched it in the last collision phase, by view.
    std::array<Handle<const LocalPlayer>, 2> customers;

    Alarm returning{this, &obj_weapon_parent::appear};
};

// clang-format off
// Shops.
class obj_pistol_pickup final : public obj_weapon_parent { public: obj_pistol_pickup(); };
class obj_smg_pickup final : public obj_weapon_parent { public: obj_smg_pickup(); };
class obj_mg_pickup final : public obj_weapon_parent { public: obj_mg_pickup(); };
class obj_shotguns_pickup final : public obj_weapon_parent { public: obj_shotguns_pickup(); };
class obj_rifles_pickup final : public obj_weapon_parent { public: obj_rifles_pickup(); };

// Fixed buys.
class obj_pickup_rifle final : public obj_weapon_parent { public: obj_pickup_rifle(); };
class obj_pickup_uzi final : public obj_weapon_parent { public: obj_pickup_uzi(); };
class obj_pickup_mp5 final : public obj_weapon_parent { public: obj_pickup_mp5(); };
class obj_pickup_shotgun final : public obj_weapon_parent { public: obj_pickup_shotgun(); };
class obj_pickup_ak final : public obj_weapon_parent { public: obj_pickup_ak(); };
class obj_pickup_famas final : public obj_weapon_parent { public: obj_pickup_famas(); };
class obj_pickup_chainsaw final : public obj_weapon_parent { public: obj_pickup_chainsaw(); };
class obj_pickup_heavygun final : public obj_weapon_parent { public: obj_pickup_heavygun(); };
// clang-format on

/// Sells player 1 a weapon on a click at the foot of the view. The rounds go to the MP5's count, whatever is
/// sold.
void scr_buy_weapon(obj_weapon_parent& seller, int price, std::string_view label, Weapon weapon,
                    SpriteId sprite, int reserve, int magazine);

/// The prompt that goes with it, while player 1 stands on the seller's origin.
void scr_draw_buy_weapon(const obj_weapon_parent& seller);

}  // namespace vyx
