// The level's look (registered as "env_start_meta"): when the level starts it
// picks a preset of sky, ambient light, fog colour and (in one mode) sun
// colour, at random or from a per-level table, and draws the fog density from
// a small range. It sets the scene's RenderSettings and the sun's Light.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

enum class start_effects { random = 0, random_after = 1, public_seq = 2, seq = 3 };
enum class fog_checker { use_fog = 0, no_fog = 1 };

class level_look : public engine::Component {
public:
    std::vector<std::string> skyboxes;     ///< sky material of each preset ("" = keep the sky)
    std::vector<glm::vec4> ambient_color;  ///< ambient, fog and sun colour of each preset
    std::vector<int> public_seq_array;     ///< preset per level number; -1 keeps the random one
    int random_after_no = 0;               ///< last level that follows the table in random_after
    start_effects start_effects_type = start_effects::random;
    float fog_intial_value = 0.003f;
    float fog_final_value = 0.005f;
    fog_checker fog_value = fog_checker::use_fog;
    engine::ObjectRef dir_light;           ///< the sun

    /// Chooses and applies the preset.
    void start() override;
    /// Draws a new fog density (when this component sets the fog).
    void fog_settings();

    /// The preset chosen on the first frame; -1 before (or in mode seq).
    int chosen_preset() const { return chosen_; }

private:
    void apply_preset(int p);
    glm::vec4 colour_of(int p) const;
    void fog_step(int p);
    float draw_density();
    int chosen_ = -1;
};

}  // namespace game
