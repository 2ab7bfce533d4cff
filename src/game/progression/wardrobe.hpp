#pragma once

#include <string>

namespace vyx {

// The clothes that the profile owns, and who wears which. Wearer 0 is the player, and 1 to 3 are the bots.

enum class Garment { hair, torso, pants };

/// Items are numbered from 0 to one below this. For pants they are the colours of the palette.
int item_count(Garment garment);
int price_of(Garment garment, int item);

bool owns_clothing(Garment garment, int item);
void grant_clothing(Garment garment, int item);

int worn_by(int wearer, Garment garment);
void wear(int wearer, Garment garment, int item);

/// Stores the name, or the bot's plain one if it is empty or too long. Two names are cheats.
void name_bot(int number, const std::string& name);

}  // namespace vyx
