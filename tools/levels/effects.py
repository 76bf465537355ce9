"""What the player sees of shots, blasts, hits and wrecks, for the templates that
make_levels.py writes: tracers and muzzle flashes, effect sizes that read at the
distances the levels are fought at, fire on wrecks, turning rotors and the
tutorial's arrow. Each helper returns components or children; an empty list
when the part of the program it needs is not built, as make_levels.py does."""

# Effect templates: particle effect, size multiplier and height of the burst
# above the point the template is created at. Blasts are created on the ground
# (a soldier's feet, a vehicle's origin) and must read from 100 m off: their
# fireball then spans about 60 pixels of a 720-pixel view.
EFFECTS = {
    "blast_effect": ("explosion", 3.5, 0.8),
    "barrel_blast_effect": ("explosion", 2.5, 0.6),
    # An enemy rocket bursts a few metres from the player's eye: a small blast
    # there already fills the view, and a large one would bury it in smoke.
    "rocket_impact_effect": ("explosion", 0.8, 0.0),
    # enemy_damage spawns blood at a soldier's feet: the spray comes from the chest.
    "blood_effect": ("blood", 2.5, 1.2),
    # enemy_controller spawns it at its blood point, already at the chest.
    "blood_spray": ("blood", 2.5, 0.0),
    "bullet_impact_effect": ("dust", 2.5, 0.0),
}

# Seconds each effect object lives: its bang must be over by then (its particles,
# once sent off, live on in the renderer's particle system until they fade).
EFFECT_SECONDS = {"blast_effect": 4, "barrel_blast_effect": 4, "rocket_impact_effect": 4}
DEFAULT_EFFECT_SECONDS = 3

# Tracers: the player's rounds are yellow, the enemies' orange-red, so a
# player tells at a glance which way the fire goes. Enemy flashes are larger:
# they are seen 40 to 120 m off, the player's own a metre from the eye.
TRACERS = {
    "player_bullet": dict(length=12.0, width=0.035, min_pixels=2.5, colour=[1.0, 0.85, 0.25, 0.95],
                          flash="muzzle_flash", flash_scale=2.0),
    "player_rocket": dict(length=6.0, width=0.18, min_pixels=3.0, colour=[1.0, 0.6, 0.25, 0.9],
                          flash="smoke", flash_scale=0.4),
    "enemy_bullet": dict(length=7.0, width=0.05, min_pixels=2.0, colour=[1.0, 0.35, 0.1, 0.95],
                         flash="muzzle_flash", flash_scale=8.0),
    "enemy_rocket": dict(length=6.0, width=0.2, min_pixels=3.0, colour=[1.0, 0.55, 0.2, 0.9],
                         flash="smoke", flash_scale=0.8),
}

# A wreck burns for a while, then only the charred hull is left.
WRECK_FIRE_SECONDS = 25
WRECK_CHAR = [0.32, 0.3, 0.28, 1.0]

# Rotor speeds, degrees per second: a blur of blades at 60 frames a second.
MAIN_ROTOR_SPEED = 900.0
TAIL_ROTOR_SPEED = 1500.0

# How long a dead body lies before it sinks out of sight, and how long that takes.
BODY_STAY_SECONDS = 8.0
BODY_SINK_SECONDS = 3.0


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def burst_child(name, have):
    """The particle burst of effect template `name`, raised above its origin."""
    kind, scale, lift = EFFECTS[name]
    if "render" not in have:
        return None
    return {"name": "burst", "position": [0, lift, 0],
            "components": [comp("ParticleEffect", effect=kind, scale=scale)]}


def tracer(name, have):
    """The glowing streak of projectile `name` and the flash where it set off."""
    return [comp("Tracer", **TRACERS[name])] if "render" in have else []


def wreck_fire(size, have):
    """Flames and smoke over a wreck's hull that die down after a while."""
    if "render" not in have:
        return []
    # Its smoke rises some 15 m: the plume is what reads from far off.
    cs = [comp("ParticleEffect", effect="fire", scale=2.5, repeat_interval=0.2)]
    if "ui" in have:
        cs.append(comp("destroy_after", destroy_time=WRECK_FIRE_SECONDS))
    return [{"name": "fire", "position": [0, round(size[1] * 0.8, 2), 0], "components": cs}]


def helicopter_parts(visual_children):
    """The helicopter's rotors as part objects of its model (posed as the model
    poses them), each turned by a `rotate`."""
    return visual_children + [
        {"name": "rotor", "position": [0, 4.0, 0],
         "components": [comp("rotate", rotate_along="y", speed=MAIN_ROTOR_SPEED)]},
        {"name": "tail_rotor", "position": [0.2, 3.2, -8.45],
         "components": [comp("rotate", rotate_along="x", speed=TAIL_ROTOR_SPEED)]},
    ]


def body_sink():
    return comp("body_sink", stay=BODY_STAY_SECONDS, sink_time=BODY_SINK_SECONDS, depth=1.2)


def hint_arrow(have):
    """The tutorial pointer's arrow: over the point that flies to the soldier,
    pointing down at it and keeping its size on screen."""
    if "render" not in have or "scenery" not in have:
        return []
    return [{"name": "arrow", "components": [
        comp("pointer_arrow", lift=0.3, spin=120.0, grow=0.05),
        comp("MeshRenderer", model="hint_arrow", cast_shadows=False, receive_shadows=False)]}]
