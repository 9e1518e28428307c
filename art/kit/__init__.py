"""What every picture is drawn with: the pen, the palette, scenery, people and the press."""
