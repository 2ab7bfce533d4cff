#pragma once

#include <functional>

namespace vyx {

/// One that is rung up is heard and felt.
enum class Sale { rung_up, quiet };

/// The one way in which the menus sell for VYX-Points. If the balance covers the price: `grant` hands the
/// thing over and stores it, and the price is taken. Otherwise false, and nothing changes.
bool buy_with_vyx_points(int price, const std::function<void()>& grant, Sale sale = Sale::rung_up);

/// The sound and the knock of a sale, for one that is paid in something else.
void ring_up_sale();

}  // namespace vyx
