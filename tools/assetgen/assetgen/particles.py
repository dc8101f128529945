"""Particle systems (Particle Designer property lists) and their small white textures.

Textures are white so the start and finish colours of each system tint them.
"""

import math

from . import render, svg

ONE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA = 1, 770, 771

# Every key the engine reads, with the value a system has unless it says otherwise.
DEFAULTS = {
    "maxParticles": 100, "duration": -1.0, "emitterType": 0,
    "angle": 90.0, "angleVariance": 0.0, "speed": 0.0, "speedVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "startParticleSize": 32.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 32.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0,
    "startColorVarianceBlue": 0.0, "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0,
    "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0,
    "finishColorVarianceBlue": 0.0, "finishColorVarianceAlpha": 0.0,
    "blendFuncSource": SRC_ALPHA, "blendFuncDestination": ONE_MINUS_SRC_ALPHA,
    "positionType": 0, "emissionRate": 100.0, "textureFileName": "particle_soft.png",
}

SYSTEMS = {
    # Confetti over the whole screen. The game flips it vertically and puts it above the
    # top edge, so it emits and falls "up" here, which is down on the screen.
    "PhaseCompleteParticle.plist": {
        "maxParticles": 400, "duration": 3.0, "angle": 90.0, "angleVariance": 20.0,
        "speed": 140.0, "speedVariance": 60.0, "gravityy": 160.0, "gravityx": 0.0,
        "particleLifespan": 4.0, "particleLifespanVariance": 0.8,
        "startParticleSize": 22.0, "startParticleSizeVariance": 8.0,
        "finishParticleSize": 18.0, "finishParticleSizeVariance": 6.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0,
        "rotationEnd": 540.0, "rotationEndVariance": 360.0,
        "sourcePositionVariancex": 600.0, "sourcePositionVariancey": 20.0,
        "startColorRed": 0.6, "startColorGreen": 0.6, "startColorBlue": 0.6,
        "startColorVarianceRed": 0.4, "startColorVarianceGreen": 0.4,
        "startColorVarianceBlue": 0.4,
        "finishColorRed": 0.6, "finishColorGreen": 0.6, "finishColorBlue": 0.6,
        "finishColorAlpha": 0.8, "finishColorVarianceRed": 0.4,
        "finishColorVarianceGreen": 0.4, "finishColorVarianceBlue": 0.4,
        "emissionRate": 110.0, "textureFileName": "particle_confetti.png",
    },
    # A short burst of golden sparkles where a task was finished.
    "ToolCompleteParticle.plist": {
        "maxParticles": 60, "duration": 0.3, "angle": 90.0, "angleVariance": 180.0,
        "speed": 170.0, "speedVariance": 70.0, "gravityy": -220.0,
        "particleLifespan": 0.8, "particleLifespanVariance": 0.4,
        "startParticleSize": 34.0, "startParticleSizeVariance": 12.0,
        "finishParticleSize": 6.0, "finishParticleSizeVariance": 4.0,
        "rotationStart": 0.0, "rotationStartVariance": 90.0,
        "rotationEnd": 180.0, "rotationEndVariance": 90.0,
        "sourcePositionVariancex": 20.0, "sourcePositionVariancey": 20.0,
        "startColorRed": 1.0, "startColorGreen": 0.85, "startColorBlue": 0.35,
        "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.15,
        "startColorVarianceBlue": 0.3,
        "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 0.8,
        "finishColorAlpha": 0.0,
        "blendFuncDestination": ONE,
        "emissionRate": 200.0, "textureFileName": "particle_star.png",
    },
    # Soft lights drifting slowly over the main screen, for ever.
    "SkyParticle.plist": {
        "maxParticles": 40, "duration": -1.0, "angle": 90.0, "angleVariance": 40.0,
        "speed": 14.0, "speedVariance": 8.0,
        "particleLifespan": 6.0, "particleLifespanVariance": 2.0,
        "startParticleSize": 40.0, "startParticleSizeVariance": 20.0,
        "finishParticleSize": 70.0, "finishParticleSizeVariance": 20.0,
        "sourcePositionVariancex": 512.0, "sourcePositionVariancey": 384.0,
        "startColorRed": 1.0, "startColorGreen": 0.95, "startColorBlue": 0.8,
        "startColorAlpha": 0.45, "startColorVarianceBlue": 0.2,
        "startColorVarianceAlpha": 0.15,
        "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0,
        "finishColorAlpha": 0.0,
        "emissionRate": 7.0, "textureFileName": "particle_soft.png",
    },
    # The title firework: a trail left behind while the game moves the emitter along a
    # curve. The game sets its colours and its particle count.
    "ToolCompletion.plist": {
        "maxParticles": 150, "duration": -1.0, "angle": 90.0, "angleVariance": 180.0,
        "speed": 220.0, "speedVariance": 60.0, "gravityy": -300.0,
        "particleLifespan": 1.0, "particleLifespanVariance": 0.3,
        "startParticleSize": 70.0, "startParticleSizeVariance": 20.0,
        "finishParticleSize": 10.0, "finishParticleSizeVariance": 5.0,
        "rotationEnd": 360.0, "rotationEndVariance": 180.0,
        "sourcePositionVariancex": 10.0, "sourcePositionVariancey": 10.0,
        "startColorVarianceRed": 1.0, "startColorVarianceGreen": 1.0,
        "startColorVarianceBlue": 1.0,
        "finishColorAlpha": 0.0,
        "blendFuncDestination": ONE, "positionType": 0,
        "emissionRate": 150.0, "textureFileName": "particle_star.png",
    },
    # Soap bubbles that follow the sponge, for ever, and stay where they were blown.
    "SoapBubble.plist": {
        "maxParticles": 40, "duration": -1.0, "angle": 90.0, "angleVariance": 45.0,
        "speed": 60.0, "speedVariance": 25.0, "gravityy": 30.0,
        "particleLifespan": 1.4, "particleLifespanVariance": 0.5,
        "startParticleSize": 22.0, "startParticleSizeVariance": 10.0,
        "finishParticleSize": 34.0, "finishParticleSizeVariance": 10.0,
        "sourcePositionVariancex": 30.0, "sourcePositionVariancey": 18.0,
        "startColorRed": 0.9, "startColorGreen": 0.95, "startColorBlue": 1.0,
        "startColorAlpha": 0.95, "startColorVarianceRed": 0.1,
        "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0,
        "finishColorAlpha": 0.0,
        "positionType": 0, "emissionRate": 26.0, "textureFileName": "particle_bubble.png",
    },
}


def _value(v):
    if isinstance(v, str):
        return f"<string>{v}</string>"
    if isinstance(v, int):
        return f"<integer>{v}</integer>"
    return f"<real>{v:g}</real>"


def plist(name):
    values = dict(DEFAULTS)
    values.update(SYSTEMS[name])
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in DEFAULTS:
        lines.append(f"    <key>{key}</key>")
        lines.append(f"    {_value(values[key])}")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def _texture(size, body, defs=""):
    return render.svg_to_image(svg.document(size, size, body, defs))


def textures():
    soft = svg.radial_gradient("soft", ((0, "#ffffff", 1), (0.5, "#ffffff", 0.5),
                                        (1, "#ffffff", 0)))
    star = svg.radial_gradient("core", ((0, "#ffffff", 1), (1, "#ffffff", 0)))
    bubble = svg.radial_gradient("film", ((0, "#ffffff", 0.08), (0.8, "#ffffff", 0.25),
                                          (1, "#ffffff", 0.9)))
    pts = []
    for i in range(8):
        r = 30 if i % 2 == 0 else 9
        a = math.radians(-90 + i * 45)
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    return {
        "particle_soft.png": _texture(64, [svg.circle(32, 32, 32, "url(#soft)", stroke=None)],
                                      soft),
        "particle_star.png": _texture(64, [svg.circle(32, 32, 18, "url(#core)", stroke=None),
                                           svg.poly(pts, "#ffffff", stroke=None)], star),
        "particle_bubble.png": _texture(64, [
            svg.circle(32, 32, 29, "url(#film)", stroke="#ffffff", sw=3),
            svg.ellipse(22, 20, 8, 5, "#ffffff", stroke=None, opacity=0.9)], bubble),
        "particle_confetti.png": _texture(32, [svg.rect(4, 10, 24, 12, "#ffffff", rx=2,
                                                        stroke=None)]),
    }
