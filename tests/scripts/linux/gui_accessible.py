"""Reads the Fotoplet window through AT-SPI, as a screen reader does: every control
with its role and the name a user reads; presses "Vytvoř galerii (L->H)" through the
action interface. Run by gui_accessible.sh and gui_wayland.sh with Debian's own Python 3.
  gui_accessible.py [--keep-browser] [--end]
With --keep-browser the check box "Po dokončení otevřít v internetovém prohlížeči"
stays checked, else it is unchecked through its action first; with --end "Konec" is
pressed a second after the run."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Fotoplet":
                return app
        time.sleep(0.1)
    fail("no application 'Fotoplet' on the accessibility bus")


def walk(node, found):
    for child in node:
        if child is None:
            continue
        found.append((child.getRoleName(), child.name, child))
        walk(child, found)


app = find_application()
found = []
walk(app, found)
names = {(role, name) for role, name, _ in found}

# The roles and names a user meets, in the window's language.
expected = [
    ("label", "nazev vystupniho souboru:"),
    ("text", "nazev vystupniho souboru:"),
    ("text", "titulek stranky:"),
    ("text", "barva pozadi:"),
    ("text", "barva textu:"),
    ("text", "barva odkazu:"),
    ("text", "barva navstiveneho odkazu:"),
    ("text", "barva aktivniho odkazu:"),
    ("check box", "Respektovat zadany nazev souboru"),
    ("check box", "Po dokončení otevřít v internetovém prohlížeči"),
    ("push button", "Vytvoř galerii (L->H)"),
    ("push button", "Vytvoř galerii (H->L)"),
    ("push button", "Konec"),
    ("list", "Adresář s High quality snímky"),
    ("list", "Adresář pro dohledání Low quality snímků"),
]
missing = [pair for pair in expected if pair not in names]
if missing:
    fail("not in the tree: %s\nthe tree: %s" % (missing, sorted(names)))

# The window, by its caption.
if not any(name == "Fotoplet" and role in ("frame", "window", "filler") for role, name, _ in found):
    fail("no window named 'Fotoplet'")

# Every edit box, check box, button and list has a name.
for role, name, _ in found:
    if role in ("text", "check box", "push button", "list") and not name:
        fail("a %s without a name" % role)

# A list's entries are there too, by the names shown.
lists = [node for role, name, node in found if role == "list"]
entries = [child.name for child in lists[0] if child is not None]
if "low" not in entries or "high" not in entries:
    fail("the list's entries: %s" % entries)


def press(role, name):
    for r, n, node in found:
        if r == role and n == name:
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
                    action.doAction(i)
                    return
            fail("%s '%s' has no press action: %s" % (
                role, name, [action.getName(i) for i in range(action.nActions)]))
    fail("no %s '%s'" % (role, name))


# The check box toggles through its action: unchecked, no browser, a message instead.
if "--keep-browser" not in sys.argv:
    press("check box", "Po dokončení otevřít v internetovém prohlížeči")
    time.sleep(0.3)
press("push button", "Vytvoř galerii (L->H)")
print("pressed")
if "--end" in sys.argv:
    time.sleep(1)
    press("push button", "Konec")
