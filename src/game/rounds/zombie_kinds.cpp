// The kinds table: a row for each kind of zombie, with its bodies, speed, health, head and corpses.

#include <algorithm>
#include <limits>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/rounds/zombie_kind.hpp"

namespace vyx {

namespace {

// Holds the fixed data of each kind and turns it into rolled values. kind_info finds a row by its
// kind; pick_body, roll_speed and health_of then work on the form taken from it. look_of goes the
// other way, from a body sprite to its overlays and corpse. The tables are constants checked
// during the build, so a reference from kind_info stays valid for the whole run.
constexpr double open_above = std::numeric_limits<double>::infinity();
// The doctor and the walking header start from this in whatever round they appear, since a fixed
// health ignores the round and the allies.
constexpr double boss_hp = 500;

// clang-format off
constexpr Look civil_looks[] = {
    {.body = spr_civil_zombie1, .headless = spr_civil_zombie1_headless,
     .torso = spr_civil_zombie1_torso, .pants = spr_civil_zombie1_pants,
     .corpse = spr_civil_zombie1_die, .headless_corpse = spr_civil_zombie1_die_headless},
    {.body = spr_civil_zombie4, .headless = spr_civil_zombie4_headless,
     .torso = spr_civil_zombie4_torso, .pants = spr_civil_zombie4_pants,
     .corpse = spr_civil_zombie1_die, .headless_corpse = spr_civil_zombie1_die_headless},
    {.body = spr_zombie_split, .headless = spr_zombie_split_headless, .torso = spr_zombie_split_torso,
     .corpse = spr_civil_zombie1_die, .headless_corpse = spr_civil_zombie1_die_headless},
    {.body = spr_zombie_crawler, .headless = spr_crawler_zombie_headless, .torso = spr_crawler_torso,
     .corpse = spr_crawler_die, .headless_corpse = spr_crawler_die_headless},
    // The maps' own looks.
    {.body = spr_cop_zombie, .headless = spr_cop_zombie_headless,
     .corpse = spr_cop_die, .headless_corpse = spr_cop_die_headless},
    {.body = spr_hillbilly_zombie, .headless = spr_hillbilly_zombie_headless,
     .corpse = spr_hillbilly_die, .headless_corpse = spr_hillbilly_die_headles, .head = Head::hillbilly},
    {.body = spr_doc, .headless = spr_doc_headless,
     .corpse = spr_doc_die, .headless_corpse = spr_doc_die_headless},
};

constexpr Look runner_looks[] = {
    {.body = spr_crazy_zombie, .headless = spr_headless_crazy_zombie,
     .torso = spr_crazy_zombie_torso, .pants = spr_crazy_zombie_pants,
     .corpse = spr_crazy_zombie_die, .headless_corpse = spr_crazy_zombie_headless_die},
};

// Without a corpse sprite there is nothing to lie down; leave_remains throws chunks for this kind
// instead.
constexpr Look fat_looks[] = {
    {.body = spr_fat_zombie, .torso = spr_fat_zombie_torso, .pants = spr_fat_zombie_pants},  // It bursts.
};
constexpr Look doctor_looks[] = {{.body = spr_zombie_doctor}};
constexpr Look swat_looks[] = {{.body = spr_swat_zombie, .corpse = spr_swat_zombie_die}};
constexpr Look mummy_looks[] = {
    {.body = spr_zombie_mummy, .headless = spr_zombie_mummy_headles,
     .corpse = spr_mummy_die, .headless_corpse = spr_headles_mummy_die, .head = Head::mummy},
};
// All three bodies are listed because a header changes from the walk to the jump and then to the
// idle head, and look_of must find the corpse from each. The jump sprite belongs here although no
// form is born with it.
constexpr Look header_looks[] = {
    {.body = spr_header_walk, .corpse = spr_header_die},
    {.body = spr_header_jump, .corpse = spr_header_die},
    {.body = spr_header_head_idle, .corpse = spr_header_die},
};
constexpr Look rover_looks[] = {{.body = spr_zombie_rover, .corpse = spr_zombie_rover_die}};
constexpr Look tank_looks[] = {{.body = spr_tank, .corpse = spr_tank_die}};

/// The walk of the civilians and the mummies, which quickens in the early rounds.
constexpr Speed rounds_pace{.choices = {1.0, 1.5}, .rises = {{{5, 0.5}, {10, 0.6}}}};

// The order of the rows is free for kind_info, which searches by kind. Fields left out keep their
// defaults: a row without health gets the plain base, one without a head zone cannot lose its head
// to a bullet, and one without clothes is tinted.
constexpr std::array kinds{
    ZombieKindInfo{.kind = ZombieKind::civil,
     .form = {.bodies = {spr_civil_zombie1, spr_civil_zombie4}, .speed = rounds_pace},
     .head = HeadZone{.bottom = 16, .top = open_above}, .neck = 12,
     .looks = civil_looks},
    ZombieKindInfo{.kind = ZombieKind::runner,
     .form = {.bodies = {spr_crazy_zombie}, .speed = {.choices = {3.3}, .rises = {{{16, 0.1}, {31, 0.1}}}},
              .health = {.less_one_in = 3}},
     .mask = spr_runner_mask,
     .head = HeadZone{.bottom = 4, .top = 12, .bottom_included = true}, .neck = 6,
     .looks = runner_looks},
    ZombieKindInfo{.kind = ZombieKind::fat,
     .form = {.bodies = {spr_fat_zombie}, .speed = {.choices = {1.7}}, .health = {.times = 3}},
     .neck = 10,
     .looks = fat_looks},
    ZombieKindInfo{.kind = ZombieKind::doctor,
     .form = {.bodies = {spr_zombie_doctor}, .speed = {.choices = {4.5}}, .health = {.fixed = boss_hp}},
     .clothes = Clothes::plain_torso,
     .looks = doctor_looks},
    ZombieKindInfo{.kind = ZombieKind::swat,
     .form = {.bodies = {spr_swat_zombie}, .speed = {.choices = {1.5}}, .health = {.times = 3}},
     .clothes = Clothes::uniform, .shield = true,
     .looks = swat_looks},
    ZombieKindInfo{.kind = ZombieKind::mummy,
     .form = {.bodies = {spr_zombie_mummy}, .speed = rounds_pace, .health = {.divided_by = 2}},
     .head = HeadZone{.bottom = 16, .top = open_above},
     .clothes = Clothes::uniform,
     .looks = mummy_looks},
    ZombieKindInfo{.kind = ZombieKind::header,
     .form = {.bodies = {spr_header_walk}, .speed = {.choices = {1.7}}, .health = {.fixed = boss_hp}},
     .as_head = Form{.bodies = {spr_header_head_idle}, .speed = {.choices = {3.0, 3.1, 3.2, 3.3, 3.4, 3.5}},
                     .health = {.divided_by = 10}},
     .clothes = Clothes::uniform,
     .looks = header_looks},
    ZombieKindInfo{.kind = ZombieKind::rover,
     .form = {.bodies = {spr_zombie_rover}, .speed = {.choices = {3.2, 3.5, 3.8}}, .health = {.times = 1.5}},
     .clothes = Clothes::untinted,
     .looks = rover_looks},
    ZombieKindInfo{.kind = ZombieKind::tank,
     .form = {.bodies = {spr_tank}, .speed = {.choices = {1}}, .health = {.per_round = 30, .per_ally = 3}},
     .clothes = Clothes::uniform,
     .looks = tank_looks},
};
// clang-format on

/// For a number from a peer that names no kind.
constexpr ZombieKindInfo unknown_kind{.form = {.bodies = {spr_civil_zombie1}}};

constexpr bool has_one_row(ZombieKind kind) {
    return std::ranges::count(kinds, kind, &ZombieKindInfo::kind) == 1;
}

constexpr bool every_kind_has_one_row() {
    // Counts in an int, because a std::uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int number = 0; number <= std::numeric_limits<std::uint8_t>::max(); ++number) {
        const auto kind = static_cast<ZombieKind>(number);
        // 6 is named and has its row, 5 is not named and has none, so both pass. A named kind
        // without a row, or with two, stops the build.
        if (is_named(kind) != has_one_row(kind)) return false;
    }
    return true;
}

static_assert(every_kind_has_one_row(), "each kind has one row, and each row is a kind's");
static_assert(std::ranges::all_of(kinds,
                                  [](const ZombieKindInfo& row) {
                                      // pick reads the places from the front, so an empty first
                                      // place would give a speed of 0 or no body at all.
                                      return row.form.speed.choices[0] != 0 &&
                                             row.form.bodies[0] != SpriteId::none;
                                  }),
              "every kind has a speed and a body to be born with");

/// One of the given places, at even chance. A single one is taken without a roll.
template <class T, std::size_t N>
T pick(const std::array<T, N>& choices, T unused) {
    // Counts the places before the first unused one: {1.0, 1.5, 0, 0, 0, 0} gives 2. Choices must
    // therefore stand together at the front, as anything after a gap is ignored. A full array has
    // no unused place, and the search then ends at its size, so all six head speeds take part.
    const auto given = std::ranges::find(choices, unused) - choices.begin();
    return given > 1 ? one_of(std::span(choices.data(), given)) : choices[0];
}

}  // namespace

const ZombieKindInfo& kind_info(ZombieKind kind) {
    // A number without a row gets unknown_kind, so callers can use the result without a check.
    // That row's own kind field reads civil, not the number asked for.
    const auto* row = std::ranges::find(kinds, kind, &ZombieKindInfo::kind);
    return row == kinds.end() ? unknown_kind : *row;
}

Look look_of(SpriteId body) {
    // Needed because many looks have no headless twin: none would match the first of those and
    // return its sprites.
    if (body == SpriteId::none) return {};
    for (const ZombieKindInfo& row : kinds) {
        for (const Look& look : row.looks) {
            // The headless sprite is compared as well, so a zombie that has lost its head still
            // leads to its corpse.
            if (look.body == body || look.headless == body) return look;
        }
    }
    return {};
}

SpriteId pick_body(const Form& form) {
    return pick(form.bodies, SpriteId::none);
}

double roll_speed(const Speed& speed, int round) {
    double pace = pick(speed.choices, 0.0);
    for (const Speed::Rise& rise : speed.rises) {
        // Rises add up and do not replace each other. A civilian that rolled 1.5 walks at 2.0 in
        // round 7, and at 1.5 + 0.5 + 0.6 = 2.6 from round 10 on.
        if (rise.by != 0 && round >= rise.from_round) pace += rise.by;
    }
    return pace;
}

double base_health(int round, int allies) {
    // Round 10 with 2 allies comes to 10 + 2 + 3 = 15.
    return static_cast<double>(round) + allies + round_even(round / 3.0);
}

double health_of(const Health& health, int round, int allies) {
    // The first value given wins: a fixed health, then a rate per round, then the base. A tank in
    // round 20 with 2 allies has 30 * 20 + 3 * 2 = 606.
    if (health.fixed != 0) return health.fixed;
    if (health.per_round != 0) return health.per_round * round + health.per_ally * allies;
    const double base = base_health(round, allies);
    const double share = health.less_one_in != 0 ? base / health.less_one_in : 0;
    // In round 30 without allies the base is 40. A fat zombie gets 120, a jumping head 4, and a
    // runner 40 less a third, about 26.7.
    return base * health.times / health.divided_by - share;
}

}  // namespace vyx
