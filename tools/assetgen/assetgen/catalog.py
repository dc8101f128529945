"""Which drawing makes which picture of the rooms (trash, objects, dirt, flower beds)."""

from functools import partial

from . import bathroom, bedroom, dirt, garden, kitchen, living, toys, trash
from . import palette as P

KIDS_TRASH = [trash.banana_peel, trash.apple_core, trash.crumpled_paper, trash.soda_can,
              trash.plastic_bottle, trash.candy_wrapper, trash.juice_box, trash.chips_bag,
              trash.popsicle_stick, trash.paper_cup]
BED_TRASH = [trash.tissue, trash.chocolate_wrapper,
             partial(trash.crumpled_paper, P.WHITE, P.BLUE, 7), partial(trash.soda_can, P.GREEN),
             trash.milk_carton, trash.cookie, trash.yogurt_cup, trash.paper_plane, trash.battery,
             trash.envelope]
GARDEN_TRASH = [trash.oak_leaf, trash.twig, trash.maple_leaf, trash.stone, trash.pine_cone,
                trash.weed, trash.crushed_can, trash.wilted_flower, trash.pot_shard, trash.acorn]
KITCHEN_TRASH = [trash.eggshell, trash.fish_bone, trash.bread_crust, trash.tea_bag,
                 trash.banana_peel, partial(trash.milk_carton, P.RED), trash.tin_can,
                 trash.orange_peel, trash.chicken_bone,
                 partial(trash.crumpled_paper, P.LEMON, None, 13, 80, 76)]
BATH_TRASH = [trash.tissue, trash.toothpaste_tube, trash.cotton_swabs, trash.soap_wrapper,
              trash.roll_tube, trash.plaster, trash.cotton_pad, trash.broken_comb,
              trash.blister_pack, partial(trash.crumpled_paper, P.SKY, None, 9, 84, 78)]

KIDS_FIX = [toys.teddy_bear, toys.beach_ball, toys.toy_blocks, toys.crayon_box, toys.toy_car,
            toys.robot, toys.spinning_top, toys.toy_rocket, toys.toy_drum, toys.kite]
BED_FIX = [bedroom.pillow, bedroom.slippers, bedroom.alarm_clock, bedroom.book_stack,
           bedroom.bedside_lamp, bedroom.hairbrush, bedroom.piggy_bank, bedroom.folded_blanket,
           bedroom.cap, bedroom.socks]
LIVING_FIX = [living.square_cushion, living.round_cushion, living.tv_remote, living.vase_flowers,
              living.picture_frame, living.table_lamp, living.wall_clock, living.candle,
              living.potted_plant, living.newspaper, living.game_controller, living.globe,
              living.trophy]
GARDEN_FIX = [garden.tulip, garden.sunflower, garden.daisies, garden.flower_bush, garden.carrot,
              garden.lettuce, garden.tomato_plant, garden.potted_cactus, garden.watering_can,
              garden.spade]
KITCHEN_FIX = [kitchen.frying_pan, kitchen.cooking_pot, kitchen.ladle, kitchen.mug, kitchen.plate,
               kitchen.teapot, kitchen.fruit_bowl, kitchen.ketchup_bottle, kitchen.honey_jar,
               kitchen.milk_bottle]
BATH_FIX = [bathroom.towel, bathroom.soap_bar, bathroom.toothbrush_cup, bathroom.shampoo_bottle,
            bathroom.rubber_duck, bathroom.toilet_roll, bathroom.hand_mirror, bathroom.toy_boat,
            bathroom.lotion_pump, bathroom.hair_dryer]


def _numbered(pattern, makers):
    return {pattern % (i + 1): m for i, m in enumerate(makers)}


def room_pictures():
    """Name -> drawing function returning (width, height, svg body)."""
    pics = {}
    pics.update(_numbered("Kids_DustbinItems%d.png", KIDS_TRASH))
    pics.update(_numbered("Bed_DustbinItem%d.png", BED_TRASH))
    pics.update(_numbered("Garden_DustbinDust%d.png", GARDEN_TRASH))
    pics.update(_numbered("K_DustbinItem%d.png", KITCHEN_TRASH))
    pics.update(_numbered("Bath_DustbinItems%d.png", BATH_TRASH))
    pics.update(_numbered("Kids_FixItem%d.png", KIDS_FIX))
    pics.update(_numbered("Bed_BoxItem%d.png", BED_FIX))
    pics.update(_numbered("L_BoxItem%d.png", LIVING_FIX))
    pics.update(_numbered("Garden_BoxItem%d.png", GARDEN_FIX))
    pics.update(_numbered("Kitchen_FixItem%d.png", KITCHEN_FIX))
    pics.update(_numbered("Bathroom_FixItem%d.png", BATH_FIX))
    pics.update({f"Bath_WhiteDust{k}.png": partial(dirt.white_dust, k) for k in range(1, 5)})
    pics.update({f"Bath_WallDust{k}.png": partial(dirt.wall_dust, k) for k in range(1, 5)})
    pics.update({f"Bath_FloorDust{k}.png": partial(dirt.bath_floor_dust, k) for k in range(1, 13)})
    pics.update({f"Kids_FloorDust{k}.png": partial(dirt.kids_floor_dust, k) for k in range(1, 8)})
    pics["K_Spider.png"] = dirt.spider
    return pics


# Object picture names in place-table order, for the furniture under each place.
FIX_NAMES = {
    "kids": [f"Kids_FixItem{i}.png" for i in range(1, 11)],
    "bed": [f"Bed_BoxItem{i}.png" for i in range(1, 11)],
    "living": [f"L_BoxItem{i}.png" for i in range(1, 14)],
    "garden": [f"Garden_BoxItem{i}.png" for i in range(1, 11)],
    "kitchen": [f"Kitchen_FixItem{i}.png" for i in range(1, 11)],
    "bathroom": [f"Bathroom_FixItem{i}.png" for i in range(1, 11)],
    "toilet": [f"Bathroom_FixItem{i}.png" for i in range(1, 11)],
}
