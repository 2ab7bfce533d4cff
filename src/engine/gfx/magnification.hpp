#pragma once

namespace vyx {

/// In a draw handler: while it lives, all that is drawn grows by a factor about the centre of the view.
class Magnification {
public:
    explicit Magnification(double factor);
    ~Magnification();
    Magnification(const Magnification&) = delete;
    Magnification& operator=(const Magnification&) = delete;
};

}  // namespace vyx
