"""Where each room puts its objects back (design points, origin bottom left).

The backgrounds put a shelf, table or mat under each of these places so the dark
silhouette of an object waiting to be put back sits on something sensible.
"""

KIDS_PLACES = [(750, 222), (504, 326), (418, 229), (206, 191), (234, 70), (176, 549),
               (345, 670), (38, 376), (768, 501), (518, 557)]
BED_PLACES = [(87, 285), (589, 308), (576, 487), (49, 618), (233, 400), (940, 478), (1011, 483),
              (442, 502), (422, 314), (778, 373)]
LIVING_PLACES = [(274, 708), (146, 629), (235, 382), (624, 579), (276, 535), (144, 502),
                 (453, 581), (776, 500), (440, 235), (617, 211), (573, 322), (199, 305),
                 (445, 328)]
GARDEN_PLACES = [(572, 127), (531, 134), (480, 130), (565, 129), (569, 280), (529, 276),
                 (489, 267), (602, 290), (691, 203), (721, 160)]
KITCHEN_PLACES = [(242, 733), (301, 636), (219, 531), (708, 622), (631, 627), (559, 619),
                  (416, 280), (759, 283), (816, 543), (986, 544)]
BATHROOM_PLACES = [(890, 145), (908, 399), (998, 534), (978, 133), (265, 185), (504, 619),
                   (946, 278), (844, 552), (712, 555), (865, 673)]
TOILET_PLACES = [(1000, 105), (900, 586), (989, 643), (882, 74), (808, 327), (994, 533),
                 (989, 297), (859, 327), (900, 324), (978, 337)]

PLACES = {"kids": KIDS_PLACES, "bed": BED_PLACES, "living": LIVING_PLACES,
          "garden": GARDEN_PLACES, "kitchen": KITCHEN_PLACES, "bathroom": BATHROOM_PLACES,
          "toilet": TOILET_PLACES}

# The two raised flower beds of the garden: (centre, picture numbers).
GARDEN_BEDS = [((523, 114), 1), ((549, 245), 2)]

# Level screen: tile and name plate positions (middle of the top edge) for levels 1 to 7.
LEVEL_TILES = [(156, 724), (520, 726), (881, 723), (501, 481), (144, 233), (503, 220),
               (864, 229)]
LEVEL_PLATES = [(156, 724), (520, 706), (881, 723), (501, 481), (144, 233), (503, 210),
                (864, 229)]
ROOM_NAMES = ["Kids Room", "Bed Room", "Living Room", "Garden", "Kitchen", "Bathroom", "Toilet"]
