"""A screenshot's pixels, as ImageMagick reads the picture, for the scripts that check one."""
import subprocess


def rgb_pixels(image, crop=None):
    """The picture's width, height and its pixels as (red, green, blue), a row after another;
    of the rectangle crop (left, top, width, height) only, where given, as far as it lies in
    the picture."""
    selection = ["-crop", "{2}x{3}+{0}+{1}".format(*crop), "+repage"] if crop else []
    command = ["/usr/bin/convert", image, "-alpha", "off", *selection, "-depth", "8"]
    size = subprocess.run([*command, "-format", "%w %h", "info:"], check=True,
                          capture_output=True, text=True).stdout.split()
    data = subprocess.run([*command, "rgb:-"], check=True, capture_output=True).stdout
    width, height = int(size[0]), int(size[1])
    return width, height, [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]
