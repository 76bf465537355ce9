/*
 * Turns scene and template names into paths under the engine's assets folder and hands the
 * reading, parsing and building to the loader functions. Scenes are read and built in separate
 * calls, with the text passed between them by the caller. Templates are loaded into an asset first
 * and built from it later, possibly many times.
 */
#include "platform/scene/json_scene_source.h"

#include "platform/core/engine.h"
#include "platform/scene/loader.h"

#include <filesystem>

namespace engine {

std::string JsonSceneSource::scene_file(const Engine& engine, std::string_view name) const {
    return engine.assets_dir() + "/scenes/" + std::string(name) + ".json";
}

bool JsonSceneSource::read_scene(const Engine& engine, std::string_view name, std::string& text) const {
    return loader::read_file(scene_file(engine, name), text);
}

bool JsonSceneSource::build_scene(Engine& engine, std::string_view file, std::string_view text,
                                  std::vector<GameObject*>& created, std::string& error) {
    return loader::build_scene(engine, file, text, created, error);
}

std::shared_ptr<const TemplateAsset> JsonSceneSource::load_template(Engine& engine, std::string_view name,
                                                                    std::string& error) {
    std::string file = engine.assets_dir() + "/templates/" + std::string(name) + ".json";
    // A large file is read when first placed: the game's scene names every
    // level's environment and places one.
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing. Such a file
    // falls through to read_file below, which gives the "Template not found" message. A large file
    // that exists gets an asset without being opened, so bad JSON in it is reported only when
    // build_template first needs the document.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size >= loader::kLargeTemplateBytes)
        return loader::template_read_when_placed(std::string(name), std::move(file));
    std::string text;
    if (!loader::read_file(file, text)) {
        error = "Template not found: " + file;
        return nullptr;
    }
    return loader::parse_template(engine, std::string(name), file, text, error);
}

GameObject* JsonSceneSource::build_template(Engine& engine, const TemplateAsset& tmpl,
                                            std::vector<GameObject*>& created, std::string& error) {
    return loader::build_template(engine, tmpl, created, error);
}

void JsonSceneSource::install_default() { Engine::set_default_scene_source(std::make_shared<JsonSceneSource>()); }

}  // namespace engine
