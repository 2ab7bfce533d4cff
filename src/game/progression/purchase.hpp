#pragma once

#include <functional>

namespace vyx {

/// The one way in which the menus sell for VYX-Points. If the balance covers the price: `grant` hands the
/// thing over and stores it, the price is taken, and the sale is heard and felt. Otherwise false, and nothing
/// changes.
bool buy_with_vyx_points(int price, const std::function<void()>& grant);

/// The sound and the knock of a sale, for one that is paid in something else.
void ring_up_sale();

}  // namespace vyx
