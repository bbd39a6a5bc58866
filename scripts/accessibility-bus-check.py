#!/usr/bin/python3
"""Reads a running program's accessibility tree over the real AT-SPI bus, as a
screen reader does, in a sequence of states reached with the keyboard alone
(xdotool), and fails on a control without a name or a picture without a
description.

Usage: accessibility-bus-check.py PROGRAM NAME
  PROGRAM  the program's executable
  NAME     orbivis or streuwerk: which key walk to take

Run inside an X server and a D-Bus session with the AT-SPI bus launched
(scripts/accessibility-bus-check.sh does that).
"""
import os
import subprocess
import sys
import time

import pyatspi

# Roles a person operates: each must say what it is.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_LIST_ITEM,
}
PICTURES = {pyatspi.ROLE_IMAGE}

# Per program: the main window's title, then the states to look at: a
# title, the keys that lead there from the main window (xdotool key names),
# and the title of the window that must then be open. A window other than
# the main window is closed with Escape before the next step.
WALKS = {
    "orbivis": ("Orbivis ->", [
        ("at start", [], "Orbivis ->"),
        ("all views drawn", ["alt+w", "Return", "Return"], "Orbivis ->"),
        ("picture in words", ["ctrl+F6", "ctrl+shift+d"], "Picture in words"),
        ("nucleus dialog", ["alt+p", "Right", "Down", "Return"], "User Defined Nucleus Particle"),
        ("orbit dialog", ["alt+p", "Down", "Right", "Down", "Down", "Return"],
         "User Defined Orbit-Particle"),
        ("about box", ["alt+question", "Return"], "Informations"),
    ]),
    "streuwerk": ("Streuwerk", [
        ("animation mode", [], "Streuwerk"),
        ("trajectory mode", ["F6"], "Streuwerk"),
        ("simulation mode", ["F7"], "Streuwerk"),
        ("picture in words", ["ctrl+F6", "ctrl+shift+d"], "Picture in words"),
        # From the graph, Tab reaches the start button: a few seconds of
        # counting, then the data into memory 1 (a message), again (the
        # question before overwriting), into memory 2, and the comparison.
        ("simulation counted", ["Tab", "Tab", "Tab", "Tab", "space", "sleep", "space"], "Streuwerk"),
        ("memory 1 filled", ["alt+a", "Down", "Down", "Return"], "dialog:Streuwerk"),
        ("memory 1 overwrite question", ["alt+a", "Down", "Down", "Return"], "Daten -> Spektrum"),
        ("memory 2 filled", ["alt+a", "Down", "Down", "Down", "Return"], "dialog:Streuwerk"),
        ("comparison result", ["alt+a", "Up", "Return"], "Ergebnis des Speichervergleichs"),
        ("file dialog", ["alt+a", "Return"], "dialog:"),
        ("about box", ["F5", "alt+question", "Up", "Return"], "Informations"),
    ]),
}


def find_application(name, process, seconds=30):
    pid = process.pid
    deadline = time.time() + seconds
    while time.time() < deadline:
        if process.poll() is not None:
            return None  # it ended before it showed up (no screen yet)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.3)
    return None


def walk(node, path, found, depth=0):
    if node is None or depth > 40:
        return
    try:
        role = node.getRole()
        name = (node.name or "").strip()
        description = (node.description or "").strip()
        states = node.getState()
        count = node.childCount
    except Exception:
        return
    visible = states.contains(pyatspi.STATE_VISIBLE)
    here = f"{path}/{node.getRoleName()} '{name}'"
    # The items of a closed menu are not visible, yet a screen reader reads
    # them as soon as the menu opens: they count as well (separators aside).
    in_menu = role in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)
    operable = visible or in_menu
    if operable and role in INTERACTIVE and not name:
        found["unnamed"].append(here)
    if states.contains(pyatspi.STATE_SHOWING) and role in PICTURES:
        found["pictures"] += 1
        if not description:
            found["undescribed"].append(here)
        else:
            found["descriptions"].append((name, description))
    if role in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW) and visible:
        found["windows"].append(name)
    if role in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FILE_CHOOSER) and visible:
        found["windows"].append("dialog:" + name)
        found["windows"].append(name)
    if operable and role in INTERACTIVE:
        found["interactive"] += 1
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, here, found, depth + 1)


def read_tree(app):
    found = {"unnamed": [], "undescribed": [], "descriptions": [], "windows": [],
             "pictures": 0, "interactive": 0}
    walk(app, "", found)
    return found


def press(keys):
    for key in keys:
        if key == "sleep":
            time.sleep(3)
            continue
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(0.4)


def focus_newest_window(pid):
    """Gives the keyboard focus to the program's newest visible window: the
    dialog just opened."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True, timeout=30).stdout.split()
    if ids:
        subprocess.run(["xdotool", "windowfocus", "--sync", max(ids, key=int)], check=False)
        time.sleep(0.3)


def focus_window(title):
    """Gives the keyboard focus to the visible window whose title starts
    with `title` (there is no window manager to do it)."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title],
                         capture_output=True, text=True, timeout=30).stdout.split()
    if ids:
        subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], check=False)
        time.sleep(0.3)
    return bool(ids)


def main():
    program, name = sys.argv[1], sys.argv[2]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # A program that ends at once (the screen not ready) is started again.
    for attempt in range(3):
        process = subprocess.Popen([program], env=env)
        app = find_application(name, process)
        if app is not None or process.poll() is None:
            break
        time.sleep(2)
    failures = 0
    try:
        if app is None:
            sys.exit(f"{name}: the program did not appear on the accessibility bus")
        main_title, steps = WALKS[name]
        time.sleep(1.5)
        for title, keys, window in steps:
            focus_window(main_title)
            press(keys)
            deadline = time.time() + 15
            found = read_tree(app)
            while not any(w.startswith(window) for w in found["windows"]) and time.time() < deadline:
                time.sleep(0.5)
                found = read_tree(app)
            opened = any(w.startswith(window) for w in found["windows"])
            print(f"{name}, {title}: {found['interactive']} controls, {len(found['unnamed'])} without a name; "
                  f"{found['pictures']} pictures, {len(found['undescribed'])} without a description")
            for line in found["unnamed"]:
                print("  unnamed:", line)
            for line in found["undescribed"]:
                print("  no description:", line)
            for picture, words in found["descriptions"][:8]:
                print(f"  '{picture}': {words[:160]}")
            if not opened:
                print(f"  the window '{window}' did not open; open: {found['windows']}")
            failures += len(found["unnamed"]) + len(found["undescribed"]) + (0 if opened else 1)
            if opened and window != main_title:
                focus_newest_window(process.pid)
                press(["Escape"])
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
    if failures:
        sys.exit(f"{name}: {failures} findings")
    print(f"{name}: every control named, every picture described")


if __name__ == "__main__":
    main()
