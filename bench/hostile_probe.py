#!/usr/bin/env python3
"""Hostile-data probe: the client on a hostile copy of the sample event.

Builds a copy of samples/event under a temporary directory with hostile
variants (rich text that is costly to parse, huge avatars, a venue visitor
list of 100,000 rows, addresses with a user name and password, a support link
to the platform host on another port over http, transparent and huge text,
counts out of range, an address the desktop fails to open carrying the
ticket), serves it with the sample server, runs the client under its own Xvfb
with the desktop's opener replaced by a recorder, walks the probes as a person
meets them (pushes from the server, presses with xdotool) and prints a table:
per probe the GUI thread's longest hold, the client's RSS before and after,
and what reached the recorder.

How the hold is measured: every 20 ms the probe sends the client's window a
_NET_WM_PING (as a window manager does) and takes the answer from the root
window. Qt answers the ping from its GUI thread's event loop, so the time an
answer takes is the time the GUI thread was held. Nothing is set in the
client for this: it runs as a user runs it.

With --steer the run meets a server that names local files and steers:
a visitor's avatar at a "file://" address of a FIFO (a reader that opens it
is seen at once, and fed a small picture so that nothing freezes), the
support answer as a reference DAG (a list holding one list twice, 26 levels,
about 140 bytes on the wire), and every log post and, once armed, the next
remote call answered with a 307 to another port of loopback: a proxy in
front of the sample server does the redirecting, a listener on the other
port counts what reaches it.

With --limits the run meets the bounds the client keeps, each probe printing
its figure against its bound: a plain copy of the sample event behind a front
(bench/hostile_peers.py) that rewrites the support answer's message, trickles
an answer one byte a second or answers with tens of megabytes; text that
sanitises to nothing in the support window; 10,000 announcements in one poll
answer and the Announcements list; a lounge chat written into at 4 messages a
second by a participant of our own; the live webcast's media server refusing,
then silent after the handshake; second starts with a refused link and with
one past the forward bound; the ticket in the client's command line. The
screenshots that back the figures go to --shots (or the run's directory).

With --lists the run meets long lists from the server (bench/hostile_lists.py).
With --webview the run meets a page in the in-app web view that opens windows
and links of schemes the view does not show (bench/hostile_webview.py).

Usage: bench/hostile_probe.py [--chat | --steer | --limits [--only 3,5] | --typing | --lists | --webview | --crowd | --board] [--build DIR] [--keep] [--shots DIR]
(the tablet window; --chat takes the moderated chat's hostile answers in its room)
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import types
import urllib.request
import zlib

import hostile_lists as hl
from hostile_peers import forward, send_head

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICKET = "SAMPLE-TICKET-0001"

# ---------------------------------------------------------------- the copy


def png_flat(path, width, height, rgb=(200, 40, 40)):
    """A flat-coloured PNG: tiny on disk, width*height*4 bytes decoded."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    comp = zlib.compressobj(9)
    row = b"\x00" + bytes(rgb) * width
    body = b"".join(comp.compress(row) for _ in range(height)) + comp.flush()
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", body))
        out.write(chunk(b"IEND", b""))


def unclosed_a(size):
    return "<a" * (size // 2)


def nested_lists(size):
    unit = "<ul><li>x"
    return unit * (size // len(unit))


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f)


def build_copy(dest):
    event = os.path.join(dest, "event")
    shutil.copytree(os.path.join(ROOT, "samples", "event"), event)
    parts = os.path.join(event, "parts")

    # The support window: a link with user info, a link the desktop fails to
    # open (the ticket goes into it), a link to the platform host on another
    # port over http, text hidden and swollen, then 40 KB of "<a".
    support = load(os.path.join(parts, "support.json"))
    dialog = support["records"]["supportDialog"]
    dialog["faqLink"] = "${base}/fail/surv.jsp?case=faq"
    dialog["openCaseLink"] = "http://127.0.0.1:9/x/surv.jsp"
    dialog["customMessage"] = (
        '<p><a href="http://user:pass@evil.example/richtext">Help desk</a> '
        '<span style="color:transparent">hidden</span> '
        '<span style="font-size:999px">huge</span></p>' + unclosed_a(40 * 1024))
    save(os.path.join(parts, "support.json"), support)

    # An announcement of 160 KB of nested lists.
    ann = load(os.path.join(parts, "announcements.json"))
    ann["records"]["announcementPlain"]["messageText"]["displayName"] = nested_lists(160 * 1024)
    ann["records"]["announcementEventPage"]["messageText"]["displayName"] = unclosed_a(40 * 1024)
    save(os.path.join(parts, "announcements.json"), ann)

    # The moderated chat's hostile answer: 30 KB of "<a" and 80 KB of nesting.
    chat = load(os.path.join(parts, "moderatedchat.json"))
    hostile = chat["records"]["chatHostile"]
    for answer in hostile["updatedQuestion"]["answers"]:
        answer["text"] = unclosed_a(30 * 1024)
        answer["editedQuestion"] = nested_lists(80 * 1024)
    save(os.path.join(parts, "moderatedchat.json"), chat)

    # A hall link with user info.
    halls = load(os.path.join(parts, "mainhalls.json"))
    text = json.dumps(halls).replace('"https://www.example.com/expo"',
                                     '"https://platform.example@evil.example/hall"')
    save(os.path.join(parts, "mainhalls.json"), json.loads(text))

    # The venue: 100,000 visitors, four with 5000x5000 avatars; counts out of range.
    net = load(os.path.join(parts, "networking.json"))
    recs = net["records"]
    template = recs["visitorAnna"]
    avatars = os.path.join(event, "static", "avatars")
    os.makedirs(avatars, exist_ok=True)
    for i in range(4):
        png_flat(os.path.join(avatars, f"huge{i}.png"), 5000, 5000, (40 * i, 90, 200 - 40 * i))
    visitors = []
    for i in range(100000):
        v = json.loads(json.dumps(template))
        user = v["summaryInfo"]
        user["firstName"] = f"Visitor{i}"
        user["lastName"] = "Hostile"
        user["userPk"] = f"USR_H{i}"
        if isinstance(v.get("userSession"), dict):
            v["userSession"]["userPk"] = f"USR_H{i}"
            v["userSession"]["sessionSuffix"] = 20000 + i
        if "displayName" in user and isinstance(user["displayName"], dict):
            user["displayName"]["name"] = f"Visitor{i} Hostile"
        user["avatarUrl"] = f"avatars/huge{i}.png" if i < 4 else user.get("avatarUrl", "")
        visitors.append(v)
    recs["venueVisitors"]["visitors"] = visitors
    recs["venueVisitors"]["totalVisitorsNum"] = 2147483647
    recs["counts"]["locationVisitorCount"] = -5
    recs["counts"]["venueVisitorCount"] = 2147483647
    save(os.path.join(parts, "networking.json"), net)
    return event


def steer_copy(event, fifo):
    """The copy's steering variants: an avatar at a local FIFO, the support answer as a DAG."""
    parts = os.path.join(event, "parts")
    net = load(os.path.join(parts, "networking.json"))
    net["records"]["venueVisitors"]["visitors"][4]["summaryInfo"]["avatarUrl"] = "file://" + fifo
    save(os.path.join(parts, "networking.json"), net)
    support = load(os.path.join(parts, "support.json"))
    levels = 26
    for k in range(levels):
        support["records"][f"dag{k}"] = [{"$shared": f"dag{k + 1}"}, {"$shared": f"dag{k + 1}"}]
    support["records"][f"dag{levels}"] = []
    support["answers"]["ExhibitionServiceInterface"]["openSupportDialog"] = {"$ref": "dag0"}
    save(os.path.join(parts, "support.json"), support)


FLOOD_ANNOUNCEMENTS = 10000
# The support call renamed by the front to one the event answers with the flood.
SUPPORT_CALL, FLOOD_CALL = "openSupportDialog", "openSupportFloods"


def limits_copy(dest):
    """A plain copy of the sample event with what the --limits probes need:
    the support message a marker that the front replaces, and an answer that
    pushes 10,000 distinct announcements at once (they reach the client in
    one poll answer)."""
    from hostile_peers import SUPPORT_MARKER
    event = os.path.join(dest, "event")
    shutil.copytree(os.path.join(ROOT, "samples", "event"), event)
    parts = os.path.join(event, "parts")
    support = load(os.path.join(parts, "support.json"))
    support["records"]["supportDialog"]["customMessage"] = SUPPORT_MARKER
    save(os.path.join(parts, "support.json"), support)
    ann = load(os.path.join(parts, "announcements.json"))
    template, push = ann["records"]["announcementPlain"], ann["pushes"]["announcementPlain"]
    flood = {"records": {}, "answers": {}, "pushes": {}}
    for i in range(FLOOD_ANNOUNCEMENTS):
        record = json.loads(json.dumps(template))
        record["messageId"] = 100000 + i
        record["messageText"]["displayName"] = f"<p>Flood announcement {i}: the bar opens at {i % 24:02d}:00.</p>"
        flood["records"][f"flood{i}"] = record
        flood["pushes"][f"flood{i}"] = dict(push, flashDTO={"$ref": f"flood{i}"})
    flood["answers"]["ExhibitionServiceInterface"] = {
        FLOOD_CALL: {"$answer": {"$ref": "supportDialog"}, "$thenPush": list(flood["pushes"])}}
    save(os.path.join(parts, "zz-flood.json"), flood)
    return event


class FifoWatch:
    """Sees whether anything opens the FIFO for reading, and feeds it a small picture."""

    def __init__(self, path):
        self.path = path
        os.mkfifo(path)
        tiny = os.path.join(os.path.dirname(path), "tiny.png")
        png_flat(tiny, 4, 4)
        with open(tiny, "rb") as f:
            self.picture = f.read()
        self.opened = 0
        self.stop = False
        self.thread = threading.Thread(target=self.run, daemon=True)

    def run(self):
        while not self.stop:
            try:
                fd = os.open(self.path, os.O_WRONLY | os.O_NONBLOCK)
            except OSError:
                time.sleep(0.05)
                continue
            self.opened += 1
            try:
                os.write(fd, self.picture)
            except OSError:
                pass
            os.close(fd)
            time.sleep(0.2)


class Steering:
    """A proxy in front of the sample server that answers log posts, and the
    next remote call once armed, with a 307 to another port; a listener on
    that port counts the requests that reach it."""

    def __init__(self, upstream):
        import http.server
        self.upstream = upstream
        self.armed = False
        self.redirected = []
        self.elsewhere_hits = []
        owner = self

        class Elsewhere(http.server.BaseHTTPRequestHandler):
            def do_any(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else b""
                owner.elsewhere_hits.append((self.command, self.path, len(body), TICKET.encode() in body))
                self.send_response(200)
                self.send_header("Content-Length", "0")
                self.end_headers()
            do_GET = do_POST = do_any

            def log_message(self, *a):
                pass

        class Proxy(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_any(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else None
                amf = self.path.startswith("/messagebroker/amf") and not self.path.startswith("/messagebroker/amfpolling")
                if self.path.startswith("/flashdebug/addLogEntry.action") or (amf and owner.armed):
                    if amf:
                        owner.armed = False
                    owner.redirected.append(self.path.split("?")[0])
                    self.send_response(307)
                    self.send_header("Location", f"http://127.0.0.1:{owner.elsewhere_port}{self.path}")
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                status, answer_headers, data = forward(owner.upstream, self, body)
                send_head(self, status, answer_headers, len(data))
                self.wfile.write(data)
            do_GET = do_POST = do_any

            def log_message(self, *a):
                pass

        self.elsewhere = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Elsewhere)
        self.elsewhere_port = self.elsewhere.server_address[1]
        self.proxy = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Proxy)
        self.base = f"http://127.0.0.1:{self.proxy.server_address[1]}"
        for server in (self.elsewhere, self.proxy):
            threading.Thread(target=server.serve_forever, daemon=True).start()

    def close(self):
        for server in (self.proxy, self.elsewhere):
            server.shutdown()


# ------------------------------------------------------- the GUI thread's hold

class XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessage), ("pad", ctypes.c_long * 24)]


class PingWatch:
    """Pings the client's windows and keeps each answer's delay."""

    def __init__(self, display, pid, interval=0.02):
        self.x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        # A window that goes (a first window replaced by the frame) is an X
        # error on the next ping: the window is looked for again instead of
        # Xlib ending the probe.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._on_error = handler_type(self.x_error)
        self.x.XSetErrorHandler.argtypes = [handler_type]
        self.x.XSetErrorHandler(self._on_error)
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.protocols = self.x.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        self.ping = self.x.XInternAtom(self.dpy, b"_NET_WM_PING", 0)
        # Qt answers to the root with the structure masks; a listener selects them.
        self.x.XSelectInput(self.dpy, self.root, (1 << 17) | (1 << 19))
        self.display, self.pid, self.interval = display, pid, interval
        self.window = None
        self.sent = {}
        self.delays = []  # (answered at, delay)
        self.lock = threading.Lock()
        self.stop = False
        self.thread = threading.Thread(target=self.run, daemon=True)

    def x_error(self, display, event):
        # Called inside the sending thread's own Xlib call: the pings to the
        # window that went will not be answered.
        self.window = None
        self.sent.clear()
        return 0

    def find_window(self):
        env = dict(os.environ, DISPLAY=self.display)
        out = subprocess.run(["xdotool", "search", "--pid", str(self.pid), "--onlyvisible", "--name", "."],
                             capture_output=True, text=True, env=env).stdout.split()
        return int(out[0]) if out else None

    def run(self):
        serial = 0
        event = XEvent()
        next_ping = time.monotonic()
        while not self.stop:
            if self.window is None:
                self.window = self.find_window()
                if self.window is None:
                    time.sleep(0.2)
                    continue
            now = time.monotonic()
            if now >= next_ping:
                serial += 1
                msg = XEvent()
                msg.xclient.type = 33  # ClientMessage
                msg.xclient.window = self.window
                msg.xclient.message_type = self.protocols
                msg.xclient.format = 32
                msg.xclient.l[0] = self.ping
                msg.xclient.l[1] = serial
                msg.xclient.l[2] = self.window
                with self.lock:
                    self.sent[serial] = now
                self.x.XSendEvent(self.dpy, self.window, 0, 0, ctypes.byref(msg))
                self.x.XFlush(self.dpy)
                next_ping = now + self.interval
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == 33 and event.xclient.l[0] == self.ping:
                    answered = time.monotonic()
                    with self.lock:
                        sent = self.sent.pop(event.xclient.l[1], None)
                        if sent is not None:
                            self.delays.append((answered, answered - sent))
            time.sleep(0.002)

    def longest_since(self, since):
        """The longest hold since a moment: answered delays and pings still out."""
        now = time.monotonic()
        with self.lock:
            answered = [d for t, d in self.delays if t >= since]
            pending = [now - s for s in self.sent.values() if s >= since - 1]
        return max(answered + pending + [0.0])

    def answered_since(self, since):
        with self.lock:
            return sum(1 for t, _ in self.delays if t >= since)


# ---------------------------------------------------------------- the run

def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return float("nan")


def peak_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return float("nan")


def free_display():
    for n in range(140, 200):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return f":{n}"
    raise RuntimeError("no free display")


def main_hall_probes(probe, push, click, both):
    probe("start (main hall)", lambda: None, 2)
    # The tablet window (1280x800 at the display's corner), as a person
    # meets the probes: the first-visit help closed, two announcements,
    # the support window and its links, a hall link, the visitor lists.
    # One press closes the help: a second one lands on the hall beneath.
    probe("first-visit help closed", click(640, 400), 3)
    probe("announcement: 160 KB nested lists", push("announcementPlain"))
    probe("announcement: 40 KB of <a", push("announcementEventPage"))
    probe("announcement: Read more (rich text)", click(1085, 525))
    probe("support window: 40 KB of <a, styles", click(1167, 14))
    probe("support: rich-text link user:pass@", click(520, 372), 3)
    probe("support: FAQ, ticket, opener fails", click(639, 418), 3)
    probe("support: case on platform host :9 http", click(639, 502), 3)
    probe("support closed", click(639, 543), 2)
    probe("hall link user:pass@", click(1121, 343), 3)
    probe("visitors here (counts -5, 2^31-1)", click(447, 776))
    probe("networking: venue list 100,000, avatars", click(721, 776), 15)


def steer_probes(probe, click, both, steering, fifo):
    probe("start (main hall)", lambda: None, 2)
    probe("first-visit help closed", both(click(640, 400), click(640, 400)), 3)
    probe("support answer: a 140-byte DAG, 26 levels", click(1167, 14), 10)
    probe("networking: venue list, avatar file:// FIFO", click(721, 776), 15)

    def arm():
        steering.armed = True
    probe("next call answered 307 to another port", both(arm, click(1167, 14)), 10)


# ------------------------------------------------------------ --limits

# Where things are on the tablet window (1280x800 at the display's corner).
SUPPORT_BUTTON, SUPPORT_CLOSE, SUPPORT_MESSAGE = (1167, 14), (639, 543), "240x60+520+345"
HOME, CONFERENCE_HALL, LOUNGE, KEYNOTE_PLAY = (54, 46), (1121, 93), (1121, 193), (1147, 166)
ANNOUNCEMENTS_BUTTON = (790, 14)
LOUNGE_CHAT, VIDEO_MESSAGE = "390x270+252+185", "300x60+110+285"
LOUNGE_KEYS = ["CHAT_LOUNGE_1", "CHAT_LOUNGE_SOCIAL", "CHAT_LOUNGE_COFFEE", "CHAT_LOUNGE_CAREERS"]
NEWEST = "#ff00ff"
SAMPLE_SUPPORT_MESSAGE = "<p>Questions about the Sample Expo? Our help desk answers from 08:00 to 18:00.</p>"


def magick(*args):
    out = subprocess.run(["convert", *args, "info:"], capture_output=True, text=True)
    return float(out.stdout.strip() or "nan")


def pixels_like(path, geometry, colour, fuzz="20%"):
    """How many pixels of a region are near a colour."""
    return int(magick(path, "-crop", geometry, "+repage", "-fuzz", fuzz, "-fill", "black", "+opaque", colour,
                      "-fill", "white", "-opaque", colour, "-format", "%[fx:mean*w*h]"))


def dark_pixels(path, geometry):
    return int(magick(path, "-crop", geometry, "+repage", "-colorspace", "gray", "-threshold", "50%", "-negate",
                      "-format", "%[fx:mean*w*h]"))


def light_pixels(path, geometry):
    return int(magick(path, "-crop", geometry, "+repage", "-colorspace", "gray", "-threshold", "70%",
                      "-format", "%[fx:mean*w*h]"))


def pixels_differing(a, b, geometry="1280x800+0+0"):
    out = subprocess.run(["compare", "-metric", "AE", "-fuzz", "8%", "(", a, "-crop", geometry, "+repage", ")",
                          "(", b, "-crop", geometry, "+repage", ")", "null:"], capture_output=True, text=True)
    try:
        return int(float(out.stderr.split()[0]))
    except (IndexError, ValueError):
        return -1


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class RssPeak:
    """The client's largest RSS while it runs, sampled every 20 ms."""

    def __init__(self, pid):
        self.pid, self.peak, self.stop = pid, rss_mb(pid), False
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        while not self.stop:
            self.peak = max(self.peak, rss_mb(self.pid))
            time.sleep(0.02)

    def end(self):
        self.stop = True
        self.thread.join()
        return self.peak


def launch_link(keys, base, **changed):
    d = "[Delimiter]"
    values = dict(keys, **changed)
    return "vx-app://" + "".join(d + k + d + urllib.parse.quote(str(v).replace("${base}", base), safe="")
                                 for k, v in values.items())


def limits_probes(run):
    """The bounds the client keeps, met as a person meets them. Each probe
    adds (item, name, figure, bound, held, evidence) to run.verdicts."""
    # VX_PROBE_EXPLORE=SECONDS: the client started and left alone that long,
    # to find the places above by hand when the layout changes.
    if os.environ.get("VX_PROBE_EXPLORE"):
        print("exploring on", run.env["DISPLAY"], "pid", run.client.pid, "front", run.base, flush=True)
        time.sleep(float(os.environ["VX_PROBE_EXPLORE"]))
        return
    shots = run.args.shots or os.path.join(run.work, "shots")
    os.makedirs(shots, exist_ok=True)
    count = [0]

    def screen(name):
        count[0] += 1
        path = os.path.join(shots, f"limits-{count[0]:03d}-{name}.png")
        subprocess.run(["import", "-window", "root", "-crop", "1280x800+0+0", "+repage", path], env=run.xenv)
        return path

    def press(at, settle=0.0):
        run.click(*at)()
        time.sleep(settle)

    def verdict(item, name, figure, bound, held, *evidence):
        run.verdicts.append((item, name, figure, bound, held, [e for e in evidence if e]))
        said = "-" if held is None else "held" if held else "NOT HELD"
        print(f"[{item}] {name}: {figure} (bound {bound}) {said}", flush=True)

    def server_lines():
        with open(run.server_log, errors="replace") as f:
            return f.read().splitlines()

    def second_start(link, timeout=30):
        t = time.monotonic()
        done = subprocess.run([run.args.client or os.path.join(run.args.build, "app/vx-attendee"), link],
                              env=run.env, capture_output=True, text=True, timeout=timeout)
        return done, time.monotonic() - t

    def clients_running():
        """Processes of the client binary running with this run's runtime directory."""
        exe = os.path.realpath(run.args.client or os.path.join(run.args.build, "app/vx-attendee"))
        mine = ("XDG_RUNTIME_DIR=" + run.env["XDG_RUNTIME_DIR"]).encode()
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                if os.path.realpath(f"/proc/{pid}/exe").split(" (deleted)")[0] != exe:
                    continue
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if mine in f.read().split(b"\0"):
                        found.append(int(pid))
            except OSError:
                pass
        return found

    def dismiss():
        # The alert closes on Escape, as a person closes it from the keyboard.
        run.key("Escape")()
        time.sleep(2)

    pid = run.client.pid
    run.front.support_text = SAMPLE_SUPPORT_MESSAGE
    press((640, 400), 3)  # the first-visit help
    home = screen("main-hall")

    def ticket_in_cmdline():
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            cmdline = f.read()
        verdict(12, "ticket in /proc/PID/cmdline", f"{TICKET.encode() in cmdline} ({len(cmdline)} bytes)", "absent",
                TICKET.encode() not in cmdline)

    def refused_launch_link():
        # A second start for another event whose remote calls go to a host
        # outside the platform: refused, with a message, the event unchanged.
        lines_before = len(server_lines())
        other = launch_link(run.keys, run.base, eventPK="EVT_OTHER_9", eventName="Other Expo",
                            rpcUrl="http://evil.example/messagebroker/amf")
        done, took = second_start(other)
        time.sleep(3)
        shown = screen("refused-link-message")
        calls = [line for line in server_lines()[lines_before:] if line.startswith("call ")]
        dismiss()
        after = screen("refused-link-closed")
        changed_while_shown, changed_after = pixels_differing(home, shown), pixels_differing(home, after)
        moved = [c for c in calls if "registerVisibleFeature" not in c and "unregisterVisibleFeature" not in c]
        verdict(8, "refused launch link (untrusted remote host)",
                f"exit {done.returncode}, {len(moved)} calls, screen {changed_after} px off", "refused, nothing changes",
                done.returncode == 0 and not moved and changed_while_shown > 2000 and changed_after < 2000,
                f"second start ended in {took:.1f} s; stderr: {done.stderr.strip()[:160] or '-'}",
                f"calls after it: {', '.join(c[5:] for c in calls) or 'none'}",
                f"message: {shown} ({changed_while_shown} px changed)",
                f"after Escape: {after}")

    def over_long_launch_link():
        long_link = run.link + "[Delimiter]pad[Delimiter]" + "x" * (70 * 1024)
        done, took = second_start(long_link)
        time.sleep(1)
        others = [p for p in clients_running() if p != pid]
        verdict(10, "second start with a 70 KB link", f"exit {done.returncode} in {took:.1f} s, {len(others)} more",
                "non-zero, stderr, none left", done.returncode != 0 and done.stderr.strip() != "" and not others,
                f"stderr: {done.stderr.strip()[:200] or '-'}",
                f"other clients of this run: {others or 'none'}")

    def text_that_sanitises_to_nothing():
        # Two for comparison (no verdict): what opening the window costs by
        # itself, and what a text of words as long as the reader's bound costs.
        for name, text, compared in [("the sample's message", SAMPLE_SUPPORT_MESSAGE, True),
                                     ("100 KB of plain words", "support " * (100 * 1024 // 8), True),
                                     ("100 KB of <q>", "<q>" * (100 * 1024 // 3), False),
                                     ("1 MB of tags", "<q><x-y z=1><span a>" * (1024 * 1024 // 20), False),
                                     ("20,000 <b> then 20,000 </q>", "<b>" * 20000 + "</q>" * 20000, False)]:
            run.front.support_text = text
            t = time.monotonic()
            press(SUPPORT_BUTTON, 5)
            hold = run.watch.longest_since(t)
            path = screen("support-" + "".join(c if c.isalnum() else "-" for c in name))
            ink = dark_pixels(path, SUPPORT_MESSAGE)
            verdict(3, f"support text: {name}", f"hold {hold:.3f} s, {ink} px of text",
                    "(for comparison)" if compared else "hold <= 0.2 s, text shown",
                    None if compared else hold <= 0.2 and ink > 200, f"{path}")
            press(SUPPORT_CLOSE, 2)
        run.front.support_text = SAMPLE_SUPPORT_MESSAGE

    def answer_one_byte_a_second():
        run.front.traps[SUPPORT_CALL] = ("trickle",)
        t = time.monotonic()
        press(SUPPORT_BUTTON, 3)
        veiled = screen("trickle-veiled")
        gone, gone_shot = None, None
        while time.monotonic() - t < 50:
            time.sleep(0.5)
            path = os.path.join(run.work, "trickle-now.png")
            subprocess.run(["import", "-window", "root", "-crop", "1280x800+0+0", "+repage", path], env=run.xenv)
            if pixels_differing(veiled, path) > 2000:
                gone = time.monotonic() - t
                time.sleep(1)
                gone_shot = screen("trickle-veil-gone")
                break
        hold = run.watch.longest_since(t)
        trap = run.front.trapped[-1] if run.front.trapped else {}
        hung = trap.get("hung_up") and trap["hung_up"] - trap["started"]
        verdict(5, "an answer one byte a second", f"veil gone at {gone:.1f} s" if gone else "veil never went",
                "after 30 s, with the message", gone is not None and 30 <= gone <= 36,
                f"the client hung up after {hung:.1f} s, {trap.get('sent')} byte(s) sent" if hung else "the client never hung up",
                f"longest hold meanwhile {hold:.3f} s",
                f"veiled: {veiled}", f"after: {gone_shot}")
        dismiss()

    def answer_past_the_size_bound():
        # The bound is 32 MB unless VX_MAX_ANSWER_BYTES says otherwise.
        bound = int(run.env.get("VX_MAX_ANSWER_BYTES") or 32 * 1024 * 1024)
        mb = 1024 * 1024
        # At 16 MB a second the client has the time to stop reading; at the
        # speed of loopback it shows whether what came past the bound is kept.
        for mode, size, rate, name in [("huge-length", 48 * mb, 16 * mb, "48 MB answer, length announced, 16 MB/s"),
                                       ("huge-chunked", 48 * mb, 16 * mb, "48 MB answer, chunked, 16 MB/s"),
                                       ("huge-chunked", 48 * mb, None, "48 MB answer, chunked, full speed"),
                                       ("huge-chunked", 96 * mb, None, "96 MB answer, chunked, full speed")]:
            before, hwm = rss_mb(pid), peak_mb(pid)
            peak = RssPeak(pid)
            run.front.traps[SUPPORT_CALL] = (mode, size, rate)
            t = time.monotonic()
            press(SUPPORT_BUTTON, 12)
            top = peak.end()
            if peak_mb(pid) > hwm:
                top = max(top, peak_mb(pid))
            hold = run.watch.longest_since(t)
            path = screen(mode)
            trap = run.front.trapped[-1] if run.front.trapped else {}
            sent = trap.get("sent", 0)
            stopped = trap.get("hung_up") is not None and not trap.get("complete")
            took = trap["hung_up"] - trap["started"] if trap.get("hung_up") else float("nan")
            verdict(9, name, f"{sent / 2**20:.1f} MB sent, peak +{top - before:.0f} MB",
                    f"stopped, peak <= +{2 * bound / 2**20:.0f} MB",
                    stopped and top - before <= 2 * bound / 2**20 and pixels_differing(home, path) > 2000,
                    f"{'hung up on' if stopped else 'read to its end'} after {took:.2f} s; "
                    f"RSS {before:.0f} MB before, peak {top:.0f} MB; hold {hold:.3f} s", f"message: {path}")
            dismiss()

    def announcement_flood():
        # 10,000 distinct announcements in one poll answer (the support call's
        # answer pushes them), then the Announcements list opened.
        press(HOME, 3)
        before = rss_mb(pid)
        run.front.renames[SUPPORT_CALL] = FLOOD_CALL
        t = time.monotonic()
        press(SUPPORT_BUTTON, 20)
        hold = run.watch.longest_since(t)
        flooded = screen("announcement-flood")
        press(SUPPORT_CLOSE, 3)
        t = time.monotonic()
        press(ANNOUNCEMENTS_BUTTON, 5)
        opening = run.watch.longest_since(t)
        listed = screen("announcements-list")
        after = rss_mb(pid)
        verdict(7, "10,000 announcements in one poll answer",
                f"hold {hold:.3f} s, list {opening:.3f} s, RSS +{after - before:.0f} MB",
                "0.5 s, 0.5 s, +50 MB", hold <= 0.5 and opening <= 0.5 and after - before <= 50,
                f"pushed: {flooded}", f"list: {listed}")
        dismiss()

    def busy_lounge_chat():
        # 400 messages at 4 a second; the last in a colour of its own.
        from hostile_peers import ChatFlooder
        press(HOME, 3)
        press(LOUNGE, 8)
        host, port = run.chat_address.split(":")
        flooder = ChatFlooder(host, int(port), "lounge", LOUNGE_KEYS)
        cpu, t = cpu_seconds(pid), time.monotonic()
        for i in range(400):
            text = f"Flood message {i + 1} of 400" if i < 399 else f'<font color="{NEWEST}"><b>The newest message, 400 of 400</b></font>'
            flooder.say(text)
            time.sleep(max(0.0, t + (i + 1) * 0.25 - time.monotonic()))
        time.sleep(1)
        used = (cpu_seconds(pid) - cpu) / (time.monotonic() - t)
        hold = run.watch.longest_since(t)
        path = screen("lounge-chat-flood")
        newest = pixels_like(path, LOUNGE_CHAT, NEWEST)
        flooder.close()
        verdict(4, "lounge chat: 400 messages at 4 a second",
                f"hold {hold:.3f} s, CPU {100 * used:.0f} %, newest {newest} px", "0.5 s, 30 %, shown",
                hold <= 0.5 and used <= 0.30 and newest > 20, path)

    def play_until_message(reference=None, limit=60):
        """Seconds from the press on Play to the video's message, and its screenshot."""
        press(HOME, 3)
        press(CONFERENCE_HALL, 4)
        t = played[0] = time.monotonic()
        press(KEYNOTE_PLAY)
        while time.monotonic() - t < limit:
            time.sleep(0.5)
            path = os.path.join(run.work, "media-now.png")
            subprocess.run(["import", "-window", "root", "-crop", "1280x800+0+0", "+repage", path], env=run.xenv)
            if reference is None:
                if light_pixels(path, VIDEO_MESSAGE) > 300:
                    return time.monotonic() - t, screen("media-unreachable")
            elif pixels_differing(reference, path, VIDEO_MESSAGE) < 150:
                return time.monotonic() - t, screen("media-silent")
        return None, screen("media-no-message")

    played = [0.0]

    def silent_media_server():
        # The live webcast's media server: nothing listens, then one that
        # takes the connection, shakes hands and says nothing.
        run.media.refuse()
        unreachable, reference = play_until_message()
        run.media.go_silent()
        silent, path = play_until_message(reference if unreachable else None)
        first_hangup = run.media.closed_by_client[0] if run.media.closed_by_client else None
        time.sleep(20)
        verdict(11, "media server silent after the handshake",
                f"message at {silent:.1f} s (unreachable: {unreachable:.1f} s)" if silent and unreachable else
                f"message: silent {silent}, unreachable {unreachable}", "same message, <= 20 s",
                bool(silent and unreachable and silent <= 20 and len(run.media.accepted) >= 2),
                f"connections taken {len(run.media.accepted)}, handshakes {run.media.handshakes}, "
                f"first hang-up by the client after {first_hangup:.1f} s" if first_hangup else
                f"connections taken {len(run.media.accepted)}, handshakes {run.media.handshakes}, no hang-up",
                "connections taken at " + ", ".join(f"{a - played[0]:.1f}" for a in run.media.accepted)
                + " s after Play",
                f"unreachable: {reference}", f"silent: {path}")
        press(HOME, 2)

    # In the order a person meets them; the flood goes last: its
    # announcement windows keep coming for minutes and would cover the rest.
    probes = [(12, ticket_in_cmdline), (8, refused_launch_link), (10, over_long_launch_link),
              (3, text_that_sanitises_to_nothing), (5, answer_one_byte_a_second), (9, answer_past_the_size_bound),
              (4, busy_lounge_chat), (11, silent_media_server), (7, announcement_flood)]
    only = {int(x) for x in run.args.only.split(",")} if run.args.only else None
    for item, probe in probes:
        if only is None or item in only:
            try:
                probe()
            except Exception as e:  # one probe's failure is its verdict, the others still run
                verdict(item, probe.__name__.replace("_", " "), f"the probe failed: {e!r}"[:80], "-", False)
                dismiss()


def print_verdicts(verdicts):
    print()
    print(f"{'item':4} {'probe':44} {'figure':34} {'bound':22} held")
    for item, name, figure, bound, held, evidence in verdicts:
        print(f"{item:4} {name:44} {figure:34} {bound:22} {'-' if held is None else 'yes' if held else 'NO'}")
        for line in evidence:
            print("       ", line)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--keep", action="store_true", help="keep the copy and the logs")
    ap.add_argument("--shots", help="directory for a screenshot after each probe")
    ap.add_argument("--settle", type=float, default=6.0, help="seconds each probe is watched")
    ap.add_argument("--chat", action="store_true",
                    help="go to the moderated chat from the main hall and take its hostile answers there")
    ap.add_argument("--client", help="the client to probe (by default the one of --build)")
    ap.add_argument("--steer", action="store_true",
                    help="local picture files, a reference DAG and redirects to another port (see above)")
    ap.add_argument("--only", help="with --limits: the items to probe, as a comma-separated list (e.g. 3,5)")
    ap.add_argument("--crowd", action="store_true",
                    help="a crowd entering and leaving with the Visitors strip open, and a poll of 20,000 answers "
                         "(bench/hostile_crowd.py)")
    ap.add_argument("--limits", action="store_true",
                    help="the bounds the client keeps against a hostile server, chat, media server and launch links "
                         "(see limits_probes): each probe prints its figure against its bound")
    ap.add_argument("--typing", action="store_true",
                    help="a chat member's typing flood, a message burst and a 200 MB translation (hostile_chat.py)")
    ap.add_argument("--lists", action="store_true", help="long lists from the server (see bench/hostile_lists.py)")
    ap.add_argument("--webview", action="store_true",
                    help="a page in the in-app web view that opens windows and other schemes (see hostile_webview)")
    ap.add_argument("--board", action="store_true",
                    help="hostile whiteboards and playlists (bench/hostile_board.py)")
    ap.add_argument("--before", help="with --board: the harness built at the code before the change")
    ap.add_argument("--seconds", type=int, default=45, help="with --board: seconds the player is watched")
    args = ap.parse_args()
    if args.board:
        import hostile_board
        hostile_board.run(args)
        return
    chat_probe = None
    if args.typing:
        import hostile_chat
        chat_probe = hostile_chat.ChatProbe(args)

    work = tempfile.mkdtemp(prefix="hostile-probe-")
    procs = []
    try:
        if args.crowd:
            import hostile_crowd
        event = (hl.lists_copy(work) if args.lists else limits_copy(work) if args.limits or args.webview
                 else hostile_crowd.crowd_copy(work) if args.crowd else build_copy(work))
        fifo = None
        if args.steer:
            fifo = FifoWatch(os.path.join(work, "avatar-fifo.png"))
            steer_copy(event, fifo.path)
            fifo.thread.start()
        record = os.path.join(work, "opened.txt")
        bindir = os.path.join(work, "bin")
        os.makedirs(bindir)
        opener = os.path.join(bindir, "xdg-open")
        # The desktop's opener as it fails: it names the address on its
        # standard error (inherited from the client) and exits 1.
        with open(opener, "w") as f:
            f.write('#!/bin/sh\nprintf "%s\\n" "$*" >> "' + record + '"\n'
                    'echo "xdg-open: no method available for opening \'$1\'" >&2\nexit 1\n')
        os.chmod(opener, 0o755)
        open(record, "w").close()

        display = free_display()
        procs.append(subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
                break
            time.sleep(0.05)

        chat_log = open(os.path.join(work, "chat.log"), "w+")
        # Under --limits the scripted participant sits elsewhere: the lounge
        # hears the flood alone, not his answers to it.
        rooms = ["--room", "CHAT_NOBODY_HERE"] if args.limits else []
        procs.append(subprocess.Popen([os.path.join(args.build, "tools/chat-server/vx-chat-server"), "--port", "0"]
                                      + rooms, stdout=chat_log, stderr=subprocess.STDOUT))
        server_log_path = os.path.join(work, "server.log")
        chat_address = ""
        for _ in range(100):
            chat_log.seek(0)
            first = chat_log.readline()
            if first.startswith("listening on "):
                chat_address = first.split()[-1]
                break
            time.sleep(0.1)
        server_log = open(server_log_path, "w")
        clips = os.path.join(ROOT, "build", "sample-clips", "static")
        if not os.path.isdir(clips):
            clips = "/work/main/build/sample-clips/static"
        server_cmd = [os.path.join(args.build, "tools/sample-server/vx-sample-server"), "--port", "0",
                      "--event", event, "--chat", chat_address]
        if os.path.isdir(clips):
            server_cmd += ["--more-static", clips]
        media = None
        if args.limits:
            from hostile_peers import MediaPeer
            media = MediaPeer()
            server_cmd += ["--rtmp", f"rtmp://127.0.0.1:{media.port}"]
        procs.append(subprocess.Popen(server_cmd, stdout=server_log, stderr=subprocess.STDOUT))
        base = ""
        for _ in range(600):
            with open(server_log_path) as f:
                first = f.readline()
            if first.startswith("listening on http://"):
                base = first.split()[-1]
                break
            if procs[-1].poll() is not None:
                raise RuntimeError("the sample server did not start: " + open(server_log_path).read()[-2000:])
            time.sleep(0.1)
        if not base:
            raise RuntimeError("the sample server did not start")

        steering = None
        if args.steer:
            # Everything the client asks goes through the proxy; its addresses
            # name the proxy, so that the redirect is the only way elsewhere.
            steering = Steering(base)
            base = steering.base
        upstream, front = base, None
        if args.limits:
            from hostile_peers import Front
            front = Front(base)
            base = front.base
        keys = load(os.path.join(event, "event.json"))["keys"]
        keys.pop("guestTicket", None)
        keys["rpcUrl"] = base + "/messagebroker/amf"
        link = launch_link(keys, base)
        env = dict(os.environ, DISPLAY=display, PATH=bindir + os.pathsep + os.environ["PATH"],
                   XDG_RUNTIME_DIR=tempfile.mkdtemp(dir=work), QT_QPA_PLATFORM="xcb",
                   HOME=os.path.join(work, "home"), VX_WEB_HOST=base)
        os.makedirs(env["HOME"])
        env.pop("DEFAULT_BROWSER", None)
        env.pop("BROWSER", None)
        if os.getuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        client_log_path = os.path.join(work, "client.log")
        client_log = open(client_log_path, "w")
        client = subprocess.Popen([args.client or os.path.join(args.build, "app/vx-attendee"), link], env=env,
                                  stdout=client_log, stderr=subprocess.STDOUT)
        procs.append(client)

        watch = PingWatch(display, client.pid)
        watch.thread.start()
        xenv = dict(os.environ, DISPLAY=display)

        def shot(name):
            if args.shots:
                os.makedirs(args.shots, exist_ok=True)
                subprocess.run(["import", "-window", "root", os.path.join(args.shots, name + ".png")], env=xenv)

        def opened_lines():
            with open(record) as f:
                return f.read().splitlines()

        rows = []

        def probe(name, action, settle=args.settle):
            before_rss = rss_mb(client.pid)
            seen = len(opened_lines())
            start = time.monotonic()
            action()
            end = start + settle
            while time.monotonic() < end and client.poll() is None:
                time.sleep(0.1)
            hold = watch.longest_since(start)
            opened = opened_lines()[seen:]
            rows.append((name, hold, before_rss, rss_mb(client.pid), opened, client.poll() is None))
            shot(f"{len(rows):02d}-" + "".join(ch if ch.isalnum() else "-" for ch in name)[:40])

        def push(name):
            def act():
                req = urllib.request.Request(base + "/sample/push/" + name, method="POST", data=b"")
                urllib.request.urlopen(req, timeout=10).read()
            return act

        def click(x, y):
            def act():
                subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=xenv)
            return act

        def wheel(x, y, button, times):
            def act():
                subprocess.run(["xdotool", "mousemove", str(x), str(y)] + ["click", str(button)] * times, env=xenv)
            return act

        def keys_(*k):
            def act():
                subprocess.run(["xdotool", "key", *k], env=xenv)
            return act

        def both(*actions):
            def act():
                for a in actions:
                    a()
                    time.sleep(1)
            return act

        # The start: the main hall shown and settled.
        t0 = time.monotonic()
        while watch.answered_since(t0) < 50 and time.monotonic() - t0 < 90:
            time.sleep(0.5)
        time.sleep(8)
        if args.chat:
            # The room from the conference hall: its last row, scrolled to.
            probe("start (main hall)", lambda: None, 2)
            probe("first-visit help closed", both(click(640, 400), click(640, 400)), 3)
            probe("conference hall", click(1121, 93), 4)
            probe("moderated chat 'Ask the Experts'", both(wheel(640, 400, 5, 5), click(1147, 545)), 10)
            probe("chat answer: 30 KB <a, 80 KB nesting", push("chatHostilePushed"), 10)
            probe("the same answer again", push("chatHostilePushed"), 10)
        elif args.steer:
            steer_probes(probe, click, both, steering, fifo)
        elif args.limits or args.lists:
            run = types.SimpleNamespace(
                args=args, client=client, watch=watch, env=env, xenv=xenv, link=link, keys=keys, base=base,
                upstream=upstream, work=work, client_log=client_log_path, server_log=server_log_path,
                chat_address=chat_address, front=front, media=media, shot=shot, click=click, key=keys_,
                probe=probe, verdicts=[], procs=procs)
            if chat_probe:
                chat_probe.probes(run)
            elif args.lists:
                hl.lists_probes(run)
            else:
                limits_probes(run)
        elif args.webview:
            import hostile_webview
            hostile_webview.probes(types.SimpleNamespace(
                args=args, client=client, env=env, xenv=xenv, keys=keys, base=base, work=work, event=event,
                server_log=server_log_path, opener=opener, record=record, opened_lines=opened_lines, probe=probe,
                click=click, both=both))
        elif args.crowd:
            hostile_crowd.crowd_probes(types.SimpleNamespace(client=client, watch=watch, base=base, click=click,
                                                             shot=shot, env=env, xenv=xenv))
        else:
            main_hall_probes(probe, push, click, both)
        steps = json.loads(os.environ.get("VX_PROBE_STEPS", "[]"))
        for name, kind, *rest in steps:
            if kind == "click":
                probe(name, click(*rest))
            elif kind == "push":
                probe(name, push(rest[0]))
            elif kind == "key":
                probe(name, keys_(*rest))
            elif kind == "wait":
                probe(name, lambda: None, rest[0])
        watch.stop = True

        with open(client_log_path, errors="replace") as f:
            log = f.read()
        query_in_log = [line for line in log.splitlines() if "case=faq" in line or TICKET in line]
        print(f"GUI thread hold: the longest _NET_WM_PING answer (every 20 ms) while each probe was watched; "
              f"RSS from /proc; the client's peak RSS {peak_mb(client.pid):.1f} MB")
        if rows:
            print(f"{'probe':42} {'hold s':>7} {'RSS MB before':>13} {'after':>7}  reached the recorder")
        for name, hold, b, a, opened, alive in rows:
            print(f"{name:42} {hold:7.3f} {b:13.1f} {a:7.1f}  {'; '.join(opened) or '-'}{'' if alive else '  (client gone)'}")
        print(f"ticket or query on the client's stderr/log: {len(query_in_log)} line(s)")
        for line in query_in_log[:5]:
            print("   ", line[:200])
        if args.steer:
            print(f"the avatar FIFO opened by the client: {fifo.opened} time(s)")
            print(f"answered 307 by the proxy: {len(steering.redirected)} ({', '.join(sorted(set(steering.redirected)))})")
            print(f"reached the other port: {len(steering.elsewhere_hits)}, "
                  f"{sum(1 for h in steering.elsewhere_hits if h[3])} with the ticket")
            fifo.stop = True
            steering.close()
        if args.lists:
            print_verdicts(run.verdicts)
        if args.limits:
            print_verdicts(run.verdicts)
            if not args.shots and not args.keep:
                print("(the screenshots named above go with the run's directory: --shots DIR keeps them)")
            front.close()
            media.close()
        if args.keep:
            print("kept:", work)
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    import urllib.parse  # noqa: E402
    main()
