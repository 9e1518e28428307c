"""A pen with a paper size of its own, and the catalogue that the drawings of a module sign into."""
from kit.ink import Pen


class Sheet(Pen):
    def __init__(self, width, height):
        super().__init__()
        self.width, self.height = width, height

    def blurred(self, radius):
        url = self.define("filter", f'filterUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" height="4000">'
                                    f'<feGaussianBlur stdDeviation="{radius}"/>')
        return self.group(f'filter="{url}"')

    def faded(self, opacity):
        return self.group(f'opacity="{opacity:.3f}"')

    def ring(self, x, y, r, weight, ink, opacity=1):
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="none" stroke="{ink}" '
                 f'stroke-width="{weight:.2f}" opacity="{opacity}"/>')

    def svg(self):
        defs = "".join(f'<{tag} id="{name}" {rest}</{tag}>' for (tag, rest), name in self.defs.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">'
                f'<defs>{defs}</defs>{"".join(self.body)}</svg>')


class Catalogue(dict):
    """Resource path -> (width, height, drawing) for the pictures of one folder."""

    def __init__(self, folder):
        super().__init__()
        self.folder = folder

    def enter(self, name, width, height, draw):
        self[f"{self.folder}/{name}"] = width, height, draw

    def picture(self, width, height=None):
        """Enters the decorated drawing under its own name."""
        def sign(draw):
            self.enter(draw.__name__, width, height or width, draw)
            return draw
        return sign
