// The scene source the program installs: scenes from assets/scenes/NAME.json,
// templates from assets/templates/NAME.json, both built by the JSON loader.
#pragma once

#include "platform/core/scene_source.h"

namespace engine {

class JsonSceneSource : public SceneSource {
public:
    std::string scene_file(const Engine& engine, std::string_view name) const override;
    bool read_scene(const Engine& engine, std::string_view name, std::string& text) const override;
    bool build_scene(Engine& engine, std::string_view file, std::string_view text, std::vector<GameObject*>& created,
                     std::string& error) override;
    std::shared_ptr<const TemplateAsset> load_template(Engine& engine, std::string_view name,
                                                       std::string& error) override;
    GameObject* build_template(Engine& engine, const TemplateAsset& tmpl, std::vector<GameObject*>& created,
                               std::string& error) override;

    /// Makes the JSON source every new engine's default.
    static void install_default();
};

}  // namespace engine
