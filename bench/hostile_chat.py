"""Hostile chat probe (hostile_probe.py --typing): one chat member floods the
lounge chat, and the translator answers without end.

The client runs as under --limits (its own Xvfb, the sample event behind the
front, the chat server on loopback); a participant of our own
(hostile_peers.ChatFlooder) sits in the lounge's rooms and sends, over RTMP:

- 20,000 "startTyping" calls, which the chat server tells the client as
  20,000 typing reports of one member (about 800 KB);
- a burst of 10,000 lines, one message each, while a second member starts
  typing after each line and stops 10,000 times once they are sent;
- one message after the attendee chose a language to translate into, which
  the translator stand-in (VX_TRANSLATOR_ENDPOINT, a loopback HTTP server
  here) answers with 200 MB, chunked at the speed of loopback.

Per probe: the GUI thread's longest hold (the _NET_WM_PING answer, as in
hostile_probe), the client's RSS before and its peak, and a screenshot.
"""
import http.server
import os
import time

import hostile_probe as hp
from hostile_peers import ChatFlooder, rtmp_command, serve_loopback

TYPING_CALLS = 20000
BURST_LINES = 10000
TRANSLATION_BYTES = 200 * 1024 * 1024

# Where the lounge chat's translation controls are on the tablet window.
TRANSLATE_TOGGLE = (614, 467)
FIRST_LANGUAGE = (480, 256)


class Translator:
    """The translation service's stand-in: every request is answered with
    one <string> element of `size` bytes, chunked, as fast as it is read."""

    def __init__(self):
        self.size = 1024
        self.answers = []  # per request: started, sent, hung_up, complete
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_GET(self):
                entry = {"started": time.monotonic(), "sent": 0, "hung_up": None, "complete": False}
                owner.answers.append(entry)
                chunk = b"a" * 65536
                try:
                    self.send_response(200)
                    self.send_header("Content-Type", "application/xml")
                    self.send_header("Transfer-Encoding", "chunked")
                    self.end_headers()
                    self.connection.settimeout(30)
                    opening, closing = b"<string>", b"</string>"
                    body = owner.size - len(opening) - len(closing)
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(opening), opening))
                    while entry["sent"] < body:
                        piece = chunk[:min(len(chunk), body - entry["sent"])]
                        self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
                        entry["sent"] += len(piece)
                    self.wfile.write(b"%x\r\n%s\r\n0\r\n\r\n" % (len(closing), closing))
                    self.wfile.flush()
                    entry["complete"] = True
                except OSError:
                    pass
                entry["hung_up"] = time.monotonic()
                self.close_connection = True

        self.server, self.base = serve_loopback(Handler)

    def close(self):
        self.server.shutdown()


class ChatProbe:
    def __init__(self, args):
        # The probes need the run --limits sets up (the lounge, the chat server).
        args.limits = True
        self.translator = Translator()
        os.environ["VX_TRANSLATOR_ENDPOINT"] = self.translator.base
        os.environ["VX_TRANSLATOR_APP_ID"] = "PROBE"

    def probes(self, run):
        pid = run.client.pid
        shots = run.args.shots or os.path.join(run.work, "shots")
        os.makedirs(shots, exist_ok=True)

        def screen(name):
            path = os.path.join(shots, f"chat-{name}.png")
            hp.subprocess.run(["import", "-window", "root", "-crop", "1280x800+0+0", "+repage", path], env=run.xenv)
            return path

        def press(at, settle=0.0):
            run.click(*at)()
            time.sleep(settle)

        def verdict(name, figure, bound, held, *evidence):
            run.verdicts.append(("chat", name, figure, bound, held, [e for e in evidence if e]))
            print(f"[chat] {name}: {figure} (bound {bound}) {'held' if held else 'NOT HELD'}", flush=True)

        def watch(action, settle, quiet=3.0, least=10.0):
            """The longest hold and the peak RSS from the action until the
            client has answered every ping for `quiet` seconds, watched at
            least `least` seconds (the chat server relays for a while) and at
            most `settle`."""
            before, peak = hp.rss_mb(pid), hp.RssPeak(pid)
            t = time.monotonic()
            action()
            end = t + settle
            while time.monotonic() < end:
                time.sleep(0.5)
                if time.monotonic() - t > max(quiet, least) and run.watch.longest_since(time.monotonic() - quiet) < 0.2:
                    break
            return run.watch.longest_since(t), before, peak.end(), time.monotonic() - t

        press((640, 400), 3)  # the first-visit help
        press(hp.HOME, 3)
        press(hp.LOUNGE, 8)
        host, port = run.chat_address.split(":")
        flooder = ChatFlooder(host, int(port), "lounge", hp.LOUNGE_KEYS)
        if os.environ.get("VX_PROBE_EXPLORE"):
            print("exploring on", run.env["DISPLAY"], "pid", pid, flush=True)
            screen("explore")
            press(TRANSLATE_TOGGLE, 2)
            screen("explore-translate")
            time.sleep(float(os.environ["VX_PROBE_EXPLORE"]))
            return

        def typing():
            calls = b"".join(rtmp_command("startTyping", 0, key) for key in hp.LOUNGE_KEYS)
            for _ in range(TYPING_CALLS):
                flooder.sock.sendall(calls)

        def held_within(name, shot, action, settle, bound):
            hold, before, top, took = watch(action, settle)
            path = screen(shot)
            verdict(name, f"hold {hold:.3f} s, peak +{top - before:.0f} MB", f"hold <= {bound} s", hold <= bound,
                    f"watched {took:.1f} s; {path}")

        held_within(f"{TYPING_CALLS:,} startTyping of one member", "typing", typing, 90, 0.5)

        # The burst as a busy room answers it: another member starts typing
        # after each line (as the sample's scripted participant does) and
        # stops once all are read.
        answerer = ChatFlooder(host, int(port), "lounge", hp.LOUNGE_KEYS, "USR_ANSWER", ("Ann Answer", "Ann"))

        def burst():
            starts = b"".join(rtmp_command("startTyping", 0, key) for key in hp.LOUNGE_KEYS)
            for i in range(BURST_LINES):
                flooder.say(f"Burst line {i + 1} of {BURST_LINES}")
                answerer.sock.sendall(starts)
            stops = b"".join(rtmp_command("stopTyping", 0, key) for key in hp.LOUNGE_KEYS)
            for _ in range(BURST_LINES):
                answerer.sock.sendall(stops)

        held_within(f"{BURST_LINES:,}-line burst, another member typing", "burst", burst, 120, 2.0)

        # The translation: the toggle, the first language, then one message.
        press(TRANSLATE_TOGGLE, 2)
        press(FIRST_LANGUAGE, 2)
        screen("translate-chosen")
        self.translator.size = TRANSLATION_BYTES
        hold, before, top, took = watch(lambda: flooder.say("Please translate me"), 60, quiet=8.0)
        path = screen("translation")
        answer = self.translator.answers[-1] if self.translator.answers else {}
        stopped = bool(answer) and not answer.get("complete")
        verdict("a 200 MB translation, chunked", f"{answer.get('sent', 0) / 2**20:.1f} MB sent, peak +{top - before:.0f} MB",
                "refused, peak <= +64 MB", stopped and top - before <= 64,
                f"{len(self.translator.answers)} request(s); hold {hold:.3f} s; "
                f"RSS {before:.0f} MB before, peak {top:.0f} MB; {path}")
        flooder.close()
        answerer.close()
        self.translator.close()
