"""Building blocks of the main scene's interface panels: canvas objects, as the content format
writes them. Sizes and places are canvas units of the 1080 x 1920 reference canvas, y up."""
OUTLINE = "#2b1e2f"


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full(pos=(0, 0)):
    return rect(pos, (0, 0), (0, 0), (1, 1))


def obj(name, components=(), children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["layer"] = "UI"
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite, color=None, raycast=True):
    c = {"type": "Image", "sprite": sprite}
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color=None, align="middleCenter", outline=4, wrap=False):
    c = {"type": "Text", "text": value, "font": "sansBold", "fontSize": size, "alignment": align, "wrap": wrap}
    if outline:
        c.update({"outline": outline, "outlineColor": OUTLINE, "shadowOffset": [0, -outline],
                  "shadowColor": OUTLINE + "80"})
    if color:
        c["color"] = color
    return c


def label(name, value, size, pos=(0, 0), box=(600, 80), color=None, align="middleCenter", outline=4,
          wrap=False, anchor=(0.5, 0.5)):
    return obj(name, [rect(pos, box, anchor), text(value, size, color, align, outline, wrap)])


def picture(name, sprite, pos=(0, 0), size=(100, 100), color=None, raycast=False, children=(), active=True,
            extra=()):
    return obj(name, [rect(pos, size), image(sprite, color, raycast), *extra], children, active)


def button(name, sprite, pos, size, clicks, children=(), color=None, extra=()):
    return obj(name, [rect(pos, size), image(sprite, color), {"type": "Button", "onClick": clicks}, *extra],
               children)


def click(target, operation, **argument):
    c = {"target": target, "operation": operation}
    c.update(argument)
    return c


def panel(name, children, extra=()):
    """A panel switched by the menu manager: it fades in and takes presses while open."""
    return obj(name, [full(), {"type": "Animator", "controller": "Menus/Panel", "updateMode": "unscaled"},
                      {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                      {"type": "Menu"}, *extra], children)


def star_counter(holder, text_name, pos):
    """The star plate of a header: "StarsNumber" with its count."""
    return obj("StarsNumber", [rect(pos, (320, 96)), image("ui/StarCounter", raycast=False)], [
        obj(text_name, [rect((36, 2), (210, 70)), text("0", 50, "#fff2b0", "middleCenter", 3)])])
