#pragma once

#include <utility>

namespace vyx {

/// Whether a stick has been back at its centre since a push of it last counted, so that one push moves a
/// cursor one step however long it is held. The d-pad's presses are counted apart, each once.
class CentreLatch {
public:
    constexpr explicit CentreLatch(bool armed) : armed(armed) {}

    /// Arms it when the stick is back at its centre.
    void rearm(bool centred = true) { armed = armed || centred; }
    void disarm() { armed = false; }
    bool ready() const { return armed; }
    /// Whether a push counts now; if it does, no other counts until the stick has come back.
    bool spend() { return std::exchange(armed, false); }

private:
    bool armed;
};

}  // namespace vyx
