/*
 * Puts the help page together from a list of controls, picked by platform, and a guide that all
 * platforms share. obj_help draws the result at 32 units a row but sets its pictures at fixed
 * heights, so an added or removed row shifts the text below it and no picture. Such a change has
 * to be matched in `headline_heights`, `specimens` and `page_end`.
 */
#include "game/core/globals.hpp"
#include "game/menus/help.hpp"

namespace vyx {

namespace {

// Each list takes up the same number of lines, so that the pictures further down meet their gaps.

constexpr std::string_view gamepad_controls = R"(
LEFT JOYSTICK == Move
RIGHT JOYSTICK == Aim
R1 == Shoot
L1 == Throw grenade
Y == Change weapons
B == Melee weapon
A == Use/activate
X == Reload
RIGHT JOYSTICK PRESSED == Drop meat
START == Pause
)";

// Eight controls and two empty rows make ten, as many as the gamepad list has. A new control here
// takes the place of an empty row.
constexpr std::string_view touch_controls = R"(
LEFT JOYSTICK == Move
RIGHT JOYSTICK == Aim + shoot
GRENADE ICON == Throw grenade
WEAPON ICONS == Change/reload weapon
MELEE ICON == Change to melee
BIG RED BUTTON == Use/activate
MEAT ICON == Drop meat
PAUSE ICON == Pause


)";

// Nine controls and one empty row. A tenth still fits; an eleventh would push the guide down, and
// the other two lists would need a row more.
constexpr std::string_view desktop_controls = R"(
WASD == Move
MOUSE LEFT == Shoot
MOUSE RIGHT == THROW GRENADE
MOUSE SCROLL / 1-3 == Change weapons
E == Use/activate
R == Reload
Q == Throw meat
I == Inventory
ESC == Pause

)";

// Opens on row 12, counted from 0, at 12 * 32 = 384. Its two empty rows run from 416 to 480 and
// hold the headline at 450; the gaps further down serve the other pictures in the same way.
constexpr std::string_view guide = R"(=======================


The dead are up, and they have noticed you.
There is no cure and no way out, only one
question: how long can you survive?
They come in rounds, each worse than the last.
You start every map with nothing but a pistol
and a katana. The perks and accessories that
you have bought stay with you.
Every kill brings cash, so go and pick it up.
Cash buys better weapons off the walls,
and it opens doors to the rest of the map.
Just remember that an open door works
both ways. Keep moving. Aim for the head.

=======================


VYX-Points are the currency of the game.
Cash is gone when you are, but VYX-Points
stay with you from one game to the next.
They are much harder to earn than cash:
rank up, win trophies, finish the daily task,
or last longer than anyone thought you could.
Spend them on unlocking new maps,
on weaponry, accessories and perks,
or on clothing worth being found dead in.
You will find everything that is on offer
in the PLAYER menu.

=======================




ORDINARY ZOMBIES
Your neighbours, your dentist, your boss.
They are average in everything: not very fast,
not very tough and not at all bright.
One of them is target practice.
But there is never just one of them.
Their strength is in their numbers,
so do not let them back you into a corner.


RUNNERS
Whatever they were late for,
they are still trying to get there.
Runners are fast, and will reach you long
before the rest of the crowd does.
Come near one and it leaps at you,
so a few steps are no safe distance.
They run hunched over: aim lower than usual
if you are after the head.
Luckily they are not tough.
Shoot them first, and shoot them early.


MUMMIES
Buried with a fortune, and they want it back.
Mummies are fast, and they are after your cash.
They are not gentle about taking it, either:
it hurts your health as well as your wallet.
Under the bandages they are weak.
A bullet costs less than a robbery.


FAT ZOMBIES
Death has done nothing for their appetite.
They are slow, and easy to walk away from,
but it takes many shots to bring one down.
They travel with others, and while you empty
a magazine into the big one,
its friends are closing in.
Reload before you start.


S.W.A.T. ZOMBIES
They were sent in to deal with the outbreak.
It did not go well, but they kept the gear.
The helmet and the shield soak up bullets
and make them very hard to kill.
All that training has left them fast, too.
Bring a big gun or a grenade,
and leave yourself somewhere to run.


MUTATED ZOMBIES
Now and then the disease tries something new.
These are rare, and nobody who has had
a good look has come back with a picture.
All of them are very tough.
Some are slow, and some are very fast.
They travel alone. They need no help.
You will know one when you meet it.
Good luck.
============================)";

// The views point into constants that live as long as the program, so the result may be kept.
std::string_view controls() {
    switch (global().platform) {
        case Platform::gamepad: return gamepad_controls;
        case Platform::touch: return touch_controls;
        case Platform::desktop: return desktop_controls;
    }
    // Reached only by a value that no case names. The guide would then open on row 1 and miss its
    // pictures.
    return {};
}

}  // namespace

std::string help_text() {
    // The line break here and the one that opens each list leave rows 0 and 1 empty for the first
    // headline, at 50.
    return std::string("\n").append(controls()).append(guide);
}

}  // namespace vyx
