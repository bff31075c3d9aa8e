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

Usage: bench/hostile_probe.py [--chat | --steer] [--build DIR] [--keep] [--shots DIR]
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
import urllib.request
import zlib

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
                headers = {k: v for k, v in self.headers.items() if k.lower() not in ("host", "content-length")}
                req = urllib.request.Request(owner.upstream + self.path, data=body, headers=headers,
                                             method=self.command)
                try:
                    with urllib.request.urlopen(req, timeout=120) as answer:
                        status, answer_headers, data = answer.status, answer.headers, answer.read()
                except urllib.error.HTTPError as e:
                    status, answer_headers, data = e.code, e.headers, e.read()
                except OSError:
                    status, answer_headers, data = 502, {}, b""
                self.send_response(status)
                for k, v in answer_headers.items():
                    if k.lower() not in ("content-length", "transfer-encoding", "connection"):
                        self.send_header(k, v)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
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
    probe("first-visit help closed", both(click(640, 400), click(640, 400)), 3)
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
    args = ap.parse_args()

    work = tempfile.mkdtemp(prefix="hostile-probe-")
    procs = []
    try:
        event = build_copy(work)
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
        procs.append(subprocess.Popen([os.path.join(args.build, "tools/chat-server/vx-chat-server"), "--port", "0"],
                                      stdout=chat_log, stderr=subprocess.STDOUT))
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
        keys = load(os.path.join(event, "event.json"))["keys"]
        keys.pop("guestTicket", None)
        keys["rpcUrl"] = base + "/messagebroker/amf"
        d = "[Delimiter]"
        link = "vx-app://" + "".join(d + k + d + urllib.parse.quote(str(v).replace("${base}", base), safe="")
                                     for k, v in keys.items())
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
