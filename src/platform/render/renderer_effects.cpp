// The sky dome with its sun, and camera-facing sprites: particles and bars.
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

// Draws the dome with depth writes off and a less-or-equal test, so it fills only pixels that
// nearer geometry has left at the far plane; the opaque items must therefore be drawn first. The
// sun's disc follows as one instance of the sprite program. Depth writes are still off on return,
// and clear_view turns them on again before the next clear.
void Renderer::Impl::draw_sky(const Environment& env, const Camera& cam, const glm::mat4& proj, bool fog) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(sky);
    // The dome turns with the view but never moves: it is infinitely far.
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::mat4_cast(glm::inverse(cam.rotation));
    const glm::mat4 rvp = proj * view;
    glUniformMatrix4fv(u_sky.rotation_view_proj, 1, GL_FALSE, glm::value_ptr(rvp));
    glUniform3fv(u_sky.top, 1, glm::value_ptr(env.sky.top));
    glUniform3fv(u_sky.horizon, 1, glm::value_ptr(env.sky.horizon));
    glUniform3fv(u_sky.bottom, 1, glm::value_ptr(env.sky.bottom));
    // Handles count from one: value 3 is textures[2]. An unset or out-of-range handle falls back
    // to the white texture, so texture unit 0 has something bound either way.
    const bool tex = env.sky.texture && env.sky.texture.value <= textures.size();
    glUniform1i(u_sky.use_texture, tex ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex ? textures[env.sky.texture.value - 1].name : white);
    // sun_direction is the way the light travels, so the sun itself lies the opposite way. The
    // vector must not be zero, as it is normalised here.
    const glm::vec3 to_sun = -glm::normalize(env.sun_direction);
    glUniform3fv(u_sky.to_sun, 1, glm::value_ptr(to_sun));
    const glm::vec3 sun = env.sun_colour * env.sun_intensity;
    glUniform3fv(u_sky.sun_colour, 1, glm::value_ptr(sun));
    glUniform1i(u_sky.sun_disc, env.sky.sun_disc ? 1 : 0);
    glUniform1i(u_sky.fog, fog && env.fog_enabled ? 1 : 0);
    glUniform3fv(u_sky.fog_colour, 1, glm::value_ptr(env.fog_colour));
    glBindVertexArray(dome_vao);
    glDrawElements(GL_TRIANGLES, dome_indices, GL_UNSIGNED_INT, nullptr);
    ++stats.draw_calls;

    // The sun's disc: a glowing sprite far out along the sun's direction (no fog).
    if (env.sky.sun_disc && to_sun.y > -0.05f && env.sun_intensity > 0.0f) {
        // Placed at 80% of the far plane to stay inside the clip range, but at least two near
        // planes away. With a far plane of 1000 the disc sits at 800 with size 40. Size grows with
        // distance, so the disc looks equally large whatever the far plane is.
        const float dist = std::max(cam.far_plane * 0.8f, cam.near_plane * 2.0f);
        glUseProgram(sprite);
        // Unlike the dome, the sprite has a real world position, so it needs the full view matrix.
        // Adding cam.position to that position cancels the camera's movement again.
        glUniformMatrix4fv(u_sprite.view_proj, 1, GL_FALSE, glm::value_ptr(proj * view_matrix(cam)));
        const glm::vec3 right = cam.rotation * glm::vec3(1, 0, 0), up = cam.rotation * glm::vec3(0, 1, 0);
        glUniform3fv(u_sprite.right, 1, glm::value_ptr(right));
        glUniform3fv(u_sprite.up, 1, glm::value_ptr(up));
        glUniform3fv(u_sprite.camera, 1, glm::value_ptr(cam.position));
        glUniform1i(u_sprite.fog, 0);
        glUniform1i(u_sprite.bar, 0);
        glUniform1i(u_sprite.additive, 1);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        sprites.clear();
        // Brightened by a tenth and capped at 1 per channel: a sun of (0.8, 0.95, 1) gives (0.88,
        // 1, 1).
        sprites.push_back({glm::vec4(cam.position + to_sun * dist, dist * 0.05f), glm::vec4(glm::min(sun * 1.1f, glm::vec3(1.0f)), 1.0f),
                           glm::vec4(0.0f), glm::vec4(0.0f)});
        glBindVertexArray(sprite_vao);
        glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
        const size_t bytes = sizeof(SpriteInstance);
        // The first use reserves room for 64 sprites, 4096 bytes at four vec4 each. The buffer is
        // shared with draw_sprites, which may have grown it further already.
        if (bytes > sprite_capacity) sprite_capacity = 64 * bytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprite_capacity), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sprites.data());
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 1);
        ++stats.draw_calls;
        glDisable(GL_BLEND);
    }
}

// Draws bars, covering particles, additive particles and streaks, in that order, with one program
// and one instance buffer. The state set up here also serves draw_streaks. Solid geometry must
// already be in the depth buffer to hide the sprites behind it.
void Renderer::Impl::draw_sprites(const RenderList& list, const Environment& env, const Camera& cam,
                                  const glm::mat4& view_proj) {
    if (list.billboards.empty() && list.particles.empty() && list.streaks.empty()) return;
    glUseProgram(sprite);
    glUniformMatrix4fv(u_sprite.view_proj, 1, GL_FALSE, glm::value_ptr(view_proj));
    const glm::vec3 right = cam.rotation * glm::vec3(1, 0, 0), up = cam.rotation * glm::vec3(0, 1, 0);
    glUniform3fv(u_sprite.right, 1, glm::value_ptr(right));
    glUniform3fv(u_sprite.up, 1, glm::value_ptr(up));
    glUniform3fv(u_sprite.camera, 1, glm::value_ptr(cam.position));
    glUniform1f(u_sprite.fog_density, env.fog_density);
    glUniform1i(u_sprite.fog, cam.fog && env.fog_enabled ? 1 : 0);
    glUniform3fv(u_sprite.fog_colour, 1, glm::value_ptr(env.fog_colour));
    glEnable(GL_DEPTH_TEST);
    // Sprites are tested against the scene but leave no depth, so overlapping ones blend in
    // drawing order instead of cutting each other off.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(sprite_vao);

    // 0 particles, 1 bars, 2 streaks (the shader's u_bar).
    auto draw = [&](int mode, bool additive) {
        // Uploads whatever is in the scratch list and draws it as one instanced call of
        // four-vertex quads. An empty batch costs no upload and no draw call.
        if (sprites.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
        const size_t bytes = sprites.size() * sizeof(SpriteInstance);
        // Growth at least doubles: from 4096 bytes, 100 sprites (6400 bytes) give 8192, while 200
        // (12800 bytes) give exactly 12800. The fresh allocation below also detaches storage that
        // earlier draws may still be reading.
        if (bytes > sprite_capacity) sprite_capacity = std::max(bytes, sprite_capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprite_capacity), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sprites.data());
        glUniform1i(u_sprite.bar, mode);
        glUniform1i(u_sprite.additive, additive ? 1 : 0);
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
        ++stats.draw_calls;
        stats.instances += static_cast<int>(sprites.size());
    };

    // A bar's size travels in the third vector next to its fill and border, so the size slot
    // beside the position just holds 1.
    sprites.clear();
    for (const Billboard& b : list.billboards)
        sprites.push_back({glm::vec4(b.position, 1.0f), b.fill_colour,
                           glm::vec4(std::clamp(b.fill, 0.0f, 1.0f), b.size.x, b.size.y, std::max(b.border, 0.0f)), b.back_colour});
    draw(1, false);

    // Covering particles far to near, then glowing ones (order does not matter when adding).
    particle_order.clear();
    // Squared distance sorts the same as true distance and saves a square root per particle.
    for (uint32_t i = 0; i < list.particles.size(); ++i) {
        const glm::vec3 d = list.particles[i].position - cam.position;
        particle_order.push_back({glm::dot(d, d), i});
    }
    std::sort(particle_order.begin(), particle_order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The sorted order is built once and filtered twice, so all covering particles are down before
    // the first additive one is blended over them.
    for (bool additive : {false, true}) {
        sprites.clear();
        for (const auto& [dist, idx] : particle_order) {
            const ParticleQuad& p = list.particles[idx];
            if (p.additive != additive) continue;
            sprites.push_back({glm::vec4(p.position, p.size), p.colour, glm::vec4(p.rotation, 0, 0, 0), glm::vec4(0.0f)});
        }
        draw(0, additive);
    }
    draw_streaks(list, cam);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Relies on draw_sprites for the bound program, the vertex array, the camera uniforms, and the
// depth and blend switches. A streak reuses the sprite record: tail and width first, then colour,
// then head, then its least width per metre of distance.
void Renderer::Impl::draw_streaks(const RenderList& list, const Camera& cam) {
    if (list.streaks.empty()) return;
    // Metres per pixel per metre of distance, so a far tracer keeps its least width.
    GLint vp[4] = {0, 0, 1, 1};
    // Read back from GL because bind_view has set it for this camera, so the height is that of the
    // camera's own view, not of the window.
    glGetIntegerv(GL_VIEWPORT, vp);
    // With a 60 degree view 720 pixels high this is 2 * 0.577 / 720, about 0.0016. At 100 m a
    // pixel then spans 0.16 m, so a two-pixel minimum means 0.32 m. The lower bound of 1 avoids
    // dividing by zero.
    const float per_pixel = 2.0f * std::tan(glm::radians(cam.fov_y) * 0.5f) / static_cast<float>(std::max(vp[3], 1));
    sprites.clear();
    for (const Streak& s : list.streaks)
        sprites.push_back({glm::vec4(s.tail, s.width), s.colour, glm::vec4(s.head, 0.0f),
                           glm::vec4(s.min_pixels * per_pixel, 0.0f, 0.0f, 0.0f)});
    glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
    const size_t bytes = sprites.size() * sizeof(SpriteInstance);
    if (bytes > sprite_capacity) sprite_capacity = std::max(bytes, sprite_capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprite_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sprites.data());
    glUniform1i(u_sprite.bar, 2);
    glUniform1i(u_sprite.additive, 0);
    // Set again because the additive particle batch may have left the blend function adding.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
    ++stats.draw_calls;
    stats.instances += static_cast<int>(sprites.size());
}

}  // namespace engine::render
