// GLSL 330 sources of the renderer's programs (private to render/).
#pragma once

namespace engine::render::shaders {

// Every face is flat, so its light is the same all over it: the vertex shader
// works out the ambient and sun terms (already multiplied by the surface colour)
// and hands them on without interpolation. The fragment shader only adds the
// texture, the sun's shadow and the fog, which keeps the software renderer fast.
// Both are built in variants (SHADOWS, TEXTURED defined 0 or 1 after the version
// line): a software renderer runs both sides of a branch, so a shadow lookup or a
// texture fetch left behind an `if` is paid for on every pixel that never uses it.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_colour;
layout(location = 4) in vec4 i_m0;
layout(location = 5) in vec4 i_m1;
layout(location = 6) in vec4 i_m2;
layout(location = 7) in vec4 i_m3;
layout(location = 8) in vec4 i_colour;
layout(location = 9) in vec4 i_flags;
uniform mat4 u_view_proj;
uniform mat4 u_shadow_matrix;
uniform float u_uv_scale;
uniform vec3 u_camera;
uniform float u_fog_density;
uniform int u_fog;
uniform vec4 u_colour;
uniform int u_unlit;
uniform int u_shadows;
uniform vec3 u_ambient;
uniform vec3 u_to_sun;
uniform vec3 u_sun_colour;
out vec2 v_uv;
flat out vec4 v_base;
flat out vec3 v_sun;
out vec3 v_shadow;
out float v_fog;
void main() {
    mat4 m = mat4(i_m0, i_m1, i_m2, i_m3);
    vec4 world = m * vec4(a_position, 1.0);
    mat3 m3 = mat3(m);
    // Cofactor matrix: the inverse-transpose up to scale, cheap and exact for normals.
    mat3 cof = mat3(cross(m3[1], m3[2]), cross(m3[2], m3[0]), cross(m3[0], m3[1]));
    vec3 n = normalize(cof * a_normal);
    vec4 c = u_colour * vec4(a_colour, 1.0) * i_colour;
    if (u_unlit == 1) {
        v_base = c;
        v_sun = vec3(0.0);
    } else {
        // Both sides of a face are lit as its front (thin parts, planes).
        vec3 to_eye = u_camera - world.xyz;
        if (dot(n, to_eye) < 0.0) n = -n;
        v_base = vec4(c.rgb * u_ambient * (0.78 + 0.22 * n.y), c.a);
        // A negative sun term marks faces that take no shadow lookup.
        float ndl = max(dot(n, u_to_sun), 0.0);
        v_sun = c.rgb * u_sun_colour * ndl;
    }
#if SHADOWS
    v_shadow = (u_shadows == 1 && i_flags.x > 0.5 && u_unlit == 0) ? (u_shadow_matrix * world).xyz : vec3(-1.0);
#else
    v_shadow = vec3(-1.0);
#endif
    v_uv = a_uv * u_uv_scale;
    v_fog = u_fog == 1 ? exp(-u_fog_density * length(world.xyz - u_camera)) : 1.0;
    gl_Position = u_view_proj * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec2 v_uv;
flat in vec4 v_base;
flat in vec3 v_sun;
in vec3 v_shadow;
in float v_fog;
uniform vec4 u_tint;
uniform sampler2D u_texture;
uniform sampler2DShadow u_shadow_map;
uniform vec3 u_fog_colour;
uniform float u_shadow_bias;
out vec4 o_colour;
void main() {
#if TEXTURED
    vec4 t = texture(u_texture, v_uv) * u_tint;
#else
    vec4 t = u_tint;
#endif
    float sh = 1.0;
#if SHADOWS
    // v_shadow is already in the shadow map's [0, 1] space; outside it there is no shadow.
    if (v_shadow.x > 0.0 && v_shadow.x < 1.0 && v_shadow.y > 0.0 && v_shadow.y < 1.0 && v_shadow.z < 1.0)
        sh = texture(u_shadow_map, vec3(v_shadow.xy, v_shadow.z - u_shadow_bias));
#endif
    vec3 c = t.rgb * (v_base.rgb + v_sun * sh);
    o_colour = vec4(mix(u_fog_colour, c, v_fog), v_base.a * t.a);
}
)";

// Places geometry for a depth-only pass. It reads the position at location 0 and the instance
// matrix at locations 4 to 7, the same slots as the lit vertex shader, so the same attribute
// layout serves both; a change to one set of locations has to be made in the other. The instance
// matrix takes the vertex to world space first, then u_view_proj takes it to clip space, so that
// uniform alone decides whose view the depth belongs to.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 i_m0;
layout(location = 5) in vec4 i_m1;
layout(location = 6) in vec4 i_m2;
layout(location = 7) in vec4 i_m3;
uniform mat4 u_view_proj;
void main() {
    gl_Position = u_view_proj * (mat4(i_m0, i_m1, i_m2, i_m3) * vec4(a_position, 1.0));
}
)";

// Empty on purpose: the pipeline writes the fragment's depth without help. There is no colour
// output, so a pass using it must not rely on any colour result. Nothing samples a texture or
// discards either, so a surface leaves its full outline in the depth buffer however transparent
// its material is.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The sky: a dome around the camera at the far plane, its gradient (or gradient
// image), horizon haze and sun glow worked out per vertex. Pixels only take the
// interpolated colour, which matters where the sky fills half the screen of a
// software renderer. The sun's disc is drawn as a sprite.
inline constexpr const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 a_direction;
uniform mat4 u_rotation_view_proj;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform int u_use_texture;
uniform sampler2D u_texture;
uniform vec3 u_to_sun;
uniform vec3 u_sun_colour;
uniform int u_sun_disc;
uniform int u_fog;
uniform vec3 u_fog_colour;
out vec3 v_colour;
void main() {
    vec3 dir = normalize(a_direction);
    float e = dir.y;
    vec3 c;
    if (u_use_texture == 1) {
        // Image top = straight up, middle = the horizon.
        c = textureLod(u_texture, vec2(0.5, 1.0 - acos(clamp(e, -1.0, 1.0)) / 3.14159265), 0.0).rgb;
    } else if (e >= 0.0) {
        c = mix(u_horizon, u_top, pow(e, 0.6));
    } else {
        c = mix(u_horizon, u_bottom, clamp(-e * 6.0, 0.0, 1.0));
    }
    if (u_sun_disc == 1) c += u_sun_colour * pow(max(dot(dir, u_to_sun), 0.0), 24.0) * 0.3;
    if (u_fog == 1) c = mix(c, u_fog_colour, pow(1.0 - abs(e), 10.0) * 0.8);
    v_colour = c;
    gl_Position = (u_rotation_view_proj * vec4(dir, 1.0)).xyww;
}
)";

// Passes on the colour interpolated between the dome's vertices, so the dome's fineness limits how
// smooth the gradient and sun glow look. Alpha is 1, so the sky covers what was there even if
// blending is on. The vertex shader ends in xyww, which makes the depth after division exactly 1,
// the far plane. The depth test must therefore accept equal values: a strict "less" would reject
// the sky against a buffer cleared to 1.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 v_colour;
out vec4 o_colour;
void main() { o_colour = vec4(v_colour, 1.0); }
)";

// Camera-facing quads: particles (soft round sprites) and bars (health bars).
inline constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_position_size;
layout(location = 2) in vec4 i_colour;
layout(location = 3) in vec4 i_extra;
layout(location = 4) in vec4 i_back;
uniform mat4 u_view_proj;
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec3 u_camera;
uniform float u_fog_density;
uniform int u_fog;
uniform int u_bar;
out vec2 v_corner;
out vec4 v_colour;
out vec4 v_extra;
out vec4 v_back;
out float v_fog;
void main() {
    vec2 c = a_corner;
    v_back = i_back;
    vec3 world;
    if (u_bar == 1) {
        world = i_position_size.xyz + u_right * c.x * i_extra.y + u_up * c.y * i_extra.z;
    } else if (u_bar == 2) {
        // A streak from the tail (i_position_size.xyz) to the head (i_extra.xyz), turned
        // to face the camera; i_back.x widens it far away to a least width in pixels.
        vec3 a = i_position_size.xyz, b = i_extra.xyz;
        world = mix(a, b, c.y + 0.5);
        vec3 side = cross(b - a, world - u_camera);
        side = dot(side, side) > 1e-12 ? normalize(side) : u_right;
        world += side * c.x * max(i_position_size.w, i_back.x * length(world - u_camera));
    } else {
        float r = i_extra.x;
        vec2 rc = vec2(c.x * cos(r) - c.y * sin(r), c.x * sin(r) + c.y * cos(r));
        world = i_position_size.xyz + (u_right * rc.x + u_up * rc.y) * i_position_size.w;
    }
    v_corner = c;
    v_colour = i_colour;
    v_extra = i_extra;
    v_fog = u_fog == 1 ? exp(-u_fog_density * length(world - u_camera)) : 1.0;
    gl_Position = u_view_proj * vec4(world, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 v_corner;
in vec4 v_colour;
in vec4 v_extra;
in vec4 v_back;
in float v_fog;
uniform int u_bar;
uniform int u_additive;
uniform vec3 u_fog_colour;
out vec4 o_colour;
void main() {
    if (u_bar == 1) {
        // v_extra: x fill, y width, z height, w border; v_colour the filled part, v_back the rest.
        vec2 uv = v_corner + 0.5;
        float border = v_extra.w;
        bool edge = uv.y < border || uv.y > 1.0 - border || uv.x < border * v_extra.z / v_extra.y ||
                    uv.x > 1.0 - border * v_extra.z / v_extra.y;
        vec4 c = uv.x <= v_extra.x ? v_colour : v_back;
        if (edge) c = vec4(0.02, 0.02, 0.02, 0.9);
        o_colour = vec4(mix(u_fog_colour, c.rgb, v_fog), c.a);
        return;
    }
    if (u_bar == 2) {
        // Soft sides; solid at the head, gone at the tail. Drawn covering, not
        // adding: a tracer must read against a pale sky and haze too.
        float s = v_colour.a * smoothstep(0.5, 0.15, abs(v_corner.x)) * sqrt(v_corner.y + 0.5);
        if (s <= 0.003) discard;
        o_colour = vec4(mix(u_fog_colour, v_colour.rgb, v_fog), s);
        return;
    }
    float r = length(v_corner) * 2.0;
    float a = v_colour.a * smoothstep(1.0, 0.2, r);
    if (a <= 0.003) discard;
    if (u_additive == 1) o_colour = vec4(v_colour.rgb * a * v_fog, a);
    else o_colour = vec4(mix(u_fog_colour, v_colour.rgb, v_fog), a);
}
)";

// The outline of a marked item (a soldier): its mesh again, every vertex pushed
// away from the mesh's centre on screen, in one flat colour without fog. Only
// back faces are drawn, at a depth u_push metres further away, so the figure's
// own parts (an arm before the chest as much as the chest) cover all but the
// rim; cover in front hides the rim as it hides the figure. The rim is at least
// u_ring pixels wide and widens far away until the marked figure (i_flags.x
// metres tall) spans u_min_height pixels, so a distant soldier stays easy to see.
inline constexpr const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 i_m0;
layout(location = 5) in vec4 i_m1;
layout(location = 6) in vec4 i_m2;
layout(location = 7) in vec4 i_m3;
layout(location = 8) in vec4 i_colour;
layout(location = 9) in vec4 i_flags;
uniform mat4 u_view_proj;
uniform vec2 u_viewport;
uniform float u_focal;
uniform float u_ring;
uniform float u_min_height;
uniform vec3 u_camera;
uniform float u_push;
flat out vec4 v_colour;
void main() {
    mat4 m = mat4(i_m0, i_m1, i_m2, i_m3);
    vec3 world = (m * vec4(a_position, 1.0)).xyz;
    vec4 clip = u_view_proj * vec4(world, 1.0);
    vec4 pushed = u_view_proj * vec4(world + normalize(world - u_camera) * u_push, 1.0);
    clip.z = pushed.z / pushed.w * clip.w;
    vec4 centre = u_view_proj * (m * vec4(i_flags.yzw, 1.0));
    float figure = i_flags.x * u_focal / max(centre.w, 0.01);
    float grow = max(u_ring, 0.5 * (u_min_height - figure));
    vec2 d = (clip.xy / clip.w - centre.xy / centre.w) * u_viewport;
    d = dot(d, d) > 1e-8 ? normalize(d) : vec2(0.0, 1.0);
    // Far away the rim grows more up than sideways: a tall mark, shaped as a figure.
    clip.xy += d * vec2(max(u_ring, 0.5 * grow), grow) * 2.0 / u_viewport * clip.w;
    gl_Position = clip;
    v_colour = i_colour;
}
)";

inline constexpr const char* kOutlineFragment = R"(#version 330 core
flat in vec4 v_colour;
out vec4 o_colour;
void main() { o_colour = v_colour; }
)";

}  // namespace engine::render::shaders
