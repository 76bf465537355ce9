// The outline pass: a flat rim around marked items (soldiers), drawn over the
// opaque picture and the sky. Its depth test keeps it behind whatever stands in
// front of the item, so cover still hides a soldier; it takes no fog, so haze
// never hides one the player is meant to see.
#include "platform/render/renderer_impl.h"

#include "platform/render/gl_shaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine::render {

using namespace detail;

namespace {
// Per 720 screen lines: the thinnest rim, and the least height of a marked figure
// with its rim (a 1.8 m soldier is about 11 lines at 110 m under a 60 degree view).
constexpr float kRingLines = 1.5f;
constexpr float kMinFigureLines = 32.0f;
// Metres the rim sits behind the item's back: more than a figure is deep.
constexpr float kPushMetres = 0.6f;
}  // namespace

void Renderer::Impl::draw_outlines(const RenderList& list, const Camera& cam, const View& view) {
    const Planes planes = frustum_planes(view.view_proj);
    visible.clear();
    for (uint32_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        // A fading item (a body sinking away) loses its rim.
        if (it.outline.a <= 0.0f || it.colour.a < 0.999f || !(it.layer & cam.culling_mask) || !it.mesh || it.mesh.value > meshes.size()) continue;
        const GpuMesh& m = meshes[it.mesh.value - 1];
        if (!m.index_count) continue;
        const glm::vec3 c = glm::vec3(it.model * glm::vec4(m.centre, 1.0f));
        // The rim reaches past the mesh on screen: a generous sphere keeps it from popping at the edges.
        if (!sphere_visible(planes, c, 2.0f * m.radius * max_scale(it.model) + 1.0f)) continue;
        visible.push_back({pack(it.mesh.value, kWhole), 0.0f, i});
    }
    if (visible.empty()) return;
    std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) { return a.key < b.key; });
    instances.clear();
    for (const Visible& v : visible) {
        const DrawItem& it = list.items[v.item];
        const glm::vec3 centre = meshes[it.mesh.value - 1].centre;
        instances.push_back({it.model, it.outline, glm::vec4(it.outline_height, centre)});
    }
    upload_instances(instances);

    const float lines = static_cast<float>(view.h) / 720.0f;
    const float fov = glm::radians(std::clamp(cam.fov_y, 0.5f, 170.0f));
    glUseProgram(outline);
    glUniformMatrix4fv(u_outline.view_proj, 1, GL_FALSE, glm::value_ptr(view.view_proj));
    glUniform2f(u_outline.viewport, static_cast<float>(view.w), static_cast<float>(view.h));
    glUniform1f(u_outline.focal, 0.5f * static_cast<float>(view.h) / std::tan(0.5f * fov));
    glUniform1f(u_outline.ring, kRingLines * lines);
    glUniform1f(u_outline.min_height, kMinFigureLines * lines);
    glUniform3fv(u_outline.camera, 1, glm::value_ptr(cam.position));
    glUniform1f(u_outline.push, kPushMetres);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);  // the back faces: the item's own front covers them but for the rim
    size_t i = 0;
    while (i < visible.size()) {
        size_t j = i + 1;
        while (j < visible.size() && visible[j].key == visible[i].key) ++j;
        draw_run(visible[i].key, i, static_cast<GLsizei>(j - i));
        i = j;
    }
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
