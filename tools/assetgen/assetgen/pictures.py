"""Builds every picture of the pack as PIL images, by name."""

from . import backgrounds, catalog, garden, hitboxes, item, layout, levels, panel, particles
from . import render, title, ui

UI = {
    "B_PanelItem1.png": panel.dustbin,
    "B_PanelItem1_1.png": panel.dustbin_front,
    "B_PanelItem3.png": panel.feather_duster,
    "B_PanelItem4.png": panel.sponge,
    "B_PanelItem5.png": panel.mop,
    "MS_play-button.png": ui.play_button,
    "MS_rays.png": ui.rays,
    "more-appss.png": ui.more_apps,
    "share.png": ui.share,
    "Sound-On.png": ui.sound_on,
    "Sound-OFF.png": ui.sound_off,
    "setting_Menu.png": ui.menu,
    "video ads.png": ui.video_ads,
    "setting_next.png": ui.next_button,
    "home.png": ui.home,
    "Indication1.png": ui.indication,
}

# The home button stands over the left of the first name plate; its ribbon starts right of it.
HOME_INSET = 62

# Pictures saved without alpha.
BACKGROUNDS = {"MS_background.png", "Levelbg.png", *backgrounds.ROOMS}


def _paste(scene, img, x, y):
    scene.alpha_composite(img, (int(x - img.width / 2), int(768 - y - img.height / 2)))


def _tidy_room(pics, bg_name, room):
    """The room with every object in its place: the picture on its level tile."""
    scene = pics[bg_name].convert("RGBA")
    if room == "garden":
        for (x, y), n in layout.GARDEN_BEDS:
            _paste(scene, pics[f"Garden_Kabat{n}_1.png"], x, y)
    for name, (x, y) in zip(catalog.FIX_NAMES[room], layout.PLACES[room]):
        _paste(scene, pics[name], x, y)
    if room == "garden":
        for (x, y), n in layout.GARDEN_BEDS:
            _paste(scene, pics[f"Garden_Kabat{n}_2.png"], x, y)
    return scene


# The size of each drawing within its picture, for the furniture under the places.
_drawn = {}


def _draw(make, name=""):
    w, h, body, *defs = make()
    w, h, body, _drawn[name] = hitboxes.fit(name, w, h, body)
    return item.picture(w, h, body, defs[0] if defs else "")


def build():
    pics = {name: _draw(make, name) for name, make in catalog.room_pictures().items()}
    pics.update({name: _draw(make, name) for name, make in UI.items()})
    pics["MS_title.png"] = title.title()
    for _centre, n in layout.GARDEN_BEDS:
        pics[f"Garden_Kabat{n}_1.png"] = render.svg_to_image(garden.flower_bed_back())
        front = garden.flower_bed_front(fill="#d9a066" if n == 1 else "#e2b07a")
        pics[f"Garden_Kabat{n}_2.png"] = render.svg_to_image(front)
    for name, (room, paint) in backgrounds.ROOMS.items():
        sizes = [_drawn[n] for n in catalog.FIX_NAMES[room]]
        pics[name] = paint(sizes)
    pics["MS_background.png"] = backgrounds.main_screen()
    pics["Levelbg.png"] = backgrounds.level_screen()
    for level, (bg_name, (room, _paint)) in enumerate(backgrounds.ROOMS.items(), start=1):
        scene = _tidy_room(pics, bg_name, room)
        pics[f"Level{level}.png"] = levels.tile(level, scene)
        inset = HOME_INSET if level == 1 else 0
        pics[f"LevelName{level}.png"] = levels.plate(level, layout.ROOM_NAMES[level - 1], inset)
    pics["Level_BackHome.png"] = levels.overlay()
    pics.update(particles.textures())
    return pics


def save(pics, out_dir):
    for name, img in pics.items():
        opaque = name in BACKGROUNDS
        render.save_png(img, f"{out_dir}/{name}", opaque=opaque)

