/*
 * Pins down the order of the phases in a frame and what entities, alarms, rooms, views and the
 * clock do in them. Handlers write to the shared log through note, step runs whole frames, and
 * take_log returns the events and empties the log, so a check sees what came since the one before.
 * Puppet gets its behaviour from functions that a test assigns, often lambdas that refer to the
 * test's locals. Requests to change the room or quit wait for the next step.
 */
#include "engine_test.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Frame = EngineTest;

// Set up so that a single frame sets off every handler: the alarm is due after 1, an image speed
// of 4 runs through all four frames of the sprite, and the test places it outside the room on top
// of another crate.
class Witness : public Crate {
    void on_create() override {
        Crate::on_create();
        image_speed = 4;
        set_hspeed(1);
        bell.set(1);
        on_collision<Crate>(&Witness::collide);
    }
    void on_begin_step() override { note("begin"); }
    void ring() { note("alarm"); }
    void on_input() override { note("input"); }
    void on_step() override { note(fmt::format("step at {}", x)); }
    void on_outside_room() override { note(fmt::format("outside at {}", x)); }
    void collide() { note("collision"); }
    void on_end_step() override { note("end"); }
    void on_draw() override { note("draw"); }
    void on_animation_end() override { note("animation"); }

    Alarm bell{this, &Witness::ring};
};

TEST_F(Frame, RunsItsPhasesInOrder) {
    create<Witness>(-100, 0);
    create<Crate>(-100, 0);
    step();
    // The two positions show that movement comes after the step handler and before the check for
    // leaving the room.
    EXPECT_THAT(take_log(), ElementsAre("begin", "alarm", "input", "step at -100", "outside at -99",
                                        "collision", "end", "draw", "animation"));
}

/// Does whatever a test gives it to do.
class Puppet : public Crate {
public:
    std::function<void()> begin_step, step, first_due, second_due, destroyed;
    // Declared ahead of the first alarm but numbered after it, so that a test can tell firing by
    // number from firing by declaration.
    Alarm second{this, &Puppet::fire_second, 1};
    Alarm first{this, &Puppet::fire_first, 0};

private:
    static void run(const std::function<void()>& action) {
        // Tests assign only the functions they need, and calling an empty one would throw.
        if (action) action();
    }
    void on_begin_step() override { run(begin_step); }
    void on_step() override { run(step); }
    void on_destroy() override { run(destroyed); }
    void on_room_end() override { note("room end"); }
    void on_game_end() override { note("game end"); }
    void fire_first() { run(first_due); }
    void fire_second() { run(second_due); }
};

class EarlyPuppet : public Puppet {
public:
    // Belongs to the type, so it holds for all its entities and cannot be changed for one.
    static constexpr bool steps_early = true;
};

TEST_F(Frame, StepsInCreationOrderAfterTheEarlyOnes) {
    create<Puppet>().step = [] { note("older"); };
    create<Puppet>().step = [] { note("newer"); };
    create<EarlyPuppet>().step = [] { note("early"); };
    step();
    EXPECT_THAT(take_log(), ElementsAre("early", "older", "newer"));
}

TEST_F(Frame, AnEntityMadeInTheStepPhaseMovesAtOnceAndStepsInTheNextFrame) {
    Handle<Puppet> child;
    create<EarlyPuppet>().step = [&] {
        // The creator steps again in the second frame and must not make a second child.
        if (child) return;
        child = create<Puppet>();
        child->set_hspeed(5);
        child->step = [] { note("child"); };
    };
    step();
    // The movement phase comes after the step phase and already includes the child: 0 + 5.
    EXPECT_EQ(child->x, 5);
    EXPECT_THAT(take_log(), IsEmpty());
    step();
    EXPECT_THAT(take_log(), ElementsAre("child"));
}

TEST_F(Frame, AnAlarmIsDueOnReachingZero) {
    // 2.5 runs through 1.5 and 0.5 and is due in the third frame. 3.000001 counts as 3, as a
    // strict comparison would take a fourth frame. 0 is due in the next frame, while -1 is off.
    for (const auto& [count, frames] :
         {std::pair{3.0, 3}, {2.5, 3}, {0.2, 1}, {0.0, 1}, {3.000001, 3}, {-1.0, 0}}) {
        auto& puppet = create<Puppet>();
        int fired_in = 0;
        int frame = 0;
        // Adds up the frames, so a second firing shows too: frames 3 and 4 would give 7.
        puppet.first_due = [&] { fired_in += frame; };
        puppet.first.set(count);
        for (frame = 1; frame < 6; ++frame) step();
        EXPECT_EQ(fired_in, frames) << count;
        // The lambda refers to locals of this round, so the puppet must not live into the next.
        puppet.destroy();
    }
}

TEST_F(Frame, DueAlarmsFireByNumberEvenWhenSetAgain) {
    auto& puppet = create<Puppet>();
    puppet.first_due = [&] {
        note("first");
        // The second alarm is already due in this frame. Setting it again neither cancels that
        // firing nor is undone by it, which leaves 2 remaining.
        puppet.second.set(2);
    };
    puppet.second_due = [] { note("second"); };
    puppet.second.set(1);
    puppet.first.set(1);
    step();
    EXPECT_THAT(take_log(), ElementsAre("first", "second"));
    EXPECT_EQ(puppet.second.remaining(), 2);
}

TEST_F(Frame, AnAlarmNeverFiresInTheFrameOfItsSetting) {
    auto& setter = create<Puppet>();
    auto& other = create<Puppet>();
    setter.begin_step = [&] {
        // Begin step comes before the alarms, yet the new count is not touched in frame 1. It
        // fires in frame 2 and sets the other alarm, which fires in frame 3 although its entity
        // comes later in the order.
        if (frame_number() == 1) setter.first.set(1);
    };
    setter.first_due = [&] { other.first.set(1); };
    other.first_due = [] { note(fmt::format("frame {}", frame_number())); };
    step(5);
    EXPECT_THAT(take_log(), ElementsAre("frame 3"));
}

class Stillborn : public Entity {
    void on_create() override {
        // The handler runs inside the first call, and the second call does nothing. The object
        // itself stays usable, so the rest of on_create can finish.
        destroy();
        destroy();
        note("create goes on");
    }
    void on_destroy() override { note("destroyed"); }
    void on_step() override { note("step"); }
};

TEST_F(Frame, AnEntityEndsAtOnceAndOnlyOnce) {
    auto& entity = create<Stillborn>();
    // The reference is still good until the next step, though a handle made from it is already
    // empty.
    entity.x = 3;
    const Handle<Entity> handle = entity;
    EXPECT_FALSE(handle);
    EXPECT_FALSE(exists<Stillborn>());
    step();
    EXPECT_THAT(take_log(), ElementsAre("destroyed", "create goes on"));
    create<Crate>();  // It takes the freed slot.
    // The handle must not take the new entity in the same slot for the old one.
    EXPECT_FALSE(handle);
}

TEST_F(Frame, TheLastRoomRequestWinsAndOnlyThePersistentSurvive) {
    const auto owned = std::make_shared<int>();
    // The lambda holds a second reference to the number. A count of 1 later on proves that the
    // puppet was freed, while the log shows that its destroy handler did not run.
    create<Puppet>().destroyed = [owned] { note("destroyed"); };
    create<Crate>().persistent = true;
    const TileId tile = add_tile({spr_square});
    go_to_room(second_room);
    go_to_room(third_room);
    // The request only takes effect in the next step, so the last one can replace those before it.
    EXPECT_EQ(room().id, first_room);
    step();
    EXPECT_EQ(room().name, "third");
    EXPECT_THAT(take_log(), ElementsAre("room end"));
    EXPECT_EQ(count_of<Crate>(), 1);
    EXPECT_EQ(owned.use_count(), 1);
    EXPECT_EQ(find_tile(tile), nullptr);
}

TEST_F(Frame, ARoomWithNoSpeedStillCountsTime) {
    // Written after the game has started, which is early enough because a room's file is read on
    // entering it.
    write("second", "speed 0\n");
    go_to_room(second_room);
    step(3);
    EXPECT_EQ(room().speed, 0);
    // Without a speed each frame counts as one second.
    EXPECT_EQ(game->device.uptime(), 3);  // The change of room comes before the frame is counted.
    EXPECT_EQ(game->device.measured_fps(), 1);
}

TEST_F(Frame, TheClockGivesEachFrameTheTimeThatTheMachineTakesForIt) {
    write("second", "speed 60\n");
    go_to_room(second_room);
    // Carries out the change of room first, so that the frames measured below all run at 60.
    step();
    const double start = game->device.uptime();
    // 30 frames take 30 / 30 and 30 / 40 of a second on a slow machine. One that could reach 90 is
    // held to the room's 60, which gives 0.5.
    for (const auto& [reached, seconds] : {std::pair{30.0, 1.0}, {40.0, 0.75}, {90.0, 0.5}}) {
        game->device.slowed_to_fps = reached;
        const double before = game->device.uptime();
        step(30);
        EXPECT_NEAR(game->device.uptime() - before, seconds, 1e-9) << reached << " frames a second";
    }
    EXPECT_NEAR(game->device.uptime() - start, 2.25, 1e-9);
}

TEST_F(Frame, QuittingRunsRoomEndButNoDestroyHandlersAndSaves) {
    room().in_play = true;
    create<Puppet>().destroyed = [] { note("destroyed"); };
    ini("data.dat").set("rank", "XP", 7);
    quit_game();
    step();
    EXPECT_FALSE(game->runtime.running());
    EXPECT_THAT(take_log(), ElementsAre("room end", "game end"));
    // Read right after the step, so quitting waits for the save even in play.
    EXPECT_EQ(read_file(folder / "saves/data.dat"), "[rank]\nXP=\"7\"\n");
}

TEST_F(Frame, AFailedSaveIsReportedToTheGame) {
    definition.on_save_failed = note;
    launch();
    // A folder in place of the temporary file makes saving fail, and the folder inside it keeps it
    // from being removed as empty.
    std::filesystem::create_directories(folder / "saves/data.dat.tmp/in the way");
    ini("data.dat").set("rank", "XP", 7);
    step(2);
    EXPECT_THAT(take_log(), ElementsAre("data.dat"));
}

TEST_F(Frame, SpeedAndVelocityAreOneVector) {
    auto& crate = create<Crate>();
    // -90 wraps to 270, straight down, with no remainder from the cosine in the horizontal part.
    crate.set_motion(-90, 4);
    EXPECT_EQ(crate.direction(), 270);
    EXPECT_EQ(crate.hspeed(), 0);
    crate.set_hspeed(-3);
    // 3 to the left and 4 down make 5.
    EXPECT_EQ(crate.speed(), 5);
    crate.set_vspeed(0);
    crate.set_speed(0);
    // The direction outlives a speed of 0, so the next set_speed moves the crate left again.
    EXPECT_EQ(crate.direction(), 180);

    crate.set_speed(3);
    crate.friction = 2;
    step(3);
    // Friction acts before the move: 3 becomes 1, then stops at 0 instead of turning back.
    EXPECT_EQ(crate.x, -1);
    crate.friction = 0;
    crate.gravity = 0.5;
    step(2);
    // Gravity also acts first: 0.5 and then 1.0.
    EXPECT_EQ(crate.y, 1.5);
}

class Looper : public Crate {
    void on_animation_end() override { note(fmt::format("{}", frame_number())); }
};

TEST_F(Frame, AnimationsWrapBothWaysAndTenthsAddUp) {
    auto& looper = create<Looper>();
    looper.image_speed = 0.1;
    step(80);
    // Four frames at 0.1 take 40 steps. 0.1 has no exact binary form, so the wrap has to allow for
    // a sum that just misses 4.
    EXPECT_THAT(take_log(), ElementsAre("40", "80"));
    looper.image_speed = -0.5;
    step(2);
    EXPECT_THAT(take_log(), ElementsAre("81"));
    // From 0 back to -0.5, which wraps to 3.5 in frame 81, and then on to 3.
    EXPECT_NEAR(looper.image_index, 3, tolerance);
}

class Onlooker : public Crate {
    void on_outside_view() override { note("outside"); }
    void on_view_boundary() override { note("boundary"); }
};

TEST_F(Frame, ViewsFollowWithinTheRoomAndTellOfTheirEdges) {
    room().width = 2000;
    // Reaches from 630 to 662 and so across the view's right edge at 640.
    auto& onlooker = create<Onlooker>(630, 100);
    step();
    onlooker.x = 1000;
    view().follow = onlooker;
    view().border = {100, 100};
    step(2);
    // The jump to 1000 is noticed before the view moves. By the second frame the view has caught
    // up and nothing is reported.
    EXPECT_THAT(take_log(), ElementsAre("boundary", "outside"));
    // The right edge keeps 100 beyond the entity: 1000 + 100 - 640.
    EXPECT_EQ(view().x, 460);
    onlooker.x = 1990;
    step();
    // Following alone would put the edge at 2090, past the end of the room.
    EXPECT_EQ(view().right(), 2000);
}

class Sign : public Entity {
    void on_placed(const Directive& line) override {
        note(fmt::format("{} at {} in {}", line.text("says"), x, room().width));
    }
    void on_room_start() override { note("room start"); }
};

TEST_F(Frame, RoomsComeFromTheirFiles) {
    definition.add_types<Sign>();
    definition.directives["grid"] = [](const Directive& grid) { note(grid.body.at(1)); };
    definition.room(second_room).on_enter = [] { note("room code"); };
    write("second",
          "# A comment\nplace Sign 5 6 says=hi # another\ngrid {\n##\n#.#\n}\nsize 800 600\nspeed 60\n");
    launch();
    go_to_next_room();
    step();
    EXPECT_THAT(take_log(), ElementsAre("hi at 5 in 800", "#.#", "room code", "room start"));
    EXPECT_EQ(room().speed, 60);

    for (const char* fault :
         {"\nplace Nobody 1 2", "\nplace Sign 1", "\nsize wide 2", "\ngrid {\n", "\nwhat"}) {
        write("first", fault);
        EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<AssetError>(testing::StartsWith("first:2: ")))
            << fault;
    }
}

}  // namespace
}  // namespace vyx
