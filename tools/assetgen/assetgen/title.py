"""The game's title, "Tidy Rooms", in bouncy rounded letters with sparkles."""

from PIL import Image

from . import lettering, render, svg

W, H = 700, 220
COLOURS = [(242, 107, 107, 255), (249, 166, 90, 255), (255, 217, 94, 255), (143, 209, 106, 255),
           (92, 200, 192, 255), (111, 168, 234, 255), (180, 138, 230, 255), (245, 154, 194, 255)]


def title():
    words = lettering.letters("Tidy Rooms", 120, COLOURS, outline=9, bounce=6, tilt=5)
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    text = lettering.fit(words, W - 60, H - 40)
    img.alpha_composite(text, ((W - text.width) // 2, (H - text.height) // 2 + 6))
    stars = [svg.poly(svg.star_points(x, y, r, r * 0.42, n=4, start=0), "#fff6b0",
                      stroke="#3b2a30", sw=3)
             for x, y, r in ((22, 40, 16), (676, 52, 14), (650, 190, 11), (48, 186, 10))]
    img.alpha_composite(render.svg_to_image(svg.document(W, H, stars)))
    return img
