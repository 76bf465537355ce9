// Drawing passes: instance upload, the shadow map, opaque and transparent items
// batched by material and mesh, and camera groups (a camera with the cameras
// stacked over it, like the weapon camera).
#include "platform/render/renderer_impl.h"

#include "platform/render/gl_shaders.h"
#include "platform/log/log.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::render {

using namespace detail;

// Replaces the whole instance buffer with this pass's data. Passes share the buffer, so each must
// finish its draws before the next upload. The order of the data must match the visible list,
// because draw_run addresses instances by their position in it.
void Renderer::Impl::upload_instances(const std::vector<Instance>& data) {
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo);
    const size_t bytes = data.size() * sizeof(Instance);
    if (bytes > instance_capacity) {
        // Doubling keeps a slowly growing scene from enlarging the buffer every frame; a sudden
        // jump takes the exact size needed. An Instance is 96 bytes, so 1000 of them need 96000.
        instance_capacity = std::max(bytes, instance_capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for draws still reading it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

// Points the mesh's instance attributes at the run's first instance. GL 3.3 has no base-instance
// draw call, so the start is built into the attribute offsets: instance 10 starts at byte 960.
// Attributes 4 to 7 are the matrix columns, 8 the colour and 9 the flags.
void Renderer::Impl::bind_instances(const GpuMesh& mesh, size_t first) {
    glBindVertexArray(mesh.vao);
    // glVertexAttribPointer records whichever buffer is bound at that moment, so this has to come
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo);
    const size_t base = first * sizeof(Instance);
    for (int i = 0; i < 6; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + sizeof(glm::vec4) * i));
}

// Reads only the low 32 bits of the key, so it takes the plain keys of the shadow pass as well as
// those of draw_items that carry a material above. The mesh handle must have been checked by the
// caller, and the instances uploaded. The returned count is per instance.
GLsizei Renderer::Impl::draw_run(uint64_t key, size_t first, GLsizei n) {
    const GpuMesh& m = meshes[mesh_of(key) - 1];
    const uint32_t k = cluster_of(key);
    GLsizei offset = 0, count = m.index_count;
    // kWhole, or a cluster index the mesh doesn't have, leaves the range at the full mesh.
    if (k != kWhole && k < m.clusters.size()) {
        offset = m.clusters[k].first;
        count = m.clusters[k].count;
    }
    bind_instances(m, first);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<uintptr_t>(offset) * sizeof(uint32_t)), n);
    ++stats.draw_calls;
    return count;
}

// Binds a variant only when it changes and sends the pass's uniforms only on its first use, so
// variants that no visible material needs cost nothing. draw_items resets both markers at its
// start.
Renderer::Impl::LitProgram& Renderer::Impl::use_lit(int variant, const std::function<void(LitProgram&)>& upload) {
    LitProgram& p = lits[static_cast<size_t>(variant)];
    if (lit_in_use != variant) {
        glUseProgram(p.id);
        lit_in_use = variant;
    }
    // Must follow the bind above, since glUniform calls write to the program in use.
    if (!p.frame_set) {
        upload(p);
        p.frame_set = true;
    }
    return p;
}

// Needs the given program to be current already. It also sets culling and the blend function,
// which are global state, so they hold for later draws until another material or pass changes
// them. Whether blending is on at all is left to draw_items.
void Renderer::Impl::set_material(const Material& m, LitProgram& p) {
    glUniform4fv(p.u.colour, 1, glm::value_ptr(m.colour));
    glUniform4fv(p.u.tint, 1, glm::value_ptr(m.tint));
    glUniform1f(p.u.uv_scale, m.uv_scale);
    glUniform1i(p.u.unlit, m.unlit ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    GLuint tex = white;
    if (m.main_texture && m.main_texture.value <= textures.size()) tex = textures[m.main_texture.value - 1].name;
    glBindTexture(GL_TEXTURE_2D, tex);
    if (m.double_sided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    if (m.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Finds the items that can cast into the square around the focus, then draws their depth as the
// light sees it. It overwrites the shared visible and instance lists, so it can't run in the
// middle of another pass. The viewport stays at the map's size on return; bind_view sets it anew
// for each camera.
void Renderer::Impl::shadow_pass(const Frame&, const RenderList& list, const glm::mat4& light_vp, const glm::vec3& focus,
                                 float radius, const glm::mat4& light_view) {
    visible.clear();
    const glm::vec3 fl = glm::vec3(light_view * glm::vec4(focus, 1.0f));
    for (uint32_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        if (!it.cast_shadows || !(it.layer & kLayerWorld) || !it.mesh || it.mesh.value > meshes.size()) continue;
        if (!it.material || it.material.value > materials.size()) continue;
        const Material& mat = materials[it.material.value - 1];
        // See-through and unlit materials cast no shadow.
        if (mat.transparent() || mat.unlit) continue;
        const GpuMesh& m = meshes[it.mesh.value - 1];
        if (!m.index_count) continue;
        const float scale = max_scale(it.model);
        // Tests only sideways distance in the light's space, not depth along the light. With a
        // radius of 40, a mesh radius of 2 and a scale of 1.5, a caster counts up to 43 from the
        // focus on either axis.
        auto inside = [&](glm::vec3 centre, float r) {
            const glm::vec3 c = glm::vec3(light_view * (it.model * glm::vec4(centre, 1.0f)));
            return std::abs(c.x - fl.x) <= radius + r * scale && std::abs(c.y - fl.y) <= radius + r * scale;
        };
        if (!inside(m.centre, m.radius)) continue;
        if (m.clusters.empty()) {
            visible.push_back({pack(it.mesh.value, kWhole), 0.0f, i});
            continue;
        }
        // The sort key has eight bits for the cluster and 255 stands for the whole mesh, so a mesh
        // may have at most 255 clusters.
        for (uint32_t k = 0; k < m.clusters.size(); ++k)
            if (inside(m.clusters[k].centre, m.clusters[k].radius)) visible.push_back({pack(it.mesh.value, k), 0.0f, i});
    }
    // Brings equal mesh pieces together so that one instanced draw can cover them.
    std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) { return a.key < b.key; });
    instances.clear();
    // Only the matrix varies here; colour and flags are filled in to keep the instance layout the
    // same for all passes.
    for (const Visible& v : visible) instances.push_back({list.items[v.item].model, glm::vec4(1.0f), glm::vec4(0.0f)});
    upload_instances(instances);

    glBindFramebuffer(GL_FRAMEBUFFER, shadow_fbo);
    glViewport(0, 0, shadow_size, shadow_size);
    // Scissor and depth mask both limit glClear, so they are reset before it. The clear happens
    // even with no casters, which removes the shadows of the previous update.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // With culling off, thin or open meshes cast whichever side faces the sun.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Pushes the stored depths slightly away from the light, more so on steep slopes, so that lit
    // surfaces don't shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(depth);
    glUniformMatrix4fv(u_depth_view_proj, 1, GL_FALSE, glm::value_ptr(light_vp));
    size_t i = 0;
    while (i < visible.size()) {
        size_t j = i;
        while (j < visible.size() && visible[j].key == visible[i].key) ++j;
        draw_run(visible[i].key, i, static_cast<GLsizei>(j - i));
        i = j;
    }
    // Left on, the offset would shift the depth of everything drawn afterwards.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, target_fbo);
    if (config.check_errors) check("shadow pass");
}

// Draws one camera's opaque or transparent items; draw_group calls it once for each kind. Items
// are culled and given a key, sorted, uploaded in that order, then drawn as runs of equal keys.
// Lists and uniforms are rebuilt on every call, because camera and visibility differ.
void Renderer::Impl::draw_items(const RenderList& list, const Environment& env, const Camera& cam,
                                const glm::mat4& view_proj, bool shadows, const glm::mat4& light_vp,
                                bool transparent_pass) {
    const Planes planes = frustum_planes(view_proj);
    visible.clear();
    for (uint32_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        if (!(it.layer & cam.culling_mask) || !it.mesh || it.mesh.value > meshes.size()) continue;
        if (!it.material || it.material.value > materials.size()) continue;
        const GpuMesh& m = meshes[it.mesh.value - 1];
        if (!m.index_count) continue;
        const glm::vec3 c = glm::vec3(it.model * glm::vec4(m.centre, 1.0f));
        const float scale = max_scale(it.model);
        const float r = m.radius * scale;
        if (!sphere_visible(planes, c, r)) continue;
        // An item can also turn transparent through its own alpha, so a fading object moves to the
        // blended pass though its material is opaque.
        const bool transparent = materials[it.material.value - 1].transparent() || it.colour.a < 0.999f;
        if (transparent != transparent_pass) continue;
        const glm::vec3 d = c - cam.position;
        // Huge items (the ground) go last, so what stands on them hides their pixels
        // before they are shaded.
        const uint64_t big = r > 60.0f ? 1u : 0u;
        // From the top: one bit for huge items, 31 for the material, 24 for the mesh and 8 for the
        // cluster. Material 3 with the whole of mesh 5 gives 0x3000005ff. Sorting by this number
        // groups by material first, the costlier change, then by mesh.
        const uint64_t base = (big << 63) | (static_cast<uint64_t>(it.material.value) << 32);
        if (m.clusters.empty()) {
            visible.push_back({base | pack(it.mesh.value, kWhole), glm::dot(d, d), i});
            continue;
        }
        for (uint32_t k = 0; k < m.clusters.size(); ++k) {
            const Cluster& cl = m.clusters[k];
            const glm::vec3 cc = glm::vec3(it.model * glm::vec4(cl.centre, 1.0f));
            // Clusters are culled one by one but share their item's distance, so in the
            // transparent pass they sort by the item's centre.
            if (sphere_visible(planes, cc, cl.radius * scale)) visible.push_back({base | pack(it.mesh.value, k), glm::dot(d, d), i});
        }
    }
    if (visible.empty()) return;
    // Opaque: batched by material and mesh. Transparent: far to near.
    if (transparent_pass)
        std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
    else
        std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) { return a.key < b.key; });
    // Filled after the sort, so that index i means the same entry in both lists.
    instances.clear();
    for (const Visible& v : visible) {
        const DrawItem& it = list.items[v.item];
        instances.push_back({it.model, it.colour, glm::vec4(it.receive_shadows ? 1.0f : 0.0f, 0, 0, 0)});
    }
    upload_instances(instances);

    // Clip space of the light to the shadow map's [0, 1] texture space.
    const glm::mat4 to_texture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    // The scale acts before the shift: a clip coordinate of -1 becomes 0, and 1 becomes 1.
    const glm::mat4 shadow_matrix = to_texture * light_vp;
    const glm::vec3 to_sun = -glm::normalize(env.sun_direction);
    const glm::vec3 sun = env.sun_colour * env.sun_intensity;
    const auto upload = [&](LitProgram& p) {
        glUniformMatrix4fv(p.u.view_proj, 1, GL_FALSE, glm::value_ptr(view_proj));
        glUniformMatrix4fv(p.u.shadow_matrix, 1, GL_FALSE, glm::value_ptr(shadow_matrix));
        glUniform1i(p.u.shadows, shadows ? 1 : 0);
        glUniform3fv(p.u.ambient, 1, glm::value_ptr(env.ambient));
        glUniform3fv(p.u.to_sun, 1, glm::value_ptr(to_sun));
        glUniform3fv(p.u.sun_colour, 1, glm::value_ptr(sun));
        glUniform1i(p.u.fog, cam.fog && env.fog_enabled ? 1 : 0);
        glUniform3fv(p.u.fog_colour, 1, glm::value_ptr(env.fog_colour));
        glUniform1f(p.u.fog_density, env.fog_density);
        glUniform3fv(p.u.camera, 1, glm::value_ptr(cam.position));
        glUniform1f(p.u.shadow_bias, 0.0004f);  // about 8 cm over the light's depth range; polygon offset does the rest
    };
    // Programs keep their uniforms between passes, so values from the previous camera would linger
    // without this. The variant in use is forgotten too, because other passes bind programs of
    // their own.
    for (LitProgram& p : lits) p.frame_set = false;
    lit_in_use = -1;
    // The shadow map has unit 1 to itself; set_material changes only unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_tex);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    uint32_t bound_material = 0;
    size_t i = 0;
    while (i < visible.size()) {
        const bool transparent = transparent_pass;
        const uint64_t run_key = visible[i].key;
        size_t j = i + 1;
        // Opaque runs share material and mesh; transparent runs also keep the far-to-near order.
        while (j < visible.size() && visible[j].key == run_key) ++j;
        // The mask drops the huge-item bit, leaving the one-based material handle. Since 0 is no
        // valid handle, the first run finds bound_material different and sets its material.
        const uint32_t mat_id = static_cast<uint32_t>((run_key >> 32) & 0x7fffffffu);
        if (mat_id != bound_material || transparent) {
            const Material& m = materials[mat_id - 1];
            const bool has_texture = m.main_texture && m.main_texture.value <= textures.size();
            // With detail textures switched off, a detail material uses the untextured variant;
            // other textures are still sampled.
            const bool textured = has_texture && (config.detail_textures || !m.detail_texture);
            // Unlit materials take no shadow, so they never need the lookup.
            const int variant = (shadows && !m.unlit ? kLitShadows : 0) | (textured ? kLitTextured : 0);
            set_material(m, use_lit(variant, upload));
            // Stands in for the texture by folding its mean colour into the tint: 0.5 times a mean
            // of 0.6 gives 0.3. It has to follow set_material, which uploads the plain tint.
            if (has_texture && !textured) {
                const glm::vec4 tint = m.tint * textures[m.main_texture.value - 1].mean;
                glUniform4fv(lits[static_cast<size_t>(variant)].u.tint, 1, glm::value_ptr(tint));
            }
            bound_material = mat_id;
        }
        // Blended items write no depth, so they can't block others that are drawn later.
        if (transparent) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        const auto n = static_cast<GLsizei>(j - i);
        const GLsizei count = draw_run(run_key, i, n);
        stats.instances += n;
        // 36 indices drawn 10 times count as 120 triangles.
        stats.triangles += static_cast<long>(count / 3) * n;
        i = j;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Turns the camera's fractional viewport into pixels and builds its matrices. On a target 1280
// wide, an x of 0.5 and a width of 0.5 give 640 and 640. The result keeps a pointer to the camera,
// which must outlive it.
Renderer::Impl::View Renderer::Impl::make_view(const Camera& cam, glm::ivec2 size) const {
    View v;
    v.cam = &cam;
    v.x = static_cast<int>(std::lround(cam.viewport.x * size.x));
    v.y = static_cast<int>(std::lround(cam.viewport.y * size.y));
    // At least one pixel each way, so the aspect ratio below is neither zero nor a division by
    // zero.
    v.w = std::max(1, static_cast<int>(std::lround(cam.viewport.z * size.x)));
    v.h = std::max(1, static_cast<int>(std::lround(cam.viewport.w * size.y)));
    const float aspect = static_cast<float>(v.w) / static_cast<float>(v.h);
    // Perspective needs a positive near plane and a far plane beyond it: near 0 becomes 0.001, and
    // a far plane closer than twice the near one is moved out to that. The field of view is kept
    // below 180 degrees, where the tangent breaks down.
    const float near_plane = std::max(cam.near_plane, 0.001f);
    const float far_plane = std::max(cam.far_plane, near_plane * 2.0f);
    const float fov = glm::radians(std::clamp(cam.fov_y, 0.5f, 170.0f));
    v.proj = glm::perspective(fov, aspect, near_plane, far_plane);
    v.view_proj = v.proj * view_matrix(cam);
    return v;
}

// Sets its state even when it returns false; the scissor is then empty and draws produce no
// pixels. For a view spanning 0 to 640 and a shown area from 100 to 500, the scissor starts at 100
// and is 400 wide.
bool Renderer::Impl::bind_view(const View& v, float depth_near, float depth_far) {
    glViewport(v.x, v.y, v.w, v.h);
    const int x0 = std::max(v.x, shown_px.x), y0 = std::max(v.y, shown_px.y);
    const int x1 = std::min(v.x + v.w, shown_px.z), y1 = std::min(v.y + v.h, shown_px.w);
    // A negative size is a GL error, so views that miss the shown area get zero instead.
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    glEnable(GL_SCISSOR_TEST);
    glDepthRange(depth_near, depth_far);
    return x1 > x0 && y1 > y0;
}

void Renderer::Impl::clear_view(const Frame& frame, const Camera& cam) {
    // glClear leaves depth alone while depth writes are off, as they may be after the sky.
    glDepthMask(GL_TRUE);
    switch (cam.clear) {
        case Clear::Sky:
            // Clearing colour too (though the sky covers it) spares the software
            // renderer from loading last frame's pixels.
            glClearColor(frame.environment.sky.horizon.r, frame.environment.sky.horizon.g,
                         frame.environment.sky.horizon.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case Clear::SolidColour:
            glClearColor(cam.background.r, cam.background.g, cam.background.b, cam.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        // Keeps the colours already drawn, so this camera's picture goes over them.
        case Clear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Clear::Nothing:
            break;
    }
}

// Draws one camera with the cameras stacked over it (depth-only clears on the same
// viewport, like the weapon camera). The stacked ones draw their solid parts
// first, each in a nearer slice of the depth range: the picture is the same as
// drawing them afterwards over a cleared depth buffer, but the world's pixels
// hidden behind the weapon are never shaded.
void Renderer::Impl::draw_group(const Frame& frame, const RenderList& list, const std::vector<const Camera*>& group,
                                glm::ivec2 size, bool shadows, const glm::mat4& light_vp) {
    const Environment& env = frame.environment;
    const size_t n = group.size();
    constexpr float kSlice = 0.02f;
    // For three cameras the base gets 0.04 to 1, the next 0.02 to 0.04 and the last 0 to 0.02. The
    // slices don't overlap, so a later camera's solid parts win over an earlier one's at whatever
    // distance they stand.
    auto slice = [&](size_t i) {
        // Camera i of n: the base (0) gets [n-1 slices, 1], the last one [0, one slice].
        const float hi = i == 0 ? 1.0f : kSlice * static_cast<float>(n - i);
        const float lo = kSlice * static_cast<float>(n - 1 - i);
        return std::pair<float, float>(lo, hi);
    };
    // Built in group order, so views[i] belongs to group[i]. The group must hold at least its base
    // camera, as views[0] is used right away.
    views.clear();
    for (const Camera* c : group) views.push_back(make_view(*c, size));
    // Widgets cover this view entirely: nothing of it would be seen.
    if (!bind_view(views[0], 0.0f, 1.0f)) return;
    // A view over the whole target clears it whole: a software renderer clears a
    // whole buffer by marking its tiles, a scissored part by drawing over it.
    const View& v0 = views[0];
    if (v0.x == 0 && v0.y == 0 && v0.w == size.x && v0.h == size.y) glDisable(GL_SCISSOR_TEST);
    clear_view(frame, *group[0]);
    glEnable(GL_SCISSOR_TEST);
    // Runs from the last camera down to 1, nearest slice first, and does nothing for a group of
    // one.
    for (size_t i = n; i-- > 1;) {
        const auto [lo, hi] = slice(i);
        bind_view(views[i], lo, hi);
        draw_items(list, env, *group[i], views[i].view_proj, shadows, light_vp, false);
    }
    const auto [lo0, hi0] = slice(0);
    // The stacked cameras have changed viewport and depth range, so the base's are set again
    // before its items are drawn.
    bind_view(views[0], lo0, hi0);
    // Opaque items first, then the sky only where nothing was drawn (it sits at the
    // far plane), then transparent items: the software renderer shades no hidden sky.
    const Camera& base = *group[0];
    draw_items(list, env, base, views[0].view_proj, shadows, light_vp, false);
    if (base.clear == Clear::Sky) draw_sky(env, base, views[0].proj, base.fog);
    draw_outlines(list, base, views[0]);
    // Comes after sky and outlines because blending needs the finished colours behind it.
    draw_items(list, env, base, views[0].view_proj, shadows, light_vp, true);
    if (base.effects) draw_sprites(list, env, base, views[0].view_proj);
    // See-through parts of the stacked cameras go in forward order over the completed base
    // picture, each in the same slice as its solid parts, so their depths stay comparable.
    for (size_t i = 1; i < n; ++i) {
        const auto [lo, hi] = slice(i);
        bind_view(views[i], lo, hi);
        draw_items(list, env, *group[i], views[i].view_proj, shadows, light_vp, true);
        if (group[i]->effects) draw_sprites(list, env, *group[i], views[i].view_proj);
    }
    // Depth range and scissor persist in the context, so they go back to their full extent for
    // whatever draws next.
    glDepthRange(0.0f, 1.0f);
    glDisable(GL_SCISSOR_TEST);
    stats.cameras += static_cast<int>(n);
    if (config.check_errors) check("camera pass");
}

}  // namespace engine::render
