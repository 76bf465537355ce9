#!/usr/bin/env python3
"""Writes the level scene "1", the thirty level environments and the soldier,
vehicle, weapon and effect templates under assets/ (with the weapons' clips in
assets/animation/weapon_clips.json), and the console scenarios of levels 1 and 3
(won, lost, lost by standing still, the air strike, soldiers fighting back)
under tests/scenarios/, from the compact level table below.

    tools/levels/make_levels.py            # write the files
    tools/levels/make_levels.py --check    # exit 1 when a written file is out of date
    ... [--longshot PATH]                  # the built program (else $LONGSHOT, else build/src/app/longshot)

Each level is one line of LEVELS: the map it is built on, a layout variant
(which moves the player's post, mirrors the map, picks other cover and other
points), its waves and vehicles, the soldiers standing there at the start and
whether birds circle over it. Five maps are reused with different layouts, so
every level plays differently.

Components come in groups that the program registers as its parts land; the
built program lists what it registers (`longshot --list-types`). A group is
used only when the program has it, so the files written always load in the
program as it is built; when a part is added, build and run this again. To give every soldier one more component, add
it to soldier_components() (one line).
"""

import json
import math
import os
import random
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import effects  # noqa: E402  (shots, blasts, wrecks, rotors and the tutorial arrow)
import maps as map_look  # noqa: E402  (the maps' relief, water, buildings and scenery)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEMPLATES = os.path.join(ROOT, "assets", "templates")
SCENES = os.path.join(ROOT, "assets", "scenes")

# ---------------------------------------------------------------------------
# Parts of the game that are wired into the content once the program registers
# them: group -> a component type that the part registers, looked for in what
# the built program lists (`longshot --list-types`).
GROUPS = {
    "game_audio": "interactive_sound_player",
    "ui": "InGameGUI",
    "widgets": "UIRect",
    "scenery": "env_start_meta",
    "anim": "Animator",
    "weapon": "Gun",
    "movement": "enemy_movement1",
    "vehicles": "heli_controller",
    "render": "MeshRenderer",
}
DEFAULT_LONGSHOT = os.path.join(ROOT, "build", "src", "app", "longshot")


class NoProgram(Exception):
    """The program to ask for its component types is missing or did not answer."""


def longshot_path(argv):
    """--longshot PATH, else $LONGSHOT, else the default build's program."""
    if "--longshot" in argv:
        i = argv.index("--longshot")
        if i + 1 >= len(argv):
            raise NoProgram("--longshot needs the path of the longshot program")
        return argv[i + 1]
    return os.environ.get("LONGSHOT") or DEFAULT_LONGSHOT


def registered_groups(longshot):
    if not (os.path.isfile(longshot) and os.access(longshot, os.X_OK)):
        raise NoProgram(f"no longshot program at {longshot} (build it, or give --longshot PATH or LONGSHOT)")
    try:
        run = subprocess.run([longshot, "--list-types"], capture_output=True, text=True, timeout=120)
        types = {t["name"] for t in json.loads(run.stdout)["types"]} if run.returncode == 0 else None
    except (OSError, subprocess.TimeoutExpired, ValueError, KeyError, TypeError):
        types = None
    if types is None:
        raise NoProgram(f"{longshot} --list-types gave no type list")
    return {g for g, type_name in GROUPS.items() if type_name in types}


HAVE = set()  # filled by main() from the program's registered types

# ---------------------------------------------------------------------------
# The thirty levels. Template numbers in `first`: 0 type-1 soldier, 1 type-2
# soldier, 2 paratrooper, 3 standing shooter (the order of SOLDIER_PREFABS).
# waves: waves sent; per: soldiers per wave; heli/hmv/drone: vehicles in the
# level; birds: birds circling over it; fog: False keeps the fog off.
MIN_ENEMIES = 1  # a wave starts when at most this many soldiers are alive


def L(map_, var, waves, per, heli, hmv, drone, first, birds=0, fog=True):
    return dict(map=map_, var=var, waves=waves, per=per, heli=heli, hmv=hmv, drone=drone,
                first=[int(t) for t in first.split()], birds=birds, fog=fog)


LEVELS = [
    None,  # level numbers are 1-based; entry 0 is never read
    #  map         var waves per heli hmv drone first soldiers      birds
    L("valley",    0, 1,   3,  0, 0, 0, "0 0 1 2"),  # the paratrooper fires unprovoked
    L("compound",  0, 1,   4,  0, 0, 0, "0 1 0 1"),
    L("harbour",   0, 2,   3,  0, 0, 0, "0 0 1 3"),
    L("desert",    0, 2,   4,  0, 0, 0, "1 1 0 3"),
    L("ridge",     0, 2,   4,  0, 0, 0, "0 1 2 3", fog=False),
    L("valley",    1, 2,   5,  0, 0, 0, "0 1 1 2 3"),
    L("compound",  1, 3,   4,  0, 0, 0, "0 0 1 1 3", birds=2),
    L("harbour",   1, 3,   4,  0, 0, 0, "1 1 2 2 3"),
    L("desert",    1, 3,   5,  0, 0, 0, "0 1 0 1 3 3", fog=False),
    L("ridge",     1, 3,   5,  0, 1, 0, "0 1 2 2 3 3"),
    L("valley",    2, 3,   5,  0, 1, 0, "0 1 1 2 3"),
    L("compound",  2, 3,   5,  1, 0, 0, "1 1 2 3 3"),
    L("harbour",   2, 3,   5,  0, 1, 0, "0 1 2 2 3", birds=3),
    L("desert",    2, 3,   5,  1, 1, 1, "0 0 1 2 3"),
    L("ridge",     2, 4,   4,  1, 1, 0, "0 1 1 2 3", fog=False),
    L("valley",    3, 4,   4,  0, 1, 0, "1 1 2 3"),
    L("compound",  3, 4,   4,  1, 0, 0, "0 1 2 3"),
    L("harbour",   3, 4,   4,  1, 1, 0, "0 1 2 3"),
    L("desert",    3, 4,   4,  0, 2, 0, "0 1 2 3", birds=3),
    L("ridge",     3, 4,   4,  1, 1, 0, "0 0 2 3", fog=False),
    L("valley",    4, 4,   4,  1, 2, 0, "1 1 2 3"),
    L("compound",  4, 5,   4,  1, 1, 0, "0 1 2 3"),
    L("harbour",   4, 5,   4,  2, 1, 0, "0 1 2 3"),
    L("desert",    4, 5,   4,  1, 2, 0, "0 1 2 3", birds=4),
    L("ridge",     4, 5,   4,  2, 2, 0, "1 1 2 3", fog=False),
    L("valley",    5, 5,   4,  1, 2, 0, "0 1 2 3"),
    L("compound",  5, 5,   4,  1, 2, 0, "0 1 2 3"),
    L("harbour",   5, 6,   4,  2, 2, 0, "1 1 2 3", birds=4),
    L("desert",    5, 6,   4,  2, 2, 0, "0 1 2 3"),
    L("ridge",     5, 6,   5,  2, 2, 0, "1 1 2 3", birds=5, fog=False),
]
LEVEL_COUNT = len(LEVELS) - 1


# ---------------------------------------------------------------------------
# Difficulty. A soldier always has 100 health; what rises with the level is
# what the player faces: from five levels open a rifle without damage upgrades
# needs two hits a soldier, enemy bullets hit harder from level 6 on (both in
# the game's code), and the waves grow here, by one soldier every five levels,
# so the later levels ask for the upgrades and stock that their coins buy.
def wave_size(n, per):
    """Soldiers a wave of level n sends, from the table's `per`."""
    return per + (n - 1) // 3


for _n in range(1, LEVEL_COUNT + 1):
    LEVELS[_n]["per"] = wave_size(_n, LEVELS[_n]["per"])

SOLDIER_PREFABS = ["soldier_type_1", "soldier_type_2", "paratrooper", "standing_shooter"]
WAVE_SOLDIER = "soldier_type_2"  # waves are type-2 soldiers: they give their points back on death
UNIFORMS = ["camo_woodland", "camo_desert", "camo_urban", "camo_jungle"]
SOLDIER_RIM = [1.0, 0.32, 0.12, 1.0]  # warm red-orange: no map's ground, sky or fog comes near it


def max_alive(lv):
    """Most soldiers alive at once: a wave starts at MIN_ENEMIES or fewer alive."""
    return max(len(lv["first"]), MIN_ENEMIES) + lv["per"]


def soldiers_in(lv):
    return len(lv["first"]) + lv["waves"] * lv["per"]


def wander_needed(lv):
    # Wander points held by type-1 soldiers, and by type-2 soldiers that turned
    # attacker, stay taken for the rest of the level: one per soldier, plus one.
    return soldiers_in(lv) + 1


def firing_needed(lv):
    # Firing points: one per type-1 soldier (never freed); attack points (the
    # same list) one per type-2 soldier alive at once. One more than either.
    return max(lv["first"].count(0), max_alive(lv)) + 1


# ---------------------------------------------------------------------------
# Scene-document helpers.

def r2(v):
    return [round(float(x), 2) for x in v]


def obj(name, pos=None, tag=None, components=None, children=None, rot=None, active=None, layer=None):
    """A scene object in the loader's JSON format (empty lists are left out)."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = r2(pos)
    if rot is not None:
        o["rotation"] = r2(rot)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_, **fields):
    """A component of a registered type with the given field values."""
    c = {"type": type_}
    c.update(fields)
    return c


def box_solid(size):
    """A box collider and navmesh hole of `size`, standing on its object's origin."""
    center = [0, size[1] / 2, 0]
    return [comp("BoxCollider", size=r2(size), center=r2(center)),
            comp("NavMeshObstacle", size=r2(size), center=r2(center))]


def visual(model, scale=(1, 1, 1), texture=None, pos=(0, 0, 0)):
    """A child that draws `model`, scaled apart from the colliders of its parent;
    an empty list until the renderer is part of the program."""
    if "render" not in HAVE:
        return []
    fields = {"model": model}
    if texture:
        fields["texture"] = texture
    o = obj("visual", pos, components=[comp("MeshRenderer", **fields)])
    o["scale"] = r2(scale)
    return [o]


def box_visual(size, texture):
    """The unit box model stretched over a box collider of `size`."""
    return visual("crate", size, texture)


# ---------------------------------------------------------------------------
# Soldier, body, effect and vehicle templates.

def marker(size):
    """A small camera-facing marker (the arrow over a soldier), once drawn."""
    return [comp("Billboard", size=size, colour=[1.0, 0.8, 0.1, 1])] if "render" in HAVE else []


def health_bar(root):
    # health_bar_controller draws a bar 3 units wide; the object scales it down.
    fg = obj("fg", components=[comp("Billboard", size=[3.0, 0.35], colour=[0.85, 0.1, 0.1, 1])]
             if "render" in HAVE else None)
    bar = obj("health_bar", [0, 2.2, 0], components=[
        comp("health_bar_controller", fg_object=f"/{root}/health_bar/fg")], children=[fg])
    bar["scale"] = [0.3, 0.3, 0.3]
    return bar


def soldier_components(kind, root):
    """Every component of a soldier's root; add a line here to give all soldiers one more."""
    cs = [comp("CapsuleCollider", radius=0.4, height=1.8, center=[0, 0.9, 0])]
    if kind in ("type_1", "type_2"):
        cs.append(comp("enemy_damage", blood_prefab="blood_effect", dead_rag_doll=f"dead_body_{kind}",
                       explosion_prefeb="blast_effect", barrel_explosion="barrel_blast_effect",
                       health_dis_contrl=f"/{root}/health_bar"))
        cs.append(comp("enemy_properties"))
        # No stopping distance: the movement takes a point as reached within 0.2
        # units, and an agent that stops short of that never gets there.
        cs.append(comp("NavMeshAgent", speed=3.5 if kind == "type_1" else 4.0, angular_speed=360.0,
                       acceleration=12.0, stopping_distance=0.0, radius=0.4, height=1.8))
        if "movement" in HAVE:
            gun = dict(bullet_prefab=enemy_bullet(), bullet_fire_pos=f"/{root}/muzzle")
            if kind == "type_1":
                # The movement plays the firing stands; the shots leave from this one.
                cs += [comp("enemy_movement1"), comp("firing_stand_shots", **gun)]
            else:
                cs += [comp("enemy_movement2"),
                       comp("enemy_attacking_1", animtor_obj=f"/{root}/model", **gun)]
    else:
        clips = ["idle", "walk", "run", "hit", "death", "fire", "blast_death",
                 "falling" if kind == "paratrooper" else "idle"]
        cs.append(comp("Rigidbody", mass=70.0, is_kinematic=True, use_gravity=False))
        cs.append(comp("enemy_controller", animations=clips, bullet_prefab=enemy_bullet(),
                       bullet_fire_pos=f"/{root}/muzzle", blood_prefab="blood_spray",
                       blood_ins_pos=f"/{root}/blood_point", air_strike_explosion="blast_effect",
                       arrow_ptr=f"/{root}/arrow", health_dis_contrl=f"/{root}/health_bar",
                       is_paratrooper=kind == "paratrooper",
                       parachute_obj=f"/{root}/parachute" if kind == "paratrooper" else None))
    return cs


def enemy_bullet():
    # The enemy bullet flies only once its mover is part of the program.
    return "enemy_bullet" if "vehicles" in HAVE else None


def rig_parts():
    """Part objects for the soldier's animator: every part its clips move (paths
    like "hips/torso/head"), nested as the soldier model (assets/models) nests
    them, each at its resting offset from its parent."""
    try:
        with open(os.path.join(ROOT, "assets", "models", "soldier.json"), encoding="utf-8") as f:
            parts = {p["name"]: p for p in json.load(f)["parts"]}
        with open(os.path.join(ROOT, "assets", "animation", "soldier_clips.json"), encoding="utf-8") as f:
            moved = sorted({t["part"] for c in json.load(f)["clips"] for t in c["tracks"] if t["part"]})
    except (OSError, KeyError, ValueError):
        return []
    roots = {}
    for path in moved:
        level = roots
        for name in path.split("/"):
            level = level.setdefault(name, {})

    def build(tree):
        return [obj(n, parts.get(n, {}).get("offset", [0, 0, 0]), children=build(kids) or None)
                for n, kids in sorted(tree.items())]
    return build(roots)


def model_components(kind, not_random=False):
    """The components of a soldier's model object (the one with the renderer)."""
    cs = [comp("change_textures", not_random=True, textures=UNIFORMS) if not_random
          else comp("change_textures", textures=UNIFORMS)]
    if "render" in HAVE:
        # A living soldier carries a bright rim: at the distances the levels
        # use it stays readable over every map's ground and through its haze.
        rim = dict(outline=SOLDIER_RIM, outline_height=1.8) if kind != "body" else {}
        cs.append(comp("MeshRenderer", model="soldier", texture=UNIFORMS[0], spawn_parts=True, **rim))
    if "anim" in HAVE and kind in ("type_1", "type_2"):
        cs.append(comp("Animator", controller=f"animation/soldier_{kind.replace('_', '')}.json"))
    return cs


def soldier_template(kind, name):
    children = [
        obj("model", components=model_components(kind),
            children=rig_parts() if "anim" in HAVE and "render" not in HAVE and kind in ("type_1", "type_2")
            else None),
        obj("head", [0, 1.65, 0], tag="head", components=[comp("SphereCollider", radius=0.16, is_trigger=True)]),
        health_bar(name),
        # Where the soldier's bullets leave: at its eyes' height, so a soldier
        # firing over the cover it stands behind clears it.
        obj("muzzle", [0.25, 1.6, 0.6]),
    ]
    if kind in ("paratrooper", "shooter"):
        children += [obj("blood_point", [0, 1.3, 0]),
                     obj("arrow", [0, 2.8, 0], active=False, components=marker([0.4, 0.4]) or None)]
    if kind == "paratrooper":
        children.append(obj("parachute", [0, 3.5, 0]))
    return obj(name, tag="enemy_soldier", components=soldier_components(kind, name), children=children)


def dead_body(kind):
    """A fallen soldier in its uniform; it lies a while, then sinks away."""
    name = f"dead_body_{kind}"
    return obj(name, tag="dead_soldier", components=[comp("texture_no", obj=f"/{name}/model"), effects.body_sink()],
               children=[obj("model", [0, 0.15, 0], rot=[-90, 0, 0],
                             components=model_components("body", not_random=True))])


def player_body():
    """The player's lifeless body, left at the post when a bird kills the player."""
    return obj("player_body", children=[obj("model", [0, 0.15, 0], rot=[-90, 0, 0],
                                            components=[comp("MeshRenderer", model="soldier")]
                                            if "render" in HAVE else None)])


def world_sound(clip, loop=False, near=6.0, volume=1.0):
    """A sound heard from where its object is (panned, fading with distance from
    the camera), obeying the sound switch."""
    if "game_audio" not in HAVE:
        return []
    return [comp("AudioSource", clip=clip, loop=loop, play_on_awake=True, volume=volume, spatial=True,
                 min_distance=near, max_distance=600.0),
            comp("AudioPause1", isMusic=False)]


# The bang each burst makes, heard from where it goes off.
EFFECT_SOUNDS = {"blast_effect": "explosion_1", "barrel_blast_effect": "explosion_barrel",
                 "rocket_impact_effect": "explosion_1"}


def effect(name):
    """A burst of particles where it is created, sized and raised as
    effects.EFFECTS says (with its bang for explosions); the object goes once
    the burst and its sound are over."""
    cs = []
    if name in EFFECT_SOUNDS:
        cs += world_sound(EFFECT_SOUNDS[name], near=12.0)
    if "ui" in HAVE:
        cs.append(comp("destroy_after", destroy_time=effects.EFFECT_SECONDS.get(name, effects.DEFAULT_EFFECT_SECONDS)))
    burst = effects.burst_child(name, HAVE)
    return obj(name, components=cs or None, children=[burst] if burst else None)


def vehicle_weapon(root, rockets, fire_rate):
    """The gun a vehicle tells to open fire once it is in place; `fire_rate` is
    the seconds between its bullets."""
    cs = None
    if "vehicles" in HAVE:
        fields = dict(bullet_prefab="enemy_bullet", bullet_pos=[f"/{root}/weapon/muzzle"], min_distance=0.0,
                      has_rocket=rockets, fire_rate=fire_rate)
        if rockets:
            fields["rocket_prefab"] = "enemy_rocket"
        cs = [comp("enemy_weapon_controller", **fields)]
    return obj("weapon", components=cs, children=[obj("muzzle", [0, 0, 1.0])])


def vehicle(name, size, kind, model):
    cs = [comp("BoxCollider", size=r2(size), center=r2([0, size[1] / 2, 0]))]
    weapon_at = f"/{name}/weapon"
    if kind == "car":
        cs.append(comp("NavMeshAgent", speed=8.0, radius=1.4, height=2.2, acceleration=6.0, angular_speed=90.0))
    if "vehicles" in HAVE:
        if kind == "drone":
            cs += [comp("drone_controller", weapon=weapon_at, air_strike_explosion="blast_effect"),
                   comp("drone_moving", enabled=False)]
        elif kind == "heli":
            cs += [comp("heli_controller", weapon=weapon_at, air_strike_explosion="blast_effect",
                        Destroyed_Heli_Prefab="heli_wreck")]
        else:
            cs.append(comp("humvee_controller", weapon=weapon_at, agent=f"/{name}",
                           destroyed_car="car_wreck", air_strike_explosion="blast_effect"))
    weapon = vehicle_weapon(name, rockets=kind != "drone", fire_rate={"heli": 4.0, "car": 4.5, "drone": 5.0}[kind])
    weapon["position"] = r2([0, size[1], size[2] / 2])
    # The engine's drone, heard from the vehicle as it comes and goes.
    cs += world_sound({"heli": "helicopter_loop", "car": "armoured_car_loop", "drone": "drone_loop"}[kind],
                      loop=True, near=10.0, volume=0.7)
    look = visual(model)
    if look and kind == "heli":
        # Drawn part by part, so its rotors can turn.
        look[0]["components"][0]["spawn_parts"] = True
        look[0]["children"] = effects.helicopter_parts(look[0].get("children", []))
    return obj(name, tag="Enemy", components=cs, children=[weapon] + look)


def wreck(name, size, model, falls=False):
    """A shot-down vehicle: the charred hull, burning for a while. A helicopter's
    is left where it was hit, in the air, so it falls to the ground."""
    look = visual(model, (1, 0.6, 1))
    if look:
        look[0]["components"][0]["colour"] = effects.WRECK_CHAR
    cs = [comp("BoxCollider", size=r2(size), center=r2([0, size[1] / 2, 0]))]
    if falls:
        cs.append(comp("Rigidbody", mass=2000.0, use_gravity=True, angular_drag=2.0))
    return obj(name, components=cs, children=look + effects.wreck_fire(size, HAVE))


def projectile(name, rocket):
    """An enemy bullet or rocket: it flies to the point its shooter sets and is gone there."""
    # The sphere is the size the mover sweeps along its path; it needs no body.
    cs = [comp("SphereCollider", radius=0.15 if rocket else 0.08, is_trigger=True)]
    if "vehicles" in HAVE:
        if rocket:
            # A direct hit deals the mover's damage; the impact shows the blast.
            cs += [comp("enemy_bullet_mover", is_rocket=True, damage=20.0),
                   comp("Damage", Effect="rocket_impact_effect", Damage=20)]
        else:
            cs.append(comp("enemy_bullet_mover"))
    # The shot is heard from where it was fired and rides with the round; it is
    # seen by its flash at the muzzle and its tracer.
    cs += world_sound("rocket_launch" if rocket else "enemy_fire", near=8.0, volume=0.8)
    cs += effects.tracer(name, HAVE)
    return obj(name, tag="enemy_bullet", components=cs)


def bird():
    """A bird of prey. Tagged as the soldiers are, so the player's first hit
    alarms it with them and it dives; the level is won only once it is down.
    Its solid body is what the player's shots hit, and one rifle shot fells it."""
    cs = [comp("SphereCollider", radius=0.7)]
    if "vehicles" in HAVE:
        cs += [comp("bird_movement_1", animations=["", "fly", "dive", "strike", "after_strike"]),
               comp("enemy_damage_manager", total_health=50.0)]
    cs += world_sound("bird_cry_1", near=10.0, volume=0.8)
    return obj("bird", tag="enemy_soldier", components=cs, children=visual("bird", (2, 2, 2)))


# ---------------------------------------------------------------------------
# The player's weapons (weapon numbers: 0 the rocket launcher, the alternate of
# every weapon; 1 the sniper rifle; 2 the automatic gun) and their projectiles.

def key(t, *v):
    return [t] + list(v)


def weapon_clips():
    """Idle, shoot, bolt and reload motions of the weapon models; each moves the
    weapon's "model" child."""
    def clip(name, length, wrap, positions):
        return {"name": name, "length": length, "wrap": wrap,
                "tracks": [{"part": "model", "position": positions}]}
    return {"clips": [
        clip("Idle", 2.0, "loop", [key(0, 0, 0, 0), key(1.0, 0, -0.008, 0), key(2.0, 0, 0, 0)]),
        clip("Shoot", 0.25, "once", [key(0, 0, 0, -0.07), key(0.25, 0, 0, 0)]),
        clip("Bolt", 0.7, "once", [key(0, 0, 0, 0), key(0.35, 0, -0.05, -0.04), key(0.7, 0, 0, 0)]),
        clip("Reload", 1.2, "once", [key(0, 0, 0, 0), key(0.6, 0, -0.25, 0), key(1.2, 0, 0, 0)]),
    ]}


WEAPON_CLIPS = "animation/weapon_clips.json"
CAMERA = "/Player/view/main_camera"  # the player's camera, under the kick pivot


HUD = "/ingamegui/hud"  # the interface's in-play panel (tools/ui/make_interface.py)


def weapon(name, number, model, **gun):
    root = f"{CAMERA}/{name}"
    launcher = gun.get("is_rocket_launcher", False)
    fields = dict(player_bullet="player_rocket" if launcher else "player_bullet",
                  MissileOuter=f"{root}/muzzle")
    if launcher:
        fields.update(rocket_launcher=f"{root}/model/{launcher_rocket_path()}")  # the rocket seen on the launcher
    else:
        fields.update(golden_bullet_obj="golden_bullet", golden_bullet_pos=f"{root}/muzzle")
    if "widgets" in HAVE:
        # Raising the scope narrows the view camera and shows the scope overlay.
        fields.update(NormalCamera=CAMERA, machine_zoom_panel="/zoom_panel", gun_model=f"{root}/model")
    if "widgets" in HAVE and "ui" in HAVE:
        # The weapon's part of the HUD: cross-hairs (hidden under the scope),
        # zoom slider, head-shot marker, clip display and the launcher's empty sign.
        fields.update(non_zoom_panel=f"{HUD}/crosshair", crosshair=f"{HUD}/crosshair/lines",
                      small_crosshair=f"{HUD}/crosshair/dot", zoom_slider=f"{HUD}/controls/zoom_slider",
                      head_shot_obj=f"{HUD}/head_shot", hit_marker_obj=f"{HUD}/hit_marker",
                      clip_size_panel=f"{HUD}/clip")
        if launcher:
            fields.update(out_of_rockets=f"{HUD}/out_of_rockets")
    if "game_audio" in HAVE:
        fields.update(ingame_music="/level_music")  # the first hit turns the music up
    fields.update(gun)
    sound = []
    if "game_audio" in HAVE:
        # The weapon's own speaker: fire, bolt and reload (its pitch follows slow motion).
        fire = "rocket_launch" if gun.get("is_rocket_launcher") else "auto_fire" if gun.get("SemiAuto") else "sniper_fire"
        fields.update(SoundGunFire=fire, SoundBoltStart="bolt_start", SoundBoltEnd="bolt_end",
                      SoundReloadStart="reload_start", SoundReloadEnd="reload_end")
        sound = [comp("AudioSource", pitch_follows_time_scale=True)]
    o = obj(name, [0.22, -0.22, 0.55], components=sound + [
        comp("Animation", clip_files=[WEAPON_CLIPS], clips=["Idle", "Shoot", "Bolt", "Reload"], clip="Idle"), comp("Gun", **fields)],
        children=[obj("model", children=(launcher_visual(model) if launcher else
                                         auto_gun_visual(model) if name == "auto_gun" else visual(model)) or None),
                  obj("muzzle", [0, 0.05, 0.9])])
    assert number == WEAPONS.index(name)
    return o


def auto_gun_visual(model):
    """The automatic gun drawn part by part, so that its barrel (posed as the
    model poses it) spins while it fires: the level's one `rotate`, whose speed
    the weapons drive."""
    v = visual(model)
    if not v:
        return []
    v[0]["components"][0]["spawn_parts"] = True
    barrel = obj("barrel", [0, 0.01, 0.52], rot=[90, 0, 0], components=[comp("rotate", rotate_along="y", speed=900.0)])
    v[0]["children"] = [obj("body", [0.2, -0.22, 0.7], rot=[0, -3, 0], children=[barrel])]
    return v


def launcher_visual(model):
    """The launcher drawn part by part, so that its rocket (a part of the model)
    hides after a shot and shows again when the next one is loaded. The tube and
    rocket objects are given here, posed as the model poses them, so the weapon
    can name the rocket; without a renderer a plain object stands in."""
    v = visual(model)
    if not v:
        return [obj("rocket", [0, 0.05, 0.5])]
    v[0]["components"][0]["spawn_parts"] = True
    v[0]["children"] = [obj("tube", [0.3, -0.24, 0.62], rot=[90, -4, 0],
                            children=[obj("rocket", [0, 0.57, 0])])]
    return v


def launcher_rocket_path():
    return "visual/tube/rocket" if "render" in HAVE else "rocket"


WEAPONS = ["rocket_launcher", "sniper_rifle", "auto_gun"]
# The holder's list: index = weapon number. 1 the scoped rifle, 2 the second
# (automatic) rifle, 5 the rocket launcher the shop sells, 0 the switch button's
# alternate (the launcher); 3 and 4 have no weapons of their own yet and carry the rifles.
WEAPON_SLOTS = ["rocket_launcher", "sniper_rifle", "auto_gun", "sniper_rifle", "auto_gun", "rocket_launcher"]


def player_weapons():
    return [weapon("rocket_launcher", 0, "fp_rocket_launcher", is_rocket_launcher=True, ZoomFOVLists=[1.0]),
            weapon("sniper_rifle", 1, "fp_sniper_rifle", ZoomFOVLists=[1.0, 2.0, 3.0]),
            # Ten rounds a second: a light kick per round, or the burst climbs into the sky.
            weapon("auto_gun", 2, "fp_auto_gun", SemiAuto=True, FireRate=0.1, KickPower=1.0, ZoomFOVLists=[1.0])]


# Soldiers this close to a rocket's blast take 1500 (they die); out to 15 units, 50.
ROCKET_KILL_RADIUS = 5.0


# The golden camera's fly-by. Its length is the flight's clock: the flight takes
# length / 14.5 game seconds while the game slows from half speed toward a
# tenth, and the clip plays at 2.5 times. 9 s gives 0.62 game seconds, 116
# frames or just under 2 s of real time at 60 Hz: long enough to watch the
# bullet leave the muzzle and close on the soldier, short of the 3.2 s after
# which the slow-down bottoms out and the flight would only drag. Of the clip,
# the first 2.5 * 9 / 14.5 = 1.55 s plays before the impact, so its moves lie
# there and the rest holds the camera behind the bullet.
GOLDEN_CAMERA_CLIP_SECONDS = 9.0
GOLDEN_CAMERA_CLIP = "animation/golden_camera.json"
GOLDEN_CAM_REST = ([0, 0.08, -0.42], [9, 0, 0])  # just behind and above the bullet, looking past it


def golden_camera_clip():
    rest_pos, rest_rot = GOLDEN_CAM_REST
    # Swings out to the right, across to the left, and back behind the bullet
    # by the impact, turned and rolled so the bullet stays near the middle.
    moves = [(0.0, rest_pos, rest_rot), (0.55, [0.16, 0.05, -0.36], [7, -22, 8]),
             (1.1, [-0.14, 0.1, -0.38], [13, 18, -6]), (1.5, rest_pos, rest_rot),
             (GOLDEN_CAMERA_CLIP_SECONDS, rest_pos, rest_rot)]
    return {"clips": [{"name": "cam_anim1", "length": GOLDEN_CAMERA_CLIP_SECONDS, "wrap": "once", "tracks": [
        {"part": "", "position": [key(t, *p) for t, p, _ in moves], "rotation": [key(t, *r) for t, _, r in moves]}]}]}


def golden_bullet():
    """The last soldier's bullet: its model, a glowing streak that fades in as
    it flies (the tint fade), the camera that rides behind it and draws the
    view meanwhile, the muzzle flash left at the rifle, and its speaker."""
    rest_pos, rest_rot = GOLDEN_CAM_REST
    cam_cs = [comp("Animation", clip_files=[GOLDEN_CAMERA_CLIP], clips=["cam_anim1"], clip="cam_anim1"),
              comp("goBack_to_player")]
    if "render" in HAVE:
        # Above the player's camera, so it takes over the window while it exists.
        cam_cs.insert(0, comp("Camera", field_of_view=55.0, near_clip_plane=0.02, far_clip_plane=1500.0, depth=1))
    muzzle = obj("muzzle", active=False,
                 components=[comp("ParticleEffect", effect="muzzle_flash")] if "render" in HAVE else None)
    trail = visual("golden_trail")
    if trail:
        trail[0]["name"] = "trail"
        trail[0]["components"][0].update(tint=[1.0, 0.9, 0.55, 0.0], cast_shadows=False)
    return obj("golden_bullet", components=[
        comp("golden_effect_controller", cam_object="/golden_bullet/cam"),
        comp("golden_bullet_starter", barrel_obj="/golden_bullet/barrel", muzzle="/golden_bullet/muzzle"),
        comp("golden_bullet_sounds", audio_player="/golden_bullet/speaker", bullet_fire_sound="golden_fire",
             bullet_moving_sound="golden_whoosh", bullet_hit_sound="golden_impact"),
        comp("fade_in_out", **({"render_to_fade": "/golden_bullet/trail"} if trail else {}))],
        children=visual("golden_bullet") + trail + [
        obj("cam", rest_pos, rot=rest_rot, components=cam_cs),
        obj("barrel"), muzzle,
        obj("speaker", components=[comp("AudioSource")])])


def templates():
    t = {
        "soldier_type_1": soldier_template("type_1", "soldier_type_1"),
        "soldier_type_2": soldier_template("type_2", "soldier_type_2"),
        "paratrooper": soldier_template("paratrooper", "paratrooper"),
        "standing_shooter": soldier_template("shooter", "standing_shooter"),
        "dead_body_type_1": dead_body("type_1"),
        "dead_body_type_2": dead_body("type_2"),
        "blood_effect": effect("blood_effect"),
        "blood_spray": effect("blood_spray"),
        "blast_effect": effect("blast_effect"),
        "barrel_blast_effect": effect("barrel_blast_effect"),
        "rocket_impact_effect": effect("rocket_impact_effect"),
        "explosive_barrel": obj("explosive_barrel", tag="explosion_barrel",
                                components=[comp("CapsuleCollider", radius=0.45, height=1.2, center=[0, 0.6, 0]),
                                            comp("NavMeshObstacle", size=[0.9, 1.2, 0.9], center=[0, 0.6, 0])]
                                + ([comp("on_barrel_explode", destroy_prefab="barrel_blast_effect")]
                                   if "weapon" in HAVE else []),
                                children=visual("barrel", (1.5, 1.33, 1.5))),
        "vehicle_helicopter": vehicle("vehicle_helicopter", [3.0, 3.0, 10.0], "heli", "helicopter"),
        "vehicle_armoured_car": vehicle("vehicle_armoured_car", [2.6, 2.2, 5.0], "car", "armoured_car"),
        "vehicle_drone": vehicle("vehicle_drone", [1.2, 0.5, 1.2], "drone", "drone"),
        "heli_wreck": wreck("heli_wreck", [3.0, 2.0, 10.0], "helicopter", falls=True),
        "car_wreck": wreck("car_wreck", [2.6, 1.6, 5.0], "armoured_car"),
        "enemy_bullet": projectile("enemy_bullet", False),
        "enemy_rocket": projectile("enemy_rocket", True),
        "bird": bird(),
        "player_body": player_body(),
        # The tutorial pointer: an arrow that flies from the camera to its soldier.
        "enemy_hint": obj("enemy_hint", components=[comp("hint_mover", speed=25.0)],
                          children=effects.hint_arrow(HAVE) or None),
    }
    if "weapon" in HAVE:
        t["player_bullet"] = obj("player_bullet", components=[
            comp("player_bullet_mover", explosion="bullet_impact_effect")] + effects.tracer("player_bullet", HAVE))
        t["player_rocket"] = obj("player_rocket", components=[
            comp("player_bullet_mover", is_rocket=True, explosion="blast_effect")] + effects.tracer("player_rocket", HAVE))
        t["bullet_impact_effect"] = effect("bullet_impact_effect")
        t["golden_bullet"] = golden_bullet()
        # The air-strike aircraft the consumables stock sends over the field.
        t["air_strike_jet"] = obj("air_strike_jet", components=[comp("air_strike_movement")],
                                  children=visual("drone", (5, 2, 8)))
    for n, o in t.items():
        assert o["name"] == n, n
    return t


# ---------------------------------------------------------------------------
# Maps. Coordinates are the environment's own: the player's post is near the
# origin looking along +Z, the field lies ahead of it.

MAPS = {
    # ground depth/width, field start, buildings (x, z, w, h, d), wall rows (z, count), pillars
    "valley":   dict(w=150, d=130, z0=25, buildings=[(-45, 110, 14, 10, 12), (40, 120, 16, 8, 12)],
                     rows=[(45, 4), (65, 5), (85, 4), (105, 3)], pillars=4, cover="sandbags"),
    "compound": dict(w=120, d=110, z0=20, buildings=[(-30, 70, 12, 9, 12), (30, 70, 12, 9, 12), (0, 110, 20, 12, 10)],
                     rows=[(40, 5), (58, 4), (90, 5)], pillars=6, cover="wall"),
    "harbour":  dict(w=160, d=100, z0=30, buildings=[(-55, 95, 20, 7, 10), (-20, 110, 14, 7, 10), (50, 100, 18, 9, 14)],
                     rows=[(48, 6), (68, 5), (85, 4)], pillars=5, cover="crates"),
    "desert":   dict(w=170, d=140, z0=30, buildings=[(0, 130, 18, 7, 10)],
                     rows=[(50, 3), (70, 4), (92, 4), (115, 3)], pillars=3, cover="sandbags"),
    "ridge":    dict(w=130, d=150, z0=25, buildings=[(-35, 140, 12, 12, 12), (35, 135, 12, 10, 12)],
                     rows=[(45, 3), (62, 4), (80, 4), (100, 4), (120, 3)], pillars=5, cover="rocks"),
}
COVER_TEXTURE = {"sandbags": "sandbag", "wall": "concrete", "crates": "wood_crate", "rocks": "concrete"}
GROUND_TEXTURE = {"valley": "ground_grass", "compound": "ground_dirt", "harbour": "concrete", "desert": "ground_sand",
                  "ridge": "ground_snow"}
COVER_SIZE = {"sandbags": (4.0, 1.1, 1.0), "wall": (6.0, 1.3, 0.5), "crates": (3.0, 1.4, 1.5), "rocks": (5.0, 1.2, 2.0)}
# Clearance of a pillar's firing point from the pillar's back face, units: the
# agents' radius (0.4) plus the mesh's cell rounding, with room to spare.
PILLAR_GAP = 0.95
POSTS = [(0, 0), (-20, 0), (20, 0), (-35, 5), (35, 5), (0, -5)]  # player post (x, z) by variant


class Env:
    """Builds one level's environment template."""

    def __init__(self, n, lv):
        self.n, self.lv = n, lv
        self.m = MAPS[lv["map"]]
        self.root = f"env_level_{n}"
        self.rng = random.Random(1000 + n)
        self.mirror = -1 if lv["var"] % 2 else 1
        self.solids = []  # (x, z, half_w, half_d, height, base) of everything agents walk around
        self.ground_field = map_look.Ground(lv["map"], self.m, self.mirror)

    def p(self, x, y, z):
        return [x * self.mirror, y, z]

    def h(self, x, z):
        """The ground's height at (x, z), as the engine interpolates it from the grid."""
        return self.ground_field.height(round(x, 2), round(z, 2))

    def at(self, x, z, y=0.0):
        """A point y above the ground at (x, z)."""
        return [x, self.h(x, z) + y, z]

    def path(self, *names):
        return "/" + "/".join((self.root,) + names)

    def free(self, x, z, margin=1.2):
        for sx, sz, hw, hd, *_ in self.solids:
            if abs(x - sx) < hw + margin and abs(z - sz) < hd + margin:
                return False
        m = self.m
        return abs(x) < m["w"] / 2 - 3 and m["z0"] + 3 < z < m["z0"] + m["d"] - 3

    def build(self):
        lv, m = self.lv, self.m
        children = [self.ground(), self.post()]
        children.append(obj("buildings", children=self.buildings()))
        cover, fire = self.cover_and_firing()
        children.append(obj("cover", children=cover))
        children.append(obj("dest_pos", tag="dest_pos", components=[
            comp("dest_positions", dest_pos=[self.path("dest_pos", p["name"]) for p in fire])], children=fire))
        barrels = self.barrels()  # placed before the points, which keep clear of them
        wander = self.wander_points()
        children.append(obj("dest_wand", tag="dest_wand", components=[
            comp("position_distributor", wandering_pos=[self.path("dest_wand", p["name"]) for p in wander])],
            children=wander))
        spawns = self.spawn_points()
        children.append(obj("spawn_points", children=spawns))
        children.append(obj("barrels", children=barrels))
        children += self.vehicle_points()
        if lv["birds"]:
            birds = self.container("bird_moving_container", "bird_pt", 6, (24, 34), (50, m["z0"] + m["d"]))
            children.append(birds)
            if "vehicles" in HAVE:
                children.append(obj("birds", children=[
                    {"template": "bird", "name": f"bird_{i}", "position": birds["children"][i]["position"]}
                    for i in range(lv["birds"])]))
        start = self.path("player_post", "player_start")
        lo, hi, head = self.look_limits()  # the look control reads x as the upper bound, y as the lower
        rec = comp("array_start_pos",
                   array_enemy_pos=[self.path("spawn_points", s["name"]) for s in spawns],
                   level_elements=lv["first"], player_start_pos=start, rot_x_limits=[hi, lo, head],
                   should_not_fog=not lv["fog"], speed_of_bird=[3.5 + 0.1 * lv["var"], 5.0 + 0.2 * lv["var"]],
                   speed_of_chasing=4.0 + 0.25 * lv["var"])
        children += scene_dressing(self)
        children += self.scenery()
        return obj(self.root, tag="env", components=[rec], children=children)

    def scenery(self):
        """Props around the field and the harbour's quay and piers: drawn only,
        outside the walkable field, so no path or sight line depends on them."""
        if "render" not in HAVE:
            return []
        rng = random.Random(5000 + self.n)
        m = self.m
        taken = [(sx, sz, max(hw, hd) + 3) for sx, sz, hw, hd, *_ in self.solids]
        px, pz = POSTS[self.lv["var"]]
        taken.append((px * self.mirror, pz, 8.0))
        props = []
        for k, (model, x, z, yaw, scale) in enumerate(map_look.scatter(self.ground_field, rng, taken)):
            o = obj(f"{model}_{k}", self.at(x, z, -0.05), rot=[0, yaw, 0], children=visual(model))
            o["scale"] = r2([scale] * 3)
            props.append(o)
        works = [obj(name, [x, y, z], children=box_visual((sx, sy, sz), tex))
                 for name, x, y, z, sx, sy, sz, tex in map_look.harbour_works(self.ground_field, rng)]
        out = [obj("scenery", children=props)]
        if works:
            out.append(obj("waterfront", children=works))
        return out

    def ground(self):
        """The ground's height grid: walked on over the field's rectangle, hit by
        rays and drawn everywhere (the harbour's water beside it)."""
        m, g = self.m, self.ground_field
        look = map_look.LOOK[self.lv["map"]]
        cz = m["z0"] + m["d"] / 2
        cs = [comp("Terrain", **g.component()), comp("TerrainCollider"),
              comp("NavWalkable", size=[m["w"], 0.0, m["d"]], center=[0, 0, cz], terrain=True)]
        kids = []
        if "render" in HAVE:
            water = g.water_areas()
            hidden = {"hidden_below": map_look.WATER_LEVEL - 0.2} if water else {}
            cs.append(comp("TerrainRenderer", texture=GROUND_TEXTURE[self.lv["map"]], uv_scale=0.25,
                           colour=look["colour"], steep_colour=look["steep"], **hidden))
            kids = [obj(f"water_{k}", [wx, map_look.WATER_LEVEL, wz],
                        children=visual("water_surface", (sx / 1200, 1, sz / 1000)))
                    for k, (wx, wz, sx, sz) in enumerate(water)]
        return obj("ground", [0, 0, 0], components=cs, children=kids)

    def post(self):
        px, pz = POSTS[self.lv["var"]]
        x, _, z = self.p(px, 0, pz)
        return obj("player_post", self.at(x, z), tag="building_blocker",
                   components=[comp("BoxCollider", size=[4.0, 7.5, 4.0], center=[0, 3.75, 0])],
                   children=[obj("player_start", [0, 8.0, 0])] + box_visual((4.0, 7.5, 4.0), "concrete"))

    def look_limits(self):
        # Face the middle of the field from the post; the view turns 75 degrees each way.
        px, pz = POSTS[self.lv["var"]]
        x, _, z = self.p(px, 0, pz)
        cz = self.m["z0"] + self.m["d"] / 2
        head = round(math.degrees(math.atan2(-x, cz - z)))
        return head - 75, head + 75, head

    def buildings(self):
        out = []
        for i, (bx, bz, w, h, d) in enumerate(self.m["buildings"]):
            if self.lv["var"] >= 3 and i == 0:
                bz -= 12  # later layouts pull the first building forward
            x, _, z = self.p(bx, 0, bz)
            model, spec = map_look.building_model(self.lv["map"], i)
            sx, sy, sz = spec["size"]
            solid = h * spec["solid"]  # a ruin stops bullets and sight only as high as its walls stand
            base = self.ground_field.footing(x, z, w / 2, d / 2)
            self.solids.append((x, z, w / 2, d / 2, solid, base))
            look = visual(model, (w / sx, h / sy, d / sz))
            for v in look:
                v["rotation"] = [0, 180, 0]  # the model's front (door, broken side) faces the post
            out.append(obj(f"building_{i}", [x, base, z], tag="building_blocker", components=box_solid((w, solid, d)),
                           children=look))
        return out

    def cover_and_firing(self):
        """Blocker cover along the rows and pillars; firing points behind each."""
        lv, m, rng = self.lv, self.m, self.rng
        cw, ch, cd = COVER_SIZE[m["cover"]]
        cover, fire = [], []

        def add_fire(x, z, props, kids=None):
            fire.append(obj(f"fire_{len(fire)}", self.at(x, z), components=[comp("target_properties", **props)],
                            children=kids))

        need = firing_needed(lv)
        rows = list(m["rows"])
        shift = (lv["var"] * 7) % 11 - 5
        k = 0
        while len(fire) < need + 4 or k < len(rows):
            z, count = rows[k % len(rows)]
            lap = k // len(rows)
            z = z + shift + lap * 6
            span = m["w"] - 30
            for j in range(count):
                x = -span / 2 + span * (j + 0.5) / count + rng.uniform(-4, 4) + lap * 3
                x *= self.mirror
                if not self.free(x, z, 2.5) or not self.free(x, z + cd / 2 + 1.2, 0.8):
                    continue
                base = self.ground_field.footing(x, z, cw / 2, cd / 2)
                self.solids.append((x, z, cw / 2, cd / 2, ch, base))
                cover.append(obj(f"blocker_{len(cover)}", [x, base, z], tag="blocker", components=box_solid((cw, ch, cd)),
                                 children=box_visual((cw, ch, cd), COVER_TEXTURE[m["cover"]])))
                for dx in (-cw / 4, cw / 4):
                    add_fire(x + dx, z + cd / 2 + 1.0, {"is_blocker": True})
            k += 1
            if k > 40:
                break
        # Pillars: tall cover a soldier steps out from to fire.
        pillars = m["pillars"] + lv["var"] % 3
        placed, tries = 0, 0
        while placed < pillars and tries < 200:
            tries += 1
            x = rng.uniform(-m["w"] / 2 + 15, m["w"] / 2 - 15)
            z = rng.uniform(m["z0"] + 20, m["z0"] + m["d"] - 20)
            if not self.free(x, z, 4.0):
                continue
            base = self.ground_field.footing(x, z, 0.75, 0.75)
            self.solids.append((x, z, 0.75, 0.75, 4.0, base))
            # The point is behind the pillar's edge, half in its cover: the player
            # sees a soldier's shoulders there (an attacker fires from it too) and
            # all of it at the point it steps out to. It keeps PILLAR_GAP from the
            # pillar's back face, so the navmesh (kept an agent's radius and a
            # cell or two off every obstacle) reaches it.
            spot = None
            first = 1.0 if rng.random() < 0.5 else -1.0
            for side in (first, -first):
                for off in (0.7, 0.9, 1.1, 1.3, 1.5):
                    fx, fz = x + off * side, z + 0.75 + PILLAR_GAP
                    if self.in_sight(fx, fz, 1.5) and self.in_sight(fx + 1.3 * side, fz, 0.8):
                        spot = (fx, fz, side)
                        break
                if spot:
                    break
            if not spot:
                self.solids.pop()
                continue
            cover.append(obj(f"pillar_{placed}", [x, base, z], tag="blocker", components=box_solid((1.5, 4.0, 1.5)),
                             children=box_visual((1.5, 4.0, 1.5), "concrete")))
            fx, fz, side = spot
            name = f"fire_{len(fire)}"
            add_fire(fx, fz, {"is_pillar": True, "pillar_new_destination": self.path("dest_pos", name, "step_out")},
                     [obj("step_out", [1.3 * side, self.h(fx + 1.3 * side, fz) - self.h(fx, fz), 0])])
            placed += 1
        return cover, fire

    def eye(self):
        px, pz = POSTS[self.lv["var"]]
        x, _, z = self.p(px, 0, pz)
        return (x, self.h(x, z) + 9.6, z)  # the post's top plus the camera's height

    def in_sight(self, x, z, y=1.2):
        """Whether the player sees a point at height y above the ground at (x, z)
        past every solid and over the ground itself."""
        ex, ey, ez = self.eye()
        y += self.h(x, z)
        if not self.ground_field.clear_above((ex, ey, ez), (x, y, z)):
            return False
        for sx, sz, hw, hd, h, base in self.solids:
            # Slab test of the segment eye -> point against the solid's box.
            t0, t1 = 0.0, 1.0
            for a, b, lo, hi in ((ex, x, sx - hw, sx + hw), (ey, y, base, base + h), (ez, z, sz - hd, sz + hd)):
                d = b - a
                if abs(d) < 1e-9:
                    if a < lo or a > hi:
                        break
                    continue
                ta, tb = sorted(((lo - a) / d, (hi - a) / d))
                t0, t1 = max(t0, ta), min(t1, tb)
                if t0 > t1:
                    break
            else:
                return False
        return True

    def open_point(self, zlo, zhi, margin=1.5):
        m = self.m
        for _ in range(500):
            x = self.rng.uniform(-m["w"] / 2 + 6, m["w"] / 2 - 6)
            z = self.rng.uniform(zlo, zhi)
            if self.free(x, z, margin):
                return x, z
        raise RuntimeError(f"level {self.n}: no open ground left")

    def wander_points(self):
        m, out = self.m, []
        for i in range(wander_needed(self.lv) + 3):
            x, z = self.open_point(m["z0"] + 12, m["z0"] + m["d"] - 8)
            out.append(obj(f"wander_{i}", self.at(x, z)))
        return out

    def spawn_points(self):
        m = self.m
        n = 4 + self.lv["var"] % 3
        far = m["z0"] + m["d"] - 6
        if self.n == 1:
            # Level 1's paratrooper fires on its own: it lands within reach of
            # the player's post (enemy bullets from the far edge fall short).
            far = min(far, 115)
        out = []
        for i in range(n):
            x = (-m["w"] / 2 + 10 + (m["w"] - 20) * (i + 0.5) / n) * self.mirror
            z = far - (i % 2) * 4
            # Soldiers that stay where they spawn (standing shooters, paratroopers)
            # must be in the player's sight there.
            tries = 0
            while not (self.free(x, z, 1.0) and self.in_sight(x, z)):
                x, z = self.open_point(far - 14, far)
                tries += 1
                if tries > 300:
                    raise RuntimeError(f"level {self.n}: no spawn point in sight")
            out.append(obj(f"spawn_{i}", self.at(x, z)))
        return out

    def barrels(self):
        out, m = [], self.m
        for i in range(2 + (self.n % 4)):
            x, z = self.open_point(m["z0"] + 15, m["z0"] + m["d"] - 25, 2.0)
            self.solids.append((x, z, 0.5, 0.5, 1.2, self.h(x, z)))
            out.append({"template": "explosive_barrel", "name": f"barrel_{i}", "position": r2(self.at(x, z))})
        return out

    def points(self, name, tag, pts, list_component=True):
        kids = [obj(f"{name}_{i}", p) for i, p in enumerate(pts)]
        cs = [comp("class_of_trans", trasn=[self.path(tag, k["name"]) for k in kids])] if list_component else None
        return obj(tag, tag=tag, components=cs, children=kids)

    def container(self, tag, name, count, yr, zr):
        m, kids = self.m, []
        for i in range(count):
            x = self.rng.uniform(-m["w"] / 2 + 10, m["w"] / 2 - 10)
            kids.append(obj(f"{name}_{i}", [x, self.rng.uniform(*yr), self.rng.uniform(*zr)]))
        return obj(tag, [0, 0, 0], tag=tag, children=kids)

    def vehicle_points(self):
        m, out = self.m, []
        far = m["z0"] + m["d"] - 4
        # Armoured cars drive in from the far edge to a stopping point of the same index.
        hs, he = [], []
        for i in range(3):
            x = (-m["w"] / 3 + i * m["w"] / 3) * self.mirror
            if not self.free(x, far, 2.0):
                x, far_i = self.open_point(far - 8, far, 2.0)
            else:
                far_i = far
            hs.append(self.at(x, far_i))
            # A car stops 5 to 15 units short of its point, on the way from its
            # spawn, and fires from there: the player must see all that stretch.
            sx, _, sz = hs[-1]
            for _ in range(200):
                ex, ez = self.open_point(m["z0"] + m["d"] * 0.45, m["z0"] + m["d"] * 0.7, 3.0)
                dx, dz = sx - ex, sz - ez
                ln = math.hypot(dx, dz) or 1.0
                if all(self.in_sight(ex + dx / ln * t + ox, ez + dz / ln * t, 1.2)
                       for t in (0, 5, 10, 15) for ox in (-1.0, 1.0)):
                    break
            he.append(self.at(ex, ez))
        out.append(self.points("humvee_start", "humvee_spawn_pos", hs))
        out.append(self.points("humvee_stop", "humvee_end_pos", he))
        top = m["z0"] + m["d"]
        hover = [self.p(-30 + 20 * i, 22 + 3 * (i % 2), top - 50 + 5 * i) for i in range(4)]
        heli = []
        for i in range(3):
            # Helicopters come in over the hills behind the field: high enough
            # to clear them on the way to every hovering point.
            x, _, z = self.p(-60 + 60 * i, 0, top + 80)
            y = max(45.0, self.h(x, z) + 15.0)
            while not all(self.ground_field.clear_above((x, y, z), tuple(p), 4.0) for p in hover):
                y += 5.0
            heli.append([x, y, z])
        out.append(self.points("heli_start", "heli_spawn_pos", heli))
        out.append(self.points("heli_hover", "heli_dest_pos", hover))
        out.append(self.container("heli_moving_container", "heli_pt", 5, (20, 30), (top - 70, top - 30)))
        out.append(self.points("drone_hover", "drone_dest_first_pos",
                               [self.p(-15 + 15 * i, 12 + 2 * i, m["z0"] + 30 + 6 * i) for i in range(3)]))
        out.append(self.container("drone_moving_container", "drone_pt", 5, (10, 18), (m["z0"] + 20, m["z0"] + 60)))
        return out


def scene_dressing(env):
    """Props that dress a level, placed last so that nothing above depends on them:
    a flag that waves slowly at the back of the field, and rubble by its side that
    is thrown up when the fight begins. Both are laid out in their own groups and
    leave them on their first frame, each piece a root object of its own."""
    if "scenery" not in HAVE:
        return []
    m, mirror = env.m, env.mirror

    def spot(x, z):
        for step in range(12):
            if env.free(x, z - 2 * step, 1.0):
                return x, z - 2 * step
        return x, z

    fx, fz = spot(-(m["w"] / 2 - 4) * mirror, m["z0"] + m["d"] - 4)
    flag = obj("flag", env.at(fx, fz), components=[
        comp("Animation", clip_files=["animation/interface_clips.json"], clips=["flag_wave"], clip="flag_wave"),
        comp("animation_acc_time", animation_name="flag_wave"), comp("disbale_parent")],
        children=visual("crate", (0.12, 6.0, 0.12), "concrete", (0, 3.0, 0)) + [
            obj("cloth", [0, 5.3, 0], children=visual("crate", (0.05, 1.0, 1.6), "camo_desert", (0, 0, 0.8)))])
    rx, rz = spot((m["w"] / 2 - 5) * mirror, m["z0"] + m["d"] * 0.5)
    pieces = [obj(f"piece_{i}", env.at(rx + dx, rz + dz, 0.3), components=[
        comp("BoxCollider", size=[0.6, 0.6, 0.6]), comp("Rigidbody", mass=1.0), comp("remove_parent")],
        children=box_visual((0.6, 0.6, 0.6), "concrete"))
        for i, (dx, dz) in enumerate([(0, 0), (0.8, 0.3), (-0.7, 0.5), (0.2, -0.8)])]
    rubble = obj("rubble", components=[
        comp("upperja", parts=[env.path("dressing", "rubble", p["name"]) for p in pieces])], children=pieces)
    return [obj("dressing", children=[flag, rubble])]


# ---------------------------------------------------------------------------
# The level scene "1".

def table(key):
    return [0] + [LEVELS[n][key] for n in range(1, LEVEL_COUNT + 1)]


def widget(name, anchor, pos, size, *components, children=None):
    """An interface widget in the 1280x720 reference frame (plain object without widgets)."""
    cs = [comp("UIRect", anchor=anchor, position=pos, size=size)] + list(components) if "widgets" in HAVE else None
    return obj(name, components=cs, children=children)


def start_panel():
    return widget("start_panel", "stretch", [0, 0], [0, 0], comp("Image", colour=[0.05, 0.07, 0.08, 0.75]), children=[
        widget("level_text", "centre", [0, 90], [420, 70], comp("Text", text="1", font_size=44)),
        widget("start_button", "centre", [0, -40], [280, 84], comp("Image", colour=[0.78, 0.36, 0.12, 0.95]),
               comp("Button", target="/game_starter", operation="start_the_game", label="START"),
               # The caption follows the chosen language (the tables' START).
               comp("Text", text="START", font_size=34, colour=[1.0, 1.0, 1.0, 1.0]),
               comp("Language_Changer", word_text_is="Start")),
        # The pad's Start does the same; its glyph shows once a pad is used.
        widget("pad_start", "centre", [0, -106], [96, 28],
               comp("Image", colour=[0.05, 0.06, 0.07, 0.85], corner_radius=14.0), comp("Text", font_size=18),
               comp("pad_prompt", action="start"))])


def scope_overlay():
    """The scope's lens: a square picture as large as the window allows,
    centred, and black bars out to the window's edges, so the lens is round
    at 4:3 and at 21:9 alike (the lens fit sizes them to the window)."""
    if "widgets" not in HAVE:
        return obj("zoom_panel", tag="zoom_panel")
    black = [0.0, 0.0, 0.0, 1.0]

    def bar(name, anchor):
        return obj(name, components=[comp("UIRect", anchor=anchor, position=[0, 0], size=[0, 0]),
                                     comp("Image", colour=black)])
    at = "/zoom_panel"
    fit = [comp("scope_lens", lens=f"{at}/lens", left_bar=f"{at}/left", right_bar=f"{at}/right",
                bottom_bar=f"{at}/bottom", top_bar=f"{at}/top")] if "ui" in HAVE else []
    return obj("zoom_panel", tag="zoom_panel", components=[
        comp("UIRect", anchor="stretch", position=[0, 0], size=[0, 0])] + fit, children=[
        obj("lens", components=[comp("UIRect", anchor="centre", position=[0, 0], size=[720, 720]),
                                # The picture is clear inside 0.8 of its half-size but for the
                                # cross-hair and range marks, and opaque black beyond 0.98
                                # (texture_gen.cpp's scope overlay).
                                comp("ScreenTexture", texture="scope_overlay", clear_centre=0.8,
                                     centre_lines=0.05, plain_rim=0.98)]),
        bar("left", "left"), bar("right", "right"), bar("bottom", "bottom"), bar("top", "top")])


def player_controls():
    """The look control. The on-screen fire and scope buttons and the zoom
    slider are part of the interface's HUD (tools/ui/make_interface.py), which
    hides them with itself on pause and at the results; drags on the slider do
    not turn the view."""
    if "widgets" in HAVE and "ui" in HAVE:
        slider = f"{HUD}/controls/zoom_slider"
        return comp("MouseLook", slider_obj=slider, slider_tex=slider)
    return comp("MouseLook")


def ingamegui():
    """The interface object: the level-end arbiter, with the display when it is built in."""
    if "ui" in HAVE and "widgets" in HAVE:
        # The interface part's panels and HUD; the arbiter is added to its root.
        return {"template": "ingame_gui", "name": "ingamegui", "components": [comp("GameManager")]}
    cs = [comp("GameManager")] + ([comp("InGameGUI")] if "ui" in HAVE else [])
    return obj("ingamegui", tag="ingamegui", components=cs)


def scene():
    lv_tables = dict(number_of_waves=table("waves"), max_number_of_waves=table("per"),
                     number_of_helis=table("heli"), number_of_humvees=table("hmv"), number_of_drone=table("drone"))
    objects = [
        obj("game_starter", components=[comp(
            "game_starter", prefabs_enemy_objs=SOLDIER_PREFABS,
            env_array=[None] + [f"env_level_{n}" for n in range(1, LEVEL_COUNT + 1)],
            env_array_pos=["/env_origin"] * (LEVEL_COUNT + 1),
            level_show_text="/start_panel/level_text", start_panel="/start_panel", start_objs=["/hud", None])]),
        obj("env_origin", [0, 0, 0]),
        start_panel(),
        obj("hud", children=[obj("crosshair")]),
        ingamegui(),
        obj("enemy_spawner", tag="enemy_spawner", components=[comp(
            "enemy_spawner", enemy_soldier_prefab=WAVE_SOLDIER, min_enemies=MIN_ENEMIES,
            humvee_prefab="vehicle_armoured_car", heli_prefab="vehicle_helicopter", drone_prefab="vehicle_drone",
            drone_start_pos="/enemy_spawner/drone_start_pos", max_drone_start_pos=3, **lv_tables)],
            children=[obj("drone_start_pos", components=[comp("class_of_trans", trasn=[
                f"/enemy_spawner/drone_start_pos/drone_start_{i}" for i in range(3)])],
                children=[obj(f"drone_start_{i}", [-40 + 40 * i, 20, 190]) for i in range(3)])]),
        obj("tut_manager", tag="tut_manager", components=[comp("tut_manager", enemy_hint_obj="enemy_hint")]),
        obj("store_item_controller", tag="store_item_controller", components=[comp("store_item_controller", **({"jet": "air_strike_jet"} if "weapon" in HAVE else {}))]),
    ]
    if "scenery" in HAVE:
        # Sky, light and fog presets per level (the scenery part's template).
        presets = {"template": "env_presets", "name": "env_presets"}
        if "render" in HAVE:
            presets["components"] = [comp("env_start_meta", dir_light="/sun")]
        objects.append(presets)
    if "weapon" in HAVE:
        # Where the player's rockets report their hits (blast damage around the impact).
        objects.append(obj("rocket_damage_controller", tag="rocket_damage_controller",
                           components=[comp("rocket_damage_controller", explosion="blast_effect",
                                            min_explode_distance=ROCKET_KILL_RADIUS)]))
    if "vehicles" in HAVE:
        # A diving bird's close attack: slow motion and an overlay that fades in.
        objects.append(obj("enemy_effect_controller", tag="enemy_effect_controller", components=[comp(
            "enemy_effect_controller", fade_in_object="/bird_overlay", player_obj="/Player",
            fade_inout_script="/bird_overlay")]))
        overlay = [comp("curve_fadeout_image", fade_duration=1.5)]
        cracks = None
        if "widgets" in HAVE:
            # A dark red veil closes over the view as the bird comes; cracks show when it strikes.
            overlay = [comp("UIRect", anchor="stretch", position=[0, 0], size=[0, 0]),
                       comp("Image", colour=[0.25, 0.02, 0.02, 0.0])] + overlay
            cracks = [comp("UIRect", anchor="stretch", position=[0, 0], size=[0, 0]),
                      comp("Image", colour=[0.82, 0.86, 0.9, 0.35])]
        objects.append(obj("bird_overlay", active=False, components=overlay))
        objects.append(obj("bird_cracks", active=False, components=cracks))
    # The voice-line announcer and the camera's sound effects are the audio part's templates.
    if "game_audio" in HAVE:
        objects.append({"template": "interactive_sound", "name": "interactive_sound"})
        objects.append({"template": "level_music", "name": "level_music"})
        camera = {"template": "main_camera_sounds", "name": "main_camera", "position": [0, 1.6, 0]}
    else:
        objects.append(obj("interactive_sound", components=[comp("AudioSource")]))
        camera = obj("main_camera", [0, 1.6, 0], tag="MainCamera", components=[comp("AudioListener")])
    if "render" in HAVE:
        camera.setdefault("components", []).append(comp("Camera", field_of_view=60.0, far_clip_plane=1500.0))
        if "weapon" in HAVE:  # the desktop's field-of-view offset widens this camera
            camera["components"].append(comp("desktop_view_settings"))
    if "vehicles" in HAVE:
        # Rockets landing near the player shake the view a little (a few
        # centimetres, so the aim is jostled, not thrown); it waits switched off.
        camera.setdefault("components", []).append(comp("camera_shake", magnitude=0.03))
        objects.append(obj("sun", rot=[50, 30, 0], components=[comp("Light")]))
        objects.append(obj("render_settings", components=[comp("RenderSettings", skybox="sky_day")]))
    player_cs = [comp("CapsuleCollider", radius=0.4, height=1.8, center=[0, 0.9, 0])]
    if "ui" in HAVE:
        # Reports its health to the interface, flashes the screen's edges red on
        # a hit, and shows a bird's strike: cracks over the view, the in-play
        # panel gone, the body.
        fields = {}
        if "vehicles" in HAVE:
            fields.update(scraths="/bird_cracks", ragdol_player="player_body")
        if "widgets" in HAVE:
            fields["damage_shower_texture"] = "/damage_flash"
            if "vehicles" in HAVE:
                fields["ingame_panel"] = "/ingamegui/hud"
        player_cs.append(comp("player_damage_controller", **fields))
        if "widgets" in HAVE:
            objects.append(obj("damage_flash", components=[
                # Drawn as the same fade in flat geometry (texture_gen.cpp's damage flash).
                comp("ScreenTexture", texture="damage_flash", colour=[0.85, 0.04, 0.04, 1.0],
                     radial_fade=[0.35, 1.15, 0.85])]))
    # The view rig: the look control turns the player; the pivot under it takes
    # the shot's kick and the scope's sway; the camera under the pivot takes the
    # bolt's roll and the shake, and carries the weapons.
    camera["position"] = [0, 0, 0]
    view = obj("view", [0, 1.6, 0], children=[camera])
    layer = None
    if "weapon" in HAVE:
        # The look control, the weapon holder and the fire buttons' entry points.
        # The player's layer is one the weapons' rays skip.
        cam = CAMERA
        player_cs += [player_controls(), comp("FPSController", FPSCamera=cam, FPSmain="/Player/view"),
                      comp("GunHanddle", FPScamera=cam, Guns=[f"{cam}/{w}" for w in WEAPON_SLOTS]),
                      comp("FPSInputController"), comp("desktop_controls"),
                      comp("gamepad_controls")]
        camera["children"] = player_weapons()
        layer = 8
        # The scope overlay shows only while the scope is up.
        zoom_panel = scope_overlay()
        zoom_panel["active"] = False
        # Under the interface (drawn before it), so health, kills and ammunition stay readable through the scope.
        at = next((i for i, o in enumerate(objects) if o.get("name") == "ingamegui"), len(objects))
        objects.insert(at, zoom_panel)
        objects.append(obj("golden_bullet_setter", components=[comp("golden_bullet_setter")]))
    objects.append(obj("Player", [0, 8, 0], tag="Player", components=player_cs, children=[view], layer=layer))
    return {"objects": objects}




# ---------------------------------------------------------------------------
# Console scenarios (run by tests/scenarios/run_scenario.py): level 1 won and
# lost, and level 3's soldiers fighting back. How the end reaches the interface
# depends on whether the interface is built in: its InGameGUI records it;
# without it the message is reported as unanswered.

def arrival_checks(status):
    if "ui" in HAVE:
        return ["get @InGameGUI InGameGUI is_game_ended", "expect true",
                "get @InGameGUI InGameGUI game_status", f"expect {status}"]
    return ["#want SendMessage game_is_ended has no receiver"]


def not_yet_arrived():
    if "ui" in HAVE:
        return ["get @InGameGUI InGameGUI is_game_ended", "expect false"]
    return ["#unwanted game_is_ended"]


def kills(count):
    return ["send enemy_soldier damage_is float:1000"] * count


def scenarios():
    lv = LEVELS[1]
    first, per = len(lv["first"]), lv["per"]
    assert lv["waves"] == 1 and lv["heli"] + lv["hmv"] + lv["drone"] == 0
    start = ["level 1", "static GameManager level_no", "expect 1", f"count enemy_soldier", f"expect {first}",
             "timescale", "expect 0", "call @game_starter game_starter start_the_game", "timescale", "expect 1"]
    win = ["# Level 1 won from the console: every soldier is killed by messages, and",
           "# the interface hears \"game_is_ended\" with true 0.4 s after the win.", ""] + start + [
        "", "# the first soldiers, then the one wave that follows them"] + kills(first) + [
        "step 10", "count enemy_soldier", f"expect {per}", "static GameManager waves_completed", "expect true",
        ""] + kills(per) + [
        "# the victory check runs on every sixth frame",
        "step 6", "get @GameManager GameManager is_game_end", "expect true",
        "get @GameManager GameManager is_game_status", "expect true",
        "static GameManager soldier_killed", f"expect {first + per}",
        "wait 0.3"] + not_yet_arrived() + ["echo 0.4 s after the win", "#want ^0.4 s after the win$",
                                          "wait 0.2"] + arrival_checks("true")
    lose = ["# Level 1 lost from the console: \"player_dead\" ends it, and the interface",
            "# hears \"game_is_ended\" with false 0.4 s later.", ""] + start + [
        "step 30", "send ingamegui player_dead", "get @GameManager GameManager game_end_called", "expect true",
        "get @GameManager GameManager is_game_status", "expect false",
        "wait 0.3"] + not_yet_arrived() + ["echo 0.4 s after the death", "#want ^0.4 s after the death$",
                                          "wait 0.2"] + arrival_checks("false") + [
        f"count enemy_soldier", f"expect {first}"]
    here = os.path.join(ROOT, "tests", "scenarios")
    out = {os.path.join(here, "level_1_win.txt"): "\n".join(win) + "\n",
           os.path.join(here, "level_1_lose.txt"): "\n".join(lose) + "\n"}
    if {"movement", "weapon", "vehicles", "ui"} <= HAVE:
        out[os.path.join(here, "level_1_stand_still_loses.txt")] = "\n".join(stand_still()) + "\n"
        out[os.path.join(here, "level_1_air_strike_kills.txt")] = "\n".join(air_strike()) + "\n"
    if {"movement", "weapon", "vehicles", "ui"} <= HAVE:
        out[os.path.join(here, "level_3_soldiers_fight_back.txt")] = "\n".join(fight_back()) + "\n"
    return out


def stand_still():
    """Level 1 with a player who never fires: the paratrooper opens fire once it
    has landed, and within five minutes of game time the player is dead."""
    assert 2 in LEVELS[1]["first"]
    return ["# Level 1 with a player who only stands still: the paratrooper fires on its",
            "# own after landing, and the level is lost within five minutes of game time.", "",
            "level 1", "call @game_starter game_starter start_the_game", "wait 1",
            "get @player_damage_controller player_damage_controller overall_damage", "expect 0",
            "wait 299",
            "get @player_damage_controller player_damage_controller is_player_dead", "expect true",
            "get @GameManager GameManager game_end_called", "expect true",
            "get @GameManager GameManager is_game_status", "expect false"] + arrival_checks("false")


def air_strike():
    """Level 1's air strike from the interface's button: the jet sweeps over and
    every soldier on the field falls."""
    first = len(LEVELS[1]["first"])
    return ["# Level 1: the air-strike button sends the jet, and every soldier on the field falls.", "",
            "level 1", "call @game_starter game_starter start_the_game", "wait 1",
            "count enemy_soldier", f"expect {first}",
            "get @store_item_controller store_item_controller air_strike_count", "expect 1",
            "call @InGameGUI InGameGUI air_strike_pressed", "wait 4",
            "static GameManager soldier_killed", f"expect {first}",
            "get @store_item_controller store_item_controller air_strike_count", "expect 0"]


def fight_back():
    """Level 3 played from the console: its soldiers patrol, one hit alarms them,
    and they run to their firing and attack positions and shoot the player.
    Every check is a printed line, so no warning or error may come between."""
    lv = LEVELS[3]
    assert lv["first"][:3] == [0, 0, 1] and 3 in lv["first"]
    quiet = "#unwanted ^(warning|error|!)"

    def positive(target, component, field):
        # The next result printed after this `get` is a positive number.
        line = f"get {target} {component} {field}"
        return [line, quiet, f"#want ^> {re.escape(line)}$", "#unwanted ^> ", "#want ^= [1-9][0-9.]*$"]

    start = ["level 3", "count enemy_soldier", f"expect {len(lv['first'])}",
             "call @game_starter game_starter start_the_game"]
    # A type-2 soldier walks slowly to a wander point (20 s or so), stands there
    # a few seconds and walks on; polled every second.
    patrol = ["", "# patrol: the type-2 soldier walks, stands at its wander point, walks on", "step 2",
              "get @enemy_movement2 enemy_movement2 is_normal_moving", "expect true"]
    patrol += ["wait 1", "get @enemy_movement2 enemy_movement2 is_normal_moving"] * 40
    patrol += ["echo patrol seen", quiet, "#want ^= false$", quiet, "#want ^= true$", quiet, "#want ^patrol seen$",
               "get @player_damage_controller player_damage_controller flag_alarmed", "expect false",
               "get @player_damage_controller player_damage_controller overall_damage", "expect 0"]
    # The player's first hit on a soldier (here the standing shooter) alarms the rest.
    alarm = ["", "# one shot: the standing shooter falls, the others are alarmed",
             "aim @enemy_controller", "step 2", "fire", "step 30",
             "static GameManager soldier_killed", "expect 1",
             "get @player_damage_controller player_damage_controller flag_alarmed", "expect true",
             "get @enemy_movement1 enemy_movement1 firing_mode_activated", "expect true"]
    # Type-1 soldiers fire from their firing stands, type-2 ones from attack
    # positions; each bullet counted was fired there, and some hit the player.
    fight = ["", "# they reach their firing and attack positions and shoot back", "wait 40", "echo fight over",
             quiet, "#want ^fight over$"]
    fight += positive("@firing_stand_shots", "firing_stand_shots", "bullet_count")
    fight += positive("@enemy_attacking_1", "enemy_attacking_1", "bullet_count")
    fight += positive("@player_damage_controller", "player_damage_controller", "overall_damage")
    fight += ["get @player_damage_controller player_damage_controller is_player_dead", "expect false"]
    head = ["# Level 3 from the console: the soldiers patrol, one hit alarms them, they run",
            "# to their firing and attack positions and shoot, and the player's health falls.", ""]
    return head + start + patrol + alarm + fight


def render(doc):
    return json.dumps(doc, indent=1) + "\n"


def outputs():
    files = {os.path.join(TEMPLATES, n + ".json"): o for n, o in templates().items()}
    for n in range(1, LEVEL_COUNT + 1):
        files[os.path.join(TEMPLATES, f"env_level_{n}.json")] = Env(n, LEVELS[n]).build()
    files[os.path.join(SCENES, "1.json")] = scene()
    if "weapon" in HAVE:
        files[os.path.join(ROOT, "assets", WEAPON_CLIPS)] = weapon_clips()
        files[os.path.join(ROOT, "assets", GOLDEN_CAMERA_CLIP)] = golden_camera_clip()
    out = {path: render(doc) for path, doc in files.items()}
    out.update(scenarios())
    return out


def main(argv):
    global HAVE
    check = "--check" in argv
    try:
        HAVE = registered_groups(longshot_path(argv))
    except NoProgram as e:
        print(f"make_levels: {e}", file=sys.stderr)
        return 2
    stale = []
    for path, text in outputs().items():
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, ROOT))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if stale:
        print("out of date (run tools/levels/make_levels.py): " + ", ".join(stale))
        return 1
    if not check:
        # The levels' navmeshes are baked from what was just written (assets/nav);
        # ctest's level loads fail on a bake that no longer matches.
        done = subprocess.run([longshot_path(argv), "--bake-nav", "--data-dir", os.path.join(ROOT, "build", "bake-data")],
                              capture_output=True, text=True)
        if done.returncode != 0:
            print("make_levels: baking the navmeshes failed:\n" + done.stderr, file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
