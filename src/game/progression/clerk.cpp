/*
 * Holds one dialog and one notice for a tab and shows them from step(). A running dialog comes
 * first, and the notice waits until its flag clears; a new dialog or notice replaces the one held.
 */
#include "game/progression/clerk.hpp"

#include <utility>

#include "engine/input/input.hpp"
#include "engine/math/numbers.hpp"
#include "game/core/dialog.hpp"

namespace vyx {

void Clerk::confirm(std::string question, std::function<void()> on_yes) {
    open([question = std::move(question), on_yes = std::move(on_yes)](bool& asking) {
        if (scr_show_question(question, asking) == Answer::first) on_yes();
    });
}

void Clerk::sell(const Offer& offer) {
    // The balance is only looked at here; the price is taken after the yes, by a call that checks
    // it again.
    if (points_left_after(offer.price) < 0) return tell(offer.refusal);
    confirm(offer.question, [offer] { buy_with_vyx_points(offer.price, offer.grant, offer.sale); });
}

void Clerk::open(Dialog next) {
    dialog = std::move(next);
    ask = true;
}

bool Clerk::busy() const {
    return ask || notice || global().ask_question;
}

void Clerk::step() {
    if (!dialog_open() && (mouse_held() || mouse_released())) return;
    if (ask) {
        dialog(ask);
    } else if (notice) {
        scr_show_message(*std::exchange(notice, std::nullopt));
    }
}

int points_left_after(int price) {
    return saturating_sum(global().vyx_points(), -price);
}

}  // namespace vyx
