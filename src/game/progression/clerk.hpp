#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/progression/purchase.hpp"

namespace vyx {

inline constexpr std::string_view not_enough_points = "Not enought VYX-Points!";

/// Something for sale, with the words that go with it.
struct Offer {
    int price = 0;
    std::string question;
    std::string refusal{not_enough_points};
    std::function<void()> grant;  ///< Hands the thing over and stores it.
    Sale sale = Sale::rung_up;
};

/// Runs a tab's dialogs. None opens until the click or the press that asked for it is over, so that one
/// gesture never both asks and answers.
class Clerk {
public:
    /// Shows one frame of a dialog, and clears the flag when that is done with.
    using Dialog = std::function<void(bool& ask)>;

    void tell(std::string_view message) { notice = message; }
    void confirm(std::string question, std::function<void()> on_yes);
    /// Asks and sells, or refuses if the balance is short.
    void sell(const Offer& offer);
    void open(Dialog next);

    /// Whether a dialog is open or about to be.
    bool busy() const;
    void step();

private:
    Dialog dialog;
    bool ask = false;                   ///< `dialog` is running.
    std::optional<std::string> notice;  ///< Waits for it to close.
};

/// The balance after paying a price.
int points_left_after(int price);

}  // namespace vyx
