#!/usr/bin/env bash
# Typesets the 30 formula pictures of the Orbivis formula window from
# formulas.txt into FORMEL*.png next to this script, and the same twice and
# four times as large (FORMEL*@2x.png, FORMEL*@4x.png) for scaled screens,
# and checks them. `--scale 2 4` makes only the larger ones.
#
# Needs (Debian 12 packages): texlive-latex-base dvipng imagemagick python3
# Missing ones are installed with apt-get when the script runs as root.
# The build only embeds the committed PNGs (../formulas.qrc); run this script
# again after changing formulas.txt and commit the new pictures.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
packages=(texlive-latex-base dvipng imagemagick python3)

missing=()
for pkg in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "missing packages: ${missing[*]} (apt-get install -y ${missing[*]})" >&2
        exit 1
    fi
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

python3 "$here/render_formulas.py" --list "$here/formulas.txt" --out "$here" "$@"
