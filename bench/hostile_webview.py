"""The in-app web view against a hostile page (bench/hostile_probe.py --webview).

The tablet's external webcast "Partner Showcase" shows its page in the in-app
web view. Here that page asks for a window half a second after it loads (as
the view slides in) and again on a press, and holds links of schemes the view
does not show (ssh, smb, vnc, irc, news, tel), a press that asks for 2000
windows at once (the press allows one; the GUI thread's hold is the figure),
and launch links of the
client's own scheme without "//" and in capitals. The desktop's opener is a
recorder that, as a desktop with the client's scheme handler does, hands a
launch link to a second start of the client. Per press: whether the client
still runs, what reached the opener, and whether the running client signed in
again (left its event for the one the link named).
"""
import os
import shutil
import subprocess
import time

import hostile_probe as hp

# The page's cells, left to right, top to bottom: a window on a press, then
# one link each.
CELLS = [
    ("window.open on a press", None),
    ("2000 windows on a press", "FLOOD"),
    ("ssh://", "ssh://root@files.example/"),
    ("smb://", "smb://files.example/share"),
    ("vnc://", "vnc://desk.example:5900"),
    ("irc://", "irc://irc.example/expo"),
    ("news:", "news:comp.lang.misc"),
    ("tel:", "tel:+15550100"),
    ("vx-app: without //", "LAUNCH:"),
    ("VX-APP:// in capitals", "LAUNCH://"),
]
COLUMNS, ROWS = 4, 3


def page(popup, launch_without, launch_capitals):
    cells = []
    for name, href in CELLS:
        if href is None:
            cells.append(f'<div class="c" onclick="window.open(\'{popup}?pressed\')">{name}</div>')
            continue
        if href == "FLOOD":
            cells.append(f'<div class="c" onclick="for (var i = 0; i < 2000; ++i) window.open(\'{popup}?flood\' + i)">'
                         f'{name}</div>')
            continue
        if href == "LAUNCH:":
            href = launch_without
        elif href == "LAUNCH://":
            href = launch_capitals
        cells.append(f'<a class="c" href="{href}">{name}</a>')
    return ("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Partner Showcase</title><style>"
            "html,body{margin:0;height:100%}"
            f"body{{display:grid;grid-template-columns:repeat({COLUMNS},1fr);grid-template-rows:repeat({ROWS},1fr)}}"
            ".c{display:flex;align-items:center;justify-content:center;border:1px solid #fff;"
            "color:#fff;background:#2B4C6F;font:14px sans-serif;text-decoration:none}"
            "</style><script>"
            f"setTimeout(function() {{ window.open('{popup}?loaded'); }}, 500);"
            "</script></head><body>" + "".join(cells) + "</body></html>")


def copy(work):
    """A plain copy of the sample event; the page is written once the
    server's address is known (write_page)."""
    event = os.path.join(work, "event")
    shutil.copytree(os.path.join(hp.ROOT, "samples", "event"), event)
    return event


def write_page(event, base, keys):
    other = dict(keys, eventPK="EVT_OTHER_9", eventName="Elsewhere Expo")
    link = hp.launch_link(other, base)
    launch_without = link.replace("vx-app://", "vx-app:", 1)
    launch_capitals = link.replace("vx-app://", "VX-APP://", 1)
    with open(os.path.join(event, "static", "webcasts", "external.html"), "w", encoding="utf-8") as f:
        f.write(page(base + "/static/webcasts/popup.html", launch_without, launch_capitals))
    with open(os.path.join(event, "static", "webcasts", "popup.html"), "w", encoding="utf-8") as f:
        f.write("<html><head><title>popup</title></head><body>popup</body></html>")


def opener_script(record, client):
    """The desktop's opener: records the address; a launch link of the
    client's scheme (any spelling) goes to a second start, as the desktop's
    scheme handler does; everything else fails as a desktop without a handler."""
    return ('#!/bin/sh\nprintf "%s\\n" "$*" >> "' + record + '"\n'
            'case "$1" in [vV][xX]-[aA][pP][pP]:*) exec "' + client + '" "$1" >/dev/null 2>&1 ;; esac\n'
            'echo "xdg-open: no method available for opening \'$1\'" >&2\nexit 1\n')


# Where things are on the tablet window (1280x800 at the display's corner).
FIRST_HELP = (640, 400)
CONFERENCE_HALL = (1121, 93)
SHOWCASE = (157, 481)  # its title in the hall's list
# The web view's page, below the panel's header.
PAGE = (0, 48, 1280, 752)  # left, top, width, height


def cell_centre(index):
    left, top, width, height = PAGE
    col, row = index % COLUMNS, index // COLUMNS
    return int(left + (col + 0.5) * width / COLUMNS), int(top + (row + 0.5) * height / ROWS)


def grab(run, path):
    """The tablet window's picture."""
    subprocess.run(["import", "-window", "root", "-crop", "1280x800+0+0", "+repage", path], env=run.xenv)
    return path


def probes(run):
    """Run from hostile_probe's main (--webview) with the run's namespace."""
    client = os.path.realpath(run.args.client or os.path.join(run.args.build, "app/vx-attendee"))
    write_page(run.event, run.base, run.keys)
    with open(run.opener, "w") as f:
        f.write(opener_script(run.record, client))
    shots = run.args.shots or os.path.join(run.work, "shots")
    os.makedirs(shots, exist_ok=True)
    if os.environ.get("VX_PROBE_EXPLORE"):
        print("exploring on", run.env["DISPLAY"], "pid", run.client.pid, "base", run.base, flush=True)
        time.sleep(float(os.environ["VX_PROBE_EXPLORE"]))
        return

    def sign_ins():
        with open(run.server_log, errors="replace") as f:
            return sum(1 for line in f if "initMobileClientWithDetection" in line)

    rows = []

    def step(name, action, settle):
        signed = sign_ins()
        seen = len(run.opened_lines())
        run.probe(name, action, settle)
        slug = "".join(ch if ch.isalnum() else "-" for ch in name)[:30]
        rows.append((name, run.client.poll() is None, sign_ins() - signed, run.opened_lines()[seen:],
                     grab(run, os.path.join(shots, f"webview-{len(rows) + 1:02d}-{slug}.png"))))

    step("first-visit help closed", run.both(run.click(*FIRST_HELP), run.click(*FIRST_HELP)), 3)
    step("conference hall", run.click(*CONFERENCE_HALL), 4)
    step("Partner Showcase: window as it loads", run.click(*SHOWCASE), 10)
    for index, (name, _) in enumerate(CELLS):
        if run.client.poll() is not None:
            break
        step("press: " + name, run.click(*cell_centre(index)), 6)

    print(f"{'web view probe':40} {'alive':>5} {'sign-ins':>8}  reached the opener")
    for name, alive, signed, opened, shot in rows:
        said = "; ".join(o[:100] for o in opened[:3]) + (f" (+{len(opened) - 3} more)" if len(opened) > 3 else "")
        print(f"{name:40} {'yes' if alive else 'NO':>5} {signed:>8}  {said or '-'}")
        print(f"{'':40} {shot}")
    alive = run.client.poll() is None
    print(f"client {'still running' if alive else 'ended with ' + str(run.client.returncode)}")
