// Where the engine's scenes and templates come from. The engine knows objects
// and components, not file formats: it asks the source it was given to read a
// scene or a template by name and to build objects from it. The program installs
// the JSON source (platform/scene/) at start-up; every new Engine takes the
// installed default, and set_scene_source replaces it for one engine.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

/// A template a source has read and checked; Engine::instantiate builds copies
/// of it through the source that made it.
class TemplateAsset {
public:
    TemplateAsset(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
    virtual ~TemplateAsset() = default;
    TemplateAsset(const TemplateAsset&) = delete;
    TemplateAsset& operator=(const TemplateAsset&) = delete;
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }

private:
    std::string name_;
    std::string file_;
};

class SceneSource {
public:
    virtual ~SceneSource() = default;

    /// The file scene `name` lives in; errors name it, also for a document given as text.
    virtual std::string scene_file(const Engine& engine, std::string_view name) const = 0;
    /// Reads the document of scene `name`; false when there is none.
    virtual bool read_scene(const Engine& engine, std::string_view name, std::string& text) const = 0;
    /// Builds the objects of a scene document, not yet awake: on success `created`
    /// lists every new object in document order; on failure nothing is left behind
    /// and `error` names the file, the object path and the field.
    virtual bool build_scene(Engine& engine, std::string_view file, std::string_view text,
                             std::vector<GameObject*>& created, std::string& error) = 0;
    /// Reads and checks template `name` (a plain name, already checked by the
    /// engine); nullptr with `error` set when it is missing or malformed.
    virtual std::shared_ptr<const TemplateAsset> load_template(Engine& engine, std::string_view name,
                                                               std::string& error) = 0;
    /// Builds one instance of a template this source made (not yet awake).
    virtual GameObject* build_template(Engine& engine, const TemplateAsset& tmpl,
                                       std::vector<GameObject*>& created, std::string& error) = 0;
};

}  // namespace engine
