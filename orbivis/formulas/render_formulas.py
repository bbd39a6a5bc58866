#!/usr/bin/env python3
"""Typesets the formula pictures listed in formulas.txt as monochrome PNGs.

Each formula is set once with LaTeX and rendered by dvipng at the largest
resolution at which it still fits inside its picture's margins. Rendering
happens at SUPERSAMPLING times that resolution; the ink is widened a little
there, averaged down and thresholded to pure black and white, then centred on
a white canvas of the picture's exact size. The same pictures are set N times
as large (NAME@Nx.png, the margins N times as wide) for screens with more
device pixels than window pixels; `--scale` chooses the sets to make. `--check` only verifies the pictures already
in the output folder.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

# Pixels kept free of ink on every side, so nothing touches the window's edge.
MARGIN_X = 2
MARGIN_Y = 1
# At about 100 dpi the hairlines of Computer Modern (the bar of "+", commas,
# serifs) are thinner than a pixel and would vanish when thresholded. Widening
# the ink by one supersampled pixel (a quarter of a final pixel on each side)
# before averaging keeps them, without making the type look bold.
SUPERSAMPLING = 4
WIDEN = "Disk:1"
# Averaged grey levels darker than this (percent of white) turn black.
THRESHOLD_PERCENT = 50
REFERENCE_DPI = 150

PREAMBLE = r"""\documentclass{article}
\usepackage{amsmath}
% Scripts one step larger than usual: at about 100 dpi the standard 7/5 pt
% indices would be unreadable.
\DeclareMathSizes{10}{10}{8}{6}
\newsavebox{\denominator}
% A normalising fraction whose denominator starts a little lower than TeX's
% minimum gap, so the bar and the root's overline stay apart at low resolution.
\newcommand{\Pre}[2]{\frac{#1}{\sbox{\denominator}{$\textstyle #2$}%
  \rule{0pt}{\dimexpr\ht\denominator+1.5pt\relax}\usebox{\denominator}}}
% Slightly tighter spacing than usual: the widest formulas fill their pictures'
% width, so every point saved makes the type larger.
\thickmuskip=4mu plus 2mu
\medmuskip=3mu plus 2mu minus 3mu
\nulldelimiterspace=0.8pt
\newcommand{\F}{\mskip 2mu{\cdot}\mskip 2mu}
\newcommand{\E}[1]{\exp(#1)}
\newcommand{\Ph}[1]{e^{#1}}
\pagestyle{empty}
\begin{document}
"""


class Picture:
    def __init__(self, name, width, height, math):
        self.name = name
        self.width = width
        self.height = height
        self.math = math

    def scaled(self, scale):
        """The same picture at `scale` pixels to one of this one's."""
        if scale == 1:
            return self
        return Picture(f"{self.name}@{scale}x", self.width * scale, self.height * scale, self.math)


# Device pixels to a window pixel of the larger pictures the program picks
# on scaled screens (and for printing).
SCALES = (2, 4)


def read_pictures(list_file):
    pictures = []
    for number, line in enumerate(list_file.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split(None, 3)
        if len(parts) != 4:
            sys.exit(f"{list_file}:{number}: expected NAME WIDTH HEIGHT MATH")
        pictures.append(Picture(parts[0], int(parts[1]), int(parts[2]), parts[3]))
    return pictures


def image_magick():
    # Debian's own binary first; a `convert` earlier on PATH may be a wrapper.
    for candidate in ("convert-im6.q16", "magick", "convert"):
        path = shutil.which(candidate)
        if path:
            return path
    sys.exit("ImageMagick's convert is missing (apt-get install -y imagemagick)")


def run(args, cwd=None):
    result = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(map(str, args))} failed:\n{result.stdout}\n{result.stderr}")
    return result.stdout


def png_size(convert, path):
    width, height = run([convert, str(path), "-format", "%w %h", "info:"]).split()
    return int(width), int(height)


def render_page(convert, workdir, page, dpi):
    """Renders one page at dpi as a thresholded picture cropped to its ink."""
    fine = workdir / f"page{page}-{dpi}-fine.png"
    run(["dvipng", "-q", "-T", "tight", "-D", str(dpi * SUPERSAMPLING), "-bg", "White", "-fg", "Black",
         "-p", str(page), "-l", str(page), "-o", str(fine), "formulas.dvi"], cwd=workdir)
    target = workdir / f"page{page}-{dpi}.png"
    run([convert, str(fine), "-colorspace", "Gray",
         "-bordercolor", "white", "-border", str(2 * SUPERSAMPLING),
         "-morphology", "Erode", WIDEN,  # erodes white, so widens the black ink
         "-filter", "Box", "-resize", f"{100 / SUPERSAMPLING}%",
         "-threshold", f"{THRESHOLD_PERCENT}%", "-trim", "+repage", str(target)])
    return target


def fit_page(convert, workdir, page, picture, scale):
    room_x = picture.width - 2 * MARGIN_X * scale
    room_y = picture.height - 2 * MARGIN_Y * scale
    ref_w, ref_h = png_size(convert, render_page(convert, workdir, page, REFERENCE_DPI))
    dpi = int(REFERENCE_DPI * min(room_x / ref_w, room_y / ref_h)) + 2
    # Glyph rounding at low resolution moves the size by a pixel or two: step down until it fits.
    while dpi > 20:
        rendered = render_page(convert, workdir, page, dpi)
        w, h = png_size(convert, rendered)
        if w <= room_x and h <= room_y:
            return rendered, dpi, w, h
        dpi -= 1
    sys.exit(f"{picture.name}: formula does not fit into {picture.width} x {picture.height}")


def make_pictures(pictures, out_dir, scale):
    convert = image_magick()
    for tool in ("latex", "dvipng"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (see make_formulas.sh for the packages)")
    with tempfile.TemporaryDirectory() as tmp:
        workdir = pathlib.Path(tmp)
        body = "\n\\newpage\n".join(f"$\\displaystyle {p.math}$" for p in pictures)
        (workdir / "formulas.tex").write_text(PREAMBLE + body + "\n\\end{document}\n", encoding="utf-8")
        run(["latex", "-interaction=nonstopmode", "-halt-on-error", "formulas.tex"], cwd=workdir)
        for page, base in enumerate(pictures, 1):
            picture = base.scaled(scale)
            rendered, dpi, w, h = fit_page(convert, workdir, page, picture, scale)
            target = out_dir / f"{picture.name}.png"
            run([convert, str(rendered), "-background", "white", "-gravity", "center",
                 "-extent", f"{picture.width}x{picture.height}",
                 "-type", "bilevel", "-strip", str(target)])
            print(f"{picture.name}: {picture.width} x {picture.height}, formula {w} x {h} at {dpi} dpi")


def write_resource_file(pictures, out_dir, qrc_file):
    """Lists the pictures under /formulas, each by its upper-case resource
    name, and the larger ones that exist as NAME@Nx."""
    folder = pathlib.Path(out_dir).resolve().relative_to(qrc_file.resolve().parent)
    lines = ["<!DOCTYPE RCC>", "<RCC version=\"1.0\">", "<qresource prefix=\"/formulas\">"]
    for scale in (1,) + SCALES:
        for p in pictures:
            name = p.scaled(scale).name
            if scale == 1 or (pathlib.Path(out_dir) / f"{name}.png").exists():
                alias = p.name.upper() + name[len(p.name):]
                lines.append(f"    <file alias=\"{alias}\">{folder.as_posix()}/{name}.png</file>")
    lines += ["</qresource>", "</RCC>", ""]
    qrc_file.write_text("\n".join(lines), encoding="utf-8")


def check_pictures(pictures, out_dir):
    convert = image_magick()
    faults = []
    every = list(pictures) + [p.scaled(scale) for scale in SCALES for p in pictures]
    for picture in every:
        path = out_dir / f"{picture.name}.png"
        if not path.exists():
            faults.append(f"{path.name}: missing")
            continue
        size = png_size(convert, path)
        if size != (picture.width, picture.height):
            faults.append(f"{path.name}: {size[0]} x {size[1]}, wanted {picture.width} x {picture.height}")
        pixels = subprocess.run([convert, str(path), "-colorspace", "Gray", "-depth", "8", "gray:-"],
                                capture_output=True, check=True).stdout
        if set(pixels) - {0, 255} or 0 not in pixels:
            faults.append(f"{path.name}: not pure black on white with some black")
        if len(pixels) == size[0] * size[1]:
            rows = [pixels[y * size[0]:(y + 1) * size[0]] for y in range(size[1])]
            edge = rows[0] + rows[-1] + bytes(row[0] for row in rows) + bytes(row[-1] for row in rows)
            # Ink on the outermost row or column means the formula was cut off.
            if 0 in edge:
                faults.append(f"{path.name}: ink on the border")
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"checked {len(every)} pictures, {len(faults)} faults")
    return not faults


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", type=pathlib.Path, default=here / "formulas.txt")
    parser.add_argument("--out", type=pathlib.Path, default=here)
    parser.add_argument("--qrc", type=pathlib.Path, default=here.parent / "formulas.qrc")
    parser.add_argument("--scale", type=int, nargs="+", choices=(1,) + SCALES, default=[1, *SCALES],
                        help="the sets to make: 1 the pictures themselves, N the same N times as large "
                             "(NAME@Nx.png); all by default")
    parser.add_argument("--check", action="store_true", help="only verify the existing pictures")
    args = parser.parse_args()
    pictures = read_pictures(args.list)
    if not args.check:
        for scale in args.scale:
            make_pictures(pictures, args.out, scale)
        write_resource_file(pictures, args.out, args.qrc)
    sys.exit(0 if check_pictures(pictures, args.out) else 1)


if __name__ == "__main__":
    main()
