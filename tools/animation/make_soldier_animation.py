#!/usr/bin/env python3
"""Writes the soldier animation: assets/animation/soldier_clips.json (every clip) and
the animator controllers soldier_type1.json and soldier_type2.json.

Poses are written here as changes on the soldier model's rest pose (Euler degrees,
Z then X then Y; a hips drop in metres), which is how one thinks about them; the
files get the parts' nested paths and outright local values, which is what the
animator writes to the part objects the renderer makes. Run it after changing a
pose or a transition:  python3 tools/animation/make_soldier_animation.py
"""
import json, math, os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "animation")
os.makedirs(OUT, exist_ok=True)

def r(*keys):  # rotation keys [t, x, y, z]
    return [list(map(lambda v: round(v, 3), k)) for k in keys]

def track(part, rot=None, pos=None):
    t = {"part": part}
    if rot: t["rotation"] = r(*rot)
    if pos: t["position"] = r(*pos)
    return t

def clip(name, length, wrap, tracks):
    return {"name": name, "length": length, "wrap": wrap, "tracks": tracks}

def static(t, parts):
    """One pose held over [0, t]: parts = {part: (rot xyz, pos xyz or None)}"""
    out = []
    for p, (rot, pos) in parts.items():
        out.append(track(p, [(0, *rot), (t, *rot)], [(0, *pos), (t, *pos)] if pos else None))
    return out

# ---- Poses (rotations relative to the model's rest pose, Euler degrees; hips
# position relative to its rest offset, metres) ----
AIM = {  # rifle raised level at the shoulder, the left hand under it
    "upper_arm_r": (-45, 0, 0), "lower_arm_r": (40, 0, 0),
    "upper_arm_l": (-50, 30, 20), "lower_arm_l": (40, 0, 0),
    "head": (6, 0, 0), "torso": (4, 0, 0),
}
CROUCH = {  # kneeling on the right knee behind cover
    "hips": ((0, 0, 0), (0, -0.45, 0)),
    "upper_leg_l": ((-95, 0, 0), None), "lower_leg_l": ((95, 0, 0), None),
    "upper_leg_r": ((-10, 0, 0), None), "lower_leg_r": ((100, 0, 0), None),
    "torso": ((18, 0, 0), None), "head": ((-12, 0, 0), None),
}
STAND = {p: ((0, 0, 0), (0, 0, 0) if p == "hips" else None) for p in CROUCH}

def pose_keys(times_poses):
    """[(t, pose dict part->(rot,pos))] -> tracks; parts missing in a pose are rest."""
    parts = []
    for _, pose in times_poses:
        for p in pose:
            if p not in parts: parts.append(p)
    out = []
    for p in parts:
        rot = []; pos = []; has_pos = False
        for t, pose in times_poses:
            rr, pp = pose.get(p, ((0, 0, 0), None))
            rot.append((t, *rr))
            if pp is not None: has_pos = True
            pos.append((t, *(pp if pp is not None else (0, 0, 0))))
        out.append(track(p, rot, pos if has_pos else None))
    return out

def merge(*poses):
    out = {}
    for pose in poses:
        for k, v in pose.items():
            out[k] = v
    return out

def arms(pose):  # AIM-like dict of rotations -> pose entries
    return {k: (v, None) for k, v in pose.items()}

def gait(name, period, swing, knee, lean, bob, arm_swing, head=0.0, wrap="loop"):
    h = period / 2; q = period / 4
    return clip(name, period, wrap, [
        track("upper_leg_l", [(0, -swing, 0, 0), (h, swing, 0, 0), (period, -swing, 0, 0)]),
        track("upper_leg_r", [(0, swing, 0, 0), (h, -swing, 0, 0), (period, swing, 0, 0)]),
        track("lower_leg_l", [(0, 8, 0, 0), (q, knee * 0.3, 0, 0), (h, 10, 0, 0), (3 * q, knee, 0, 0), (period, 8, 0, 0)]),
        track("lower_leg_r", [(0, 10, 0, 0), (q, knee, 0, 0), (h, 8, 0, 0), (3 * q, knee * 0.3, 0, 0), (period, 10, 0, 0)]),
        track("hips", [(0, 0, 4, 0), (h, 0, -4, 0), (period, 0, 4, 0)],
              [(0, 0, 0, 0), (q, 0, bob, 0), (h, 0, 0, 0), (3 * q, 0, bob, 0), (period, 0, 0, 0)]),
        track("torso", [(0, lean, -5, 0), (h, lean, 5, 0), (period, lean, -5, 0)]),
        track("head", [(0, head - lean * 0.5, 3, 0), (h, head - lean * 0.5, -3, 0), (period, head - lean * 0.5, 3, 0)]),
        track("upper_arm_l", [(0, arm_swing, 0, 0), (h, -arm_swing, 0, 0), (period, arm_swing, 0, 0)]),
        track("upper_arm_r", [(0, -arm_swing * 0.5, 0, 0), (h, arm_swing * 0.5, 0, 0), (period, -arm_swing * 0.5, 0, 0)]),
    ])

clips = []
# Locomotion
clips.append(gait("walk", 1.1, 22, 40, 3, 0.025, 4))
clips.append(gait("walk_slow", 1.4, 16, 30, 1, 0.015, 3, head=4))
clips.append(gait("run", 0.62, 42, 85, 14, 0.05, 10))
clips.append(gait("scared_run", 0.56, 45, 90, 24, 0.06, 12, head=10))
clips.append(gait("fire_run", 0.5, 48, 95, 18, 0.06, 8))
# Standing idles
clips.append(clip("stand_idle", 2.4, "loop", [
    track("torso", [(0, 0, 0, 0), (1.2, -2, 2, 0), (2.4, 0, 0, 0)]),
    track("head", [(0, 0, 0, 0), (1.2, 2, -4, 0), (2.4, 0, 0, 0)]),
    track("hips", None, [(0, 0, 0, 0), (1.2, 0, -0.01, 0), (2.4, 0, 0, 0)]),
]))
clips.append(clip("ready_stand", 1.6, "loop", pose_keys([
    (0, merge(arms(AIM), {"upper_leg_l": ((-12, 0, 0), None), "lower_leg_l": ((18, 0, 0), None),
                          "upper_leg_r": ((-8, 0, 0), None), "lower_leg_r": ((14, 0, 0), None),
                          "hips": ((0, 10, 0), (0, -0.05, 0))})),
    (0.8, merge(arms(AIM), {"upper_leg_l": ((-12, 0, 0), None), "lower_leg_l": ((18, 0, 0), None),
                            "upper_leg_r": ((-8, 0, 0), None), "lower_leg_r": ((14, 0, 0), None),
                            "hips": ((0, -10, 0), (0, -0.06, 0))})),
    (1.6, merge(arms(AIM), {"upper_leg_l": ((-12, 0, 0), None), "lower_leg_l": ((18, 0, 0), None),
                            "upper_leg_r": ((-8, 0, 0), None), "lower_leg_r": ((14, 0, 0), None),
                            "hips": ((0, 10, 0), (0, -0.05, 0))})),
])))
# Type-1 looks: turning the head and body to scan the area; looking up and about
clips.append(clip("look_here_there", 3.2, "once", [
    track("head", [(0, 0, 0, 0), (0.6, 0, 55, 0), (1.3, 0, 55, 0), (2.0, 0, -55, 0), (2.7, 0, -55, 0), (3.2, 0, 0, 0)]),
    track("torso", [(0, 0, 0, 0), (0.6, 0, 20, 0), (1.3, 0, 20, 0), (2.0, 0, -20, 0), (2.7, 0, -20, 0), (3.2, 0, 0, 0)]),
    track("upper_arm_r", [(0, 0, 0, 0), (0.6, -15, 0, 0), (2.7, -15, 0, 0), (3.2, 0, 0, 0)]),
]))
clips.append(clip("idle_look", 3.6, "once", [
    track("head", [(0, 0, 0, 0), (0.7, -20, 30, 0), (1.6, -20, 30, 0), (2.3, 10, -25, 0), (3.0, 10, -25, 0), (3.6, 0, 0, 0)]),
    track("torso", [(0, 0, 0, 0), (0.7, -6, 8, 0), (3.0, 4, -6, 0), (3.6, 0, 0, 0)]),
    track("upper_arm_r", [(0, 0, 0, 0), (0.7, 25, 0, 0), (3.0, 25, 0, 0), (3.6, 0, 0, 0)]),
    track("upper_arm_l", [(0, 0, 0, 0), (0.7, 35, 0, 10), (1.6, -95, 0, 10), (2.3, -95, 0, 10), (3.0, 35, 0, 10), (3.6, 0, 0, 0)]),
    track("lower_arm_l", [(0, 0, 0, 0), (1.6, -60, 0, 0), (2.3, -60, 0, 0), (3.6, 0, 0, 0)]),
]))
# Cover: crouching behind a blocker, and the firing stand (rise, aim, one shot, back
# down; firing_stand_shots releases the bullet at the recoil, 0.35 into the stand)
CR = CROUCH
AIM_STAND = merge(STAND, arms(AIM))
AIM_KICK = merge(STAND, arms(AIM), {k: ((AIM[k][0] - 5, AIM[k][1], AIM[k][2]), None) for k in ("upper_arm_r", "upper_arm_l")},
                 {"torso": ((-3, 0, 0), None), "head": ((3, 0, 0), None)})
CR_BREATHE = merge(CR, {"torso": ((22, 0, 0), None)})
clips.append(clip("crouch_idle", 1.2, "loop", pose_keys([(0, CR), (0.6, CR_BREATHE), (1.2, CR)])))
clips.append(clip("firing_stand", 1.7, "once", pose_keys([
    (0.0, CR), (0.4, AIM_STAND), (0.55, AIM_STAND), (0.62, AIM_KICK), (0.8, AIM_STAND), (1.25, AIM_STAND),
    (1.7, CR)])))
clips.append(clip("pillar_idle", 1.8, "loop", pose_keys([
    (0, merge(STAND, {"torso": ((0, -25, 0), None), "head": ((0, 30, 0), None), "upper_arm_r": ((-50, 0, 0), None),
                      "lower_arm_r": ((-30, 0, 0), None), "hips": ((0, -10, 0), (0, -0.04, 0))})),
    (0.9, merge(STAND, {"torso": ((2, -25, 0), None), "head": ((0, 40, 0), None), "upper_arm_r": ((-50, 0, 0), None),
                        "lower_arm_r": ((-30, 0, 0), None), "hips": ((0, -10, 0), (0, -0.05, 0))})),
    (1.8, merge(STAND, {"torso": ((0, -25, 0), None), "head": ((0, 30, 0), None), "upper_arm_r": ((-50, 0, 0), None),
                        "lower_arm_r": ((-30, 0, 0), None), "hips": ((0, -10, 0), (0, -0.04, 0))})),
])))
clips.append(clip("pillar_stand", 1.0, "loop", pose_keys([(0, AIM_STAND), (1.0, AIM_STAND)])))
# Hit reactions
clips.append(clip("hit_react", 0.8, "once", [
    track("torso", [(0, 0, 0, 0), (0.12, -28, 10, 0), (0.45, -10, 4, 0), (0.8, 0, 0, 0)]),
    track("head", [(0, 0, 0, 0), (0.12, -25, 0, 8), (0.5, -5, 0, 0), (0.8, 0, 0, 0)]),
    track("upper_arm_l", [(0, 0, 0, 0), (0.12, 40, 0, -30), (0.5, 10, 0, 0), (0.8, 0, 0, 0)]),
    track("upper_arm_r", [(0, 0, 0, 0), (0.12, 30, 0, 20), (0.5, 5, 0, 0), (0.8, 0, 0, 0)]),
    track("hips", [(0, 0, 0, 0), (0.12, 0, 10, 0), (0.8, 0, 0, 0)], [(0, 0, 0, 0), (0.15, 0, -0.06, -0.12), (0.8, 0, 0, 0)]),
    track("upper_leg_l", [(0, 0, 0, 0), (0.15, -25, 0, 0), (0.8, 0, 0, 0)]),
    track("lower_leg_l", [(0, 0, 0, 0), (0.15, 35, 0, 0), (0.8, 0, 0, 0)]),
]))
clips.append(clip("hit_react_2", 0.9, "once", [
    track("torso", [(0, 0, 0, 0), (0.15, 25, -35, 0), (0.5, 12, -15, 0), (0.9, 0, 0, 0)]),
    track("head", [(0, 0, 0, 0), (0.15, 20, -15, 0), (0.9, 0, 0, 0)]),
    track("hips", [(0, 0, 0, 0), (0.15, 0, -15, 0), (0.9, 0, 0, 0)], [(0, 0, 0, 0), (0.2, 0, -0.12, 0), (0.9, 0, 0, 0)]),
    track("upper_leg_r", [(0, 0, 0, 0), (0.2, -30, 0, 0), (0.9, 0, 0, 0)]),
    track("lower_leg_r", [(0, 0, 0, 0), (0.2, 45, 0, 0), (0.9, 0, 0, 0)]),
    track("upper_arm_l", [(0, 0, 0, 0), (0.15, 50, 0, 10), (0.9, 0, 0, 0)]),
]))
clips.append(clip("flinch", 0.3, "once", [
    track("torso", [(0, 0, 0, 0), (0.08, -14, 6, 0), (0.3, 0, 0, 0)]),
    track("head", [(0, 0, 0, 0), (0.08, -15, 0, 6), (0.3, 0, 0, 0)]),
]))
# The alarm reaction: a startled jump, a look toward the noise, the rifle brought up
READY_LEGS = {"upper_leg_l": ((-12, 0, 0), None), "lower_leg_l": ((18, 0, 0), None),
              "upper_leg_r": ((-8, 0, 0), None), "lower_leg_r": ((14, 0, 0), None)}
clips.append(clip("alarm_reaction", 1.8, "once", pose_keys([
    (0.0, merge(STAND, {"head": ((0, 0, 0), None), "upper_arm_r": ((0, 0, 0), None), "upper_arm_l": ((0, 0, 0), None),
                        "lower_arm_r": ((0, 0, 0), None), "lower_arm_l": ((0, 0, 0), None)})),
    (0.15, merge(STAND, {"hips": ((0, 0, 0), (0, 0.06, 0)), "torso": ((-12, 0, 0), None), "head": ((-15, 0, 0), None),
                         "upper_arm_r": ((20, 0, 15), None), "upper_arm_l": ((20, 0, -15), None),
                         "lower_arm_r": ((0, 0, 0), None), "lower_arm_l": ((0, 0, 0), None)})),
    (0.5, merge(STAND, READY_LEGS, {"hips": ((0, 25, 0), (0, -0.2, 0)), "torso": ((20, 20, 0), None),
                                    "head": ((0, 40, 0), None), "upper_arm_r": ((0, 0, 0), None),
                                    "upper_arm_l": ((0, 0, 0), None), "lower_arm_r": ((0, 0, 0), None),
                                    "lower_arm_l": ((0, 0, 0), None)})),
    (1.1, merge(STAND, READY_LEGS, {"hips": ((0, -20, 0), (0, -0.15, 0)), "torso": ((12, -15, 0), None),
                                    "head": ((0, -35, 0), None), **{k: (v, None) for k, v in AIM.items() if k.endswith("arm_r") or k.endswith("arm_l")}})),
    (1.8, merge(STAND, READY_LEGS, {"hips": ((0, 0, 0), (0, -0.05, 0)), "torso": ((4, 0, 0), None),
                                    "head": ((6, 0, 0), None), **{k: (v, None) for k, v in AIM.items() if k.endswith("arm_r") or k.endswith("arm_l")}})),
])))
clips.append(clip("react_point", 1.8, "once", [
    track("upper_arm_l", [(0, 0, 0, 0), (0.4, -75, -20, 10), (0.7, -60, -20, 25), (1.0, -75, -20, 10), (1.3, -60, -20, 25), (1.8, 0, 0, 0)]),
    track("lower_arm_l", [(0, 0, 0, 0), (0.4, 25, 0, 0), (1.3, 25, 0, 0), (1.8, 0, 0, 0)]),
    track("head", [(0, 0, 0, 0), (0.4, -5, -40, 0), (1.3, -5, -40, 0), (1.8, 0, 0, 0)]),
]))
# Type-2 idle variants (upper body, on the second layer) and the stance under them
clips.append(clip("idle_stand", 4.0, "once", [
    track("hips", [(0, 0, 0, 0), (1.5, 0, 6, 3), (3.0, 0, -4, -2), (4.0, 0, 0, 0)], [(0, 0, 0, 0), (1.5, 0.03, -0.01, 0), (3.0, -0.02, -0.01, 0), (4.0, 0, 0, 0)]),
    track("upper_leg_l", [(0, 0, 0, 0), (1.5, -4, 0, 0), (3.0, 3, 0, 0), (4.0, 0, 0, 0)]),
    track("lower_leg_l", [(0, 0, 0, 0), (1.5, 8, 0, 0), (3.0, 0, 0, 0), (4.0, 0, 0, 0)]),
    track("torso", [(0, 0, 0, 0), (2.0, -2, 0, -2), (4.0, 0, 0, 0)]),
]))
clips.append(clip("idle_look_around", 4.0, "loop", [
    track("head", [(0, 0, 0, 0), (0.8, 0, 45, 0), (1.8, 0, 45, 0), (2.6, -8, -40, 0), (3.4, -8, -40, 0), (4.0, 0, 0, 0)]),
]))
clips.append(clip("idle_check_rifle", 4.0, "loop", [
    track("head", [(0, 0, 0, 0), (0.8, 30, 10, 0), (3.2, 30, 10, 0), (4.0, 0, 0, 0)]),
    track("upper_arm_r", [(0, 0, 0, 0), (0.8, 15, 0, 0), (3.2, 15, 0, 0), (4.0, 0, 0, 0)]),
    track("lower_arm_r", [(0, 0, 0, 0), (0.8, -25, 20, 0), (2.0, -25, -10, 0), (3.2, -25, 20, 0), (4.0, 0, 0, 0)]),
    track("upper_arm_l", [(0, 0, 0, 0), (0.8, 10, 0, 0), (3.2, 10, 0, 0), (4.0, 0, 0, 0)]),
]))
clips.append(clip("idle_stretch", 4.0, "loop", [
    track("upper_arm_l", [(0, 0, 0, 0), (1.0, -115, 0, 15), (2.4, -115, 0, 15), (3.4, 0, 0, 0), (4.0, 0, 0, 0)]),
    track("lower_arm_l", [(0, 0, 0, 0), (1.0, 30, 0, 0), (2.4, 30, 0, 0), (3.4, 0, 0, 0), (4.0, 0, 0, 0)]),
    track("head", [(0, 0, 0, 0), (1.0, -25, 0, 0), (2.4, -25, 0, 10), (3.4, 0, 0, 0), (4.0, 0, 0, 0)]),
    track("torso", [(0, 0, 0, 0), (1.0, -8, 0, 0), (2.4, -8, 0, 0), (3.4, 0, 0, 0), (4.0, 0, 0, 0)]),
]))
# Type-2 cover fight: pop up from the crouch, one shot, aim held, duck back down
clips.append(clip("popup", 0.6, "once", pose_keys([(0, CR), (0.6, AIM_STAND)])))
clips.append(clip("fire_shot", 0.7, "once", pose_keys([(0, AIM_STAND), (0.08, AIM_KICK), (0.3, AIM_STAND), (0.7, AIM_STAND)])))
clips.append(clip("aim_hold", 0.3, "loop", pose_keys([(0, AIM_STAND), (0.3, AIM_STAND)])))
clips.append(clip("duck", 1.2, "once", pose_keys([(0, AIM_STAND), (0.45, CR), (1.2, CR_BREATHE)])))

# ---- From changes on the rest pose to the values the animator writes ----
# The soldier's renderer makes one child object per model part, nested as the
# parts are, at the part's rest offset and rotation; the animator sets those
# children's local position and rotation outright. So every track names the
# part's path ("hips/torso/upper_arm_l") and carries rest x change.
MODEL = json.load(open(os.path.join(ROOT, "assets", "models", "soldier.json")))
PARTS = {p["name"]: p for p in MODEL["parts"]}

def path_of(name):
    out = []
    p = PARTS[name]
    while p:
        out.append(p["name"])
        p = PARTS.get(p.get("parent"))
    return "/".join(reversed(out))

def q_axis(axis, deg):
    a = math.radians(deg) / 2
    return (math.cos(a),) + tuple(math.sin(a) * x for x in axis)

def qmul(a, b):
    w1, x1, y1, z1 = a; w2, x2, y2, z2 = b
    return (w1*w2 - x1*x2 - y1*y2 - z1*z2, w1*x2 + x1*w2 + y1*z2 - z1*y2,
            w1*y2 - x1*z2 + y1*w2 + z1*x2, w1*z2 + x1*y2 - y1*x2 + z1*w2)

def euler_q(d):  # Z, then X, then Y: q = qY * qX * qZ
    x, y, z = d
    return qmul(qmul(q_axis((0, 1, 0), y), q_axis((1, 0, 0), x)), q_axis((0, 0, 1), z))

def absolute(track):
    part = PARTS[track["part"]]
    out = {"part": path_of(track["part"])}
    rest = euler_q(part.get("rotation", [0, 0, 0]))
    if "rotation" in track:
        keys, prev = [], None
        for t, x, y, z in track["rotation"]:
            q = qmul(rest, euler_q((x, y, z)))
            if prev and sum(a * b for a, b in zip(q, prev)) < 0:
                q = tuple(-c for c in q)  # keep neighbours on the same side
            prev = q
            keys.append([t, round(q[1], 5), round(q[2], 5), round(q[3], 5), round(q[0], 5)])
        out["quaternion"] = keys
    if "position" in track:
        off = part.get("offset", [0, 0, 0])
        out["position"] = [[t, round(x + off[0], 4), round(y + off[1], 4), round(z + off[2], 4)]
                           for t, x, y, z in track["position"]]
    return out

for c in clips:
    c["tracks"] = [absolute(t) for t in c["tracks"]]

json.dump({"clips": clips}, open(f"{OUT}/soldier_clips.json", "w"), indent=1)

# ---- Controllers ----
def B(name): return {"name": name, "type": "bool", "default": False}
def F(name, d=0.0): return {"name": name, "type": "float", "default": d}
def T(to, cond=None, exit_time=None, duration=0.2):
    t = {"to": to, "duration": duration}
    if cond: t["conditions"] = cond
    if exit_time is not None: t["exit_time"] = exit_time
    return t
def S(name, clip, trans, tag=None, speed=None):
    s = {"name": name, "clip": clip, "transitions": trans}
    if tag: s["tag"] = tag
    if speed: s["speed"] = speed
    return s
yes = lambda p: [p, "==", True]
no = lambda p: [p, "==", False]

arrived1 = [no("after_fire_simple_run"), no("scared_run")]
type1 = {
    "parameters": [B(p) for p in ["idle_look", "look_here_there", "scared_run", "crouch", "one_frame",
                                  "after_fire_simple_run", "idle_pillar", "after_pillar_run", "start_fire_for_pillar"]],
    "clips": ["soldier_clips.json"],
    "layers": [{"name": "base", "default_state": "walk", "states": [
        S("walk", "walk", [T("scared_run", [yes("scared_run")]),
                           T("look_here_there", [yes("look_here_there")], duration=0.25),
                           T("idle_look", [yes("idle_look")], duration=0.25)]),
        S("look_here_there", "look_here_there", [T("scared_run", [yes("scared_run")]),
                                                 T("patrol_stand", exit_time=1.0, duration=0.25)],
          tag="look_here_there_tag"),
        S("idle_look", "idle_look", [T("scared_run", [yes("scared_run")]),
                                     T("patrol_stand", exit_time=1.0, duration=0.25)], tag="idle_look_tag"),
        S("patrol_stand", "stand_idle", [T("scared_run", [yes("scared_run")]),
                                         T("walk", [no("look_here_there"), no("idle_look")], duration=0.25)]),
        S("scared_run", "scared_run", [T("crouch_idle", [yes("crouch")] + arrived1, duration=0.25),
                                       T("pillar_idle", [yes("idle_pillar")] + arrived1, duration=0.25),
                                       T("fire_run", [yes("after_fire_simple_run")])]),
        # Leaving cover: the next firing position's run can start while an
        # arrival check has just asked for cover again.
        S("crouch_idle", "crouch_idle", [T("fire_run", [yes("after_fire_simple_run")], duration=0.25),
                                         T("scared_run", [yes("scared_run"), no("crouch")], duration=0.25),
                                         T("firing_stand", [yes("crouch"), yes("one_frame")], exit_time=1.0, duration=0.2)]),
        S("firing_stand", "firing_stand", [T("crouch_idle", [yes("crouch")], exit_time=1.0, duration=0.2),
                                           T("pillar_stand", [no("crouch")], exit_time=1.0, duration=0.2)],
          tag="firing_stand_tag"),
        # A side point within reach is fired from at once, before the run shows.
        S("pillar_idle", "pillar_idle", [T("pillar_run", [yes("after_pillar_run")]),
                                         T("firing_stand", [yes("start_fire_for_pillar"), yes("one_frame")], duration=0.2),
                                         T("scared_run", [yes("scared_run"), no("idle_pillar")]),
                                         T("fire_run", [yes("after_fire_simple_run")])], tag="idle_for_pillar"),
        S("pillar_run", "run", [T("firing_stand", [yes("start_fire_for_pillar"), yes("one_frame")], duration=0.2)]),
        S("pillar_stand", "pillar_stand", [T("fire_run", [yes("after_fire_simple_run")]),
                                           T("scared_run", [yes("scared_run")]),
                                           T("firing_stand", [yes("start_fire_for_pillar"), yes("one_frame"), no("after_fire_simple_run")],
                                             exit_time=2.0, duration=0.2)]),
        S("fire_run", "fire_run", [T("crouch_idle", [yes("crouch")] + arrived1, duration=0.25),
                                   T("pillar_idle", [yes("idle_pillar")] + arrived1, duration=0.25)]),
        S("hit_reaction", "hit_react", [T("walk", [no("scared_run"), no("after_fire_simple_run")], exit_time=1.0),
                                        T("scared_run", [yes("scared_run")], exit_time=1.0)], tag="hit_tag"),
    ]}]}
json.dump(type1, open(f"{OUT}/soldier_type1.json", "w"), indent=1)

idle_ok = [["mover_speed", "<", 0.15], no("being_hit"), no("being_react"), no("running")]
type2 = {
    "parameters": [F("mover_speed", 0.1), F("rand_idle"), F("rand_reaction"), F("rand_running")] +
                  [B(p) for p in ["being_hit", "being_react", "running", "hide", "attack", "shoot"]],
    "clips": ["soldier_clips.json"],
    "layers": [
        {"name": "base", "default_state": "stand", "states": [
            S("stand", "stand_idle", [T("hit_state_2", [yes("being_hit")], duration=0.1),
                                      T("first_reaction_state", [yes("being_react")], duration=0.15),
                                      T("run", [yes("running")]),
                                      T("walk", [["mover_speed", ">", 0.15]], duration=0.3)]),
            S("walk", "walk_slow", [T("hit_state", [yes("being_hit")], duration=0.1),
                                    T("first_reaction_state", [yes("being_react")], duration=0.15),
                                    T("run", [yes("running")]),
                                    T("idle_state", [["mover_speed", "<", 0.15]], duration=0.3)]),
            S("idle_state", "idle_stand", [T("hit_state_2", [yes("being_hit")], duration=0.1),
                                           T("run", [yes("running")]),
                                           T("stand", exit_time=1.0, duration=0.3)]),
            S("hit_state", "hit_react", [T("hit_recover", exit_time=1.0, duration=0.15)]),
            S("hit_recover", "ready_stand", [T("first_reaction_state", [yes("being_react")], duration=0.15),
                                             T("run", [yes("running"), no("being_hit")])]),
            S("hit_state_2", "hit_react_2", [T("alert_stand", exit_time=1.0, duration=0.15)]),
            S("first_reaction_state", "alarm_reaction", [T("hit_state", [yes("being_hit")], duration=0.1),
                                                         T("alert_stand", exit_time=1.0, duration=0.15)]),
            S("alert_stand", "ready_stand", [T("run", [yes("running")])]),
            S("run", "run", [T("hit_state", [yes("being_hit")], duration=0.1),
                             T("popup", [yes("hide"), yes("attack")], duration=0.2),
                             T("run_low", [["rand_running", ">", 0.5]])]),
            S("run_low", "fire_run", [T("hit_state", [yes("being_hit")], duration=0.1),
                                      T("popup", [yes("hide"), yes("attack")], duration=0.2),
                                      T("run", [["rand_running", "<", 0.5]])]),
            S("popup", "popup", [T("shooting_state", exit_time=1.0, duration=0.05)]),
            S("shooting_state", "fire_shot", [T("aim_hold", exit_time=1.0, duration=0.05)]),
            S("aim_hold", "aim_hold", [T("shooting_state", [yes("shoot")], exit_time=1.0, duration=0.05),
                                       T("crouch_state", [no("shoot")], duration=0.1)]),
            S("crouch_state", "duck", [T("run", [yes("running")], exit_time=1.0, duration=0.2),
                                       T("alert_stand", exit_time=1.0, duration=0.2)]),
        ]},
        {"name": "upper_body", "weight": 1, "default_state": "none", "states": [
            {"name": "none", "transitions": [
                T("flinch", [yes("being_hit"), yes("attack")], duration=0.05),
                T("react_point", [yes("being_react"), ["rand_reaction", ">", 0.5]], duration=0.2),
                T("idle_look_around", idle_ok + [["rand_idle", "<", 0.5]], duration=0.4),
                T("idle_check_rifle", idle_ok + [["rand_idle", ">", 0.5], ["rand_idle", "<", 1.5]], duration=0.4),
                T("idle_stretch", idle_ok + [["rand_idle", ">", 1.5]], duration=0.4)]},
            *[S(v, v, [T("none", [["mover_speed", ">", 0.15]], duration=0.3),
                       T("none", [yes("being_hit")], duration=0.1),
                       T("none", [yes("being_react")], duration=0.1),
                       T("none", [yes("running")], duration=0.2)])
              for v in ["idle_look_around", "idle_check_rifle", "idle_stretch"]],
            S("react_point", "react_point", [T("none", [yes("being_hit")], duration=0.1),
                                             T("none", exit_time=1.0, duration=0.2)]),
            S("flinch", "flinch", [T("none", exit_time=1.0, duration=0.1)]),
        ]}]}
json.dump(type2, open(f"{OUT}/soldier_type2.json", "w"), indent=1)
print(len(clips), "clips written to", OUT)
