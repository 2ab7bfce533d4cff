#pragma once

#include <string>
#include <string_view>

#include "engine/scene/entity.hpp"

namespace vyx {

/// Has the player frame a picture of the map and name it, and then writes its files.
class MapSaver : public Entity {
public:
    /// The screen is about to be cut for the picture, and must show nothing but the map.
    bool takes_picture() const { return writing.running(); }

protected:
    explicit MapSaver(std::string_view too_long) : name_too_long(too_long) {}

    void on_create() override;
    void on_step() final;
    void on_draw() final;

    /// Writes what it adds to the map file and the preview. False if that fails.
    virtual bool write_extras(const Image& screen, const std::string& map_text) = 0;

    /// The part of the screen of that size round the frame's centre.
    Image cut(const Image& screen, Vec2 size) const;

    std::string savename;

private:
    enum class Phase { framing, naming, waiting, asking };

    void frame();
    void ask_for_name();
    void ask_about_overwriting();
    void start_asking() { phase = Phase::asking; }
    void write();

    std::string_view name_too_long;
    Phase phase = Phase::framing;
    Vec2 centre;             ///< Of the frame, from the view's corner.
    bool can_press = false;  ///< The click that began all this is over.

    Alarm question{this, &MapSaver::start_asking};
    Alarm writing{this, &MapSaver::write};
};

/// Keeps the map for further editing.
class obj_editor_save final : public MapSaver {
public:
    obj_editor_save();

private:
    bool write_extras(const Image& screen, const std::string& map_text) override;
};

/// Also makes it playable from the map selection, and may go on to share it.
class obj_editor_export final : public MapSaver {
public:
    bool share_level = false;

    obj_editor_export();

private:
    void on_create() override;
    void on_destroy() override;
    bool write_extras(const Image& screen, const std::string& map_text) override;
};

// Both choose the GROUND tool, and do nothing while a save or an export is running.
void start_saving();
void start_exporting(bool share);

}  // namespace vyx
