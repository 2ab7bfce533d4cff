#pragma once

#include <cstdint>

namespace vyx {

class Entity;

/// A countdown in frames, declared as a member of its entity:
///
///     Alarm fuse{this, &obj_grenade::explode};
///
/// It keeps its real value, falls by 1 a frame and is due on reaching 0 or less; never in the frame of its
/// setting. Alarms that are due together fire in the order of their numbers. An alarm without a number
/// follows the highest one declared before it.
class Alarm {
public:
    template <class Owner>
    Alarm(Entity* owner, void (Owner::*handler)(), int number = unnumbered)
        : handler_(static_cast<Handler>(handler)) {
        attach(*owner, number);
    }
    /// A countdown that only runs out.
    explicit Alarm(Entity* owner) { attach(*owner, unnumbered); }

    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    /// A negative count leaves it idle.
    void set(double frames);
    /// Lengthens a running countdown: `extend(1)` in every frame holds it still.
    void extend(double frames) {
        if (running()) remaining_ += frames;
    }
    /// Unlike `set`, this also stops an alarm that is due and has not fired yet.
    void cancel() {
        remaining_ = idle;
        due_ = false;
    }

    bool running() const { return remaining_ >= 0; }
    /// -1 while idle, and in its own handler.
    double remaining() const { return remaining_; }

private:
    friend class Scene;
    using Handler = void (Entity::*)();
    static constexpr int unnumbered = -1;
    static constexpr double idle = -1;

    void attach(Entity& owner, int number);
    void count_down(std::uint64_t frame);

    Handler handler_ = nullptr;
    Alarm* next_ = nullptr;
    double remaining_ = idle;
    std::uint64_t set_in_frame_ = 0;
    int number_ = 0;
    bool due_ = false;
};

}  // namespace vyx
