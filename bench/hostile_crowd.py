"""Crowd probes for bench/hostile_probe.py --crowd.

A plain copy of the sample event with a crowd the server pushes as the
platform does, one UserEnteredVenue (or UserLeftVenue) message per person,
and polls of 20,000 answers. With the Visitors strip of the networking bar
open, the run meets: 1,000 people entering within 2 s, then a steady 20 a
second for 10 s; the 1,200 leaving within 2 s; 2,000 others entering within
2 s, then 20 a second for 10 s. Then the slides-only webcast puts a poll of
20,000 answers to the audience and shows the results of another. Per step:
the GUI thread's longest hold (until it answers at once for CALM seconds),
the client's RSS before and after and its peak so far.
"""
import http.client
import json
import os
import shutil
import subprocess
import threading
import time
import urllib.parse

import hostile_probe as hp

FIRST_CROWD, STEADY, SECOND_CROWD = 1000, 200, 2000
CROWD_SUFFIX = 50000
# Seconds of a GUI thread answering at once that end a step.
CALM = 8
POLL_ANSWERS = 20000
VISITOR = "com.kestrova.proxy.flashproxy.features.visit.pub.RuntimeVisitorListFDTO"

# Where things are on the tablet window (1280x800 at the display's corner).
VISITORS_BUTTON = (515, 776)
# From the main hall to the slides-only webcast: the conference hall, its
# list scrolled to its end, the webcast's Play.
CONFERENCE_HALL, HALL_LIST, SLIDES_PLAY = (1121, 93), (640, 400), (1147, 481)
PUSH_PATH = "/sample/push/"


def crowd_copy(dest):
    """The sample event with the crowd's people and pushes, and the polls the
    slides-only webcast's question and results cue points fetch grown to
    20,000 answers."""
    event = os.path.join(dest, "event")
    shutil.copytree(os.path.join(hp.ROOT, "samples", "event"), event)
    parts = os.path.join(event, "parts")
    net = hp.load(os.path.join(parts, "networking.json"))
    template = net["records"]["visitorGreta"]
    entered, left = net["pushes"]["visitorEnteredVenue"], net["pushes"]["visitorLeftVenue"]
    crowd = {"records": {}, "pushes": {}}
    for i in range(FIRST_CROWD + STEADY + SECOND_CROWD + STEADY):
        v = json.loads(json.dumps(template))
        user = v["summaryInfo"]
        user["firstName"], user["lastName"] = f"Guest{i:05d}", "Crowd"
        user["userPk"] = v["userSession"]["userPk"] = f"USR_CROWD{i}"
        user["displayName"]["name"] = f"Guest{i:05d} Crowd"
        user["onlineStatus"] = "ONLINE"
        v["userSession"]["sessionSuffix"] = CROWD_SUFFIX + i
        crowd["records"][f"crowd{i}"] = v
        crowd["pushes"][f"crowdIn{i}"] = dict(entered, flashDTO={"$alias": VISITOR, "totalVisitorsNum": 7 + i,
                                                                 "visitors": [{"$ref": f"crowd{i}"}]})
        crowd["pushes"][f"crowdOut{i}"] = dict(left, flashDTO={"$alias": VISITOR, "totalVisitorsNum": 6,
                                                               "visitors": [{"$ref": f"crowd{i}"}]})
    hp.save(os.path.join(parts, "zz-crowd.json"), crowd)

    # The question put and the results shown, each of 20,000 answers.
    polls = hp.load(os.path.join(parts, "interactive.json"))
    for key, first in [("topicPoll", 100000), ("toolsPoll", 200000)]:
        poll = polls["records"][key]
        answer = poll["answers"][0]
        poll["autoClosePoll"] = False
        poll["answers"] = []
        for i in range(POLL_ANSWERS):
            a = json.loads(json.dumps(answer))
            a["answerId"] = first + i
            a["votesCount"] = i % 7
            a["answerText"]["displayName"] = f"Answer {i}: a topic the audience may want covered next"
            poll["answers"].append(a)
    hp.save(os.path.join(parts, "interactive.json"), polls)
    return event


class Pusher:
    """POSTs named pushes to the sample server at a given rate, over a few
    kept-alive connections."""

    def __init__(self, base, connections=4):
        url = urllib.parse.urlparse(base)
        self.host, self.port = url.hostname, url.port
        self.connections = connections

    def push(self, names, seconds):
        """All the names within the seconds, evenly spaced; the time it took."""
        start = time.monotonic()
        step = seconds / max(1, len(names))
        lock = threading.Lock()
        index = [0]

        def work():
            conn = http.client.HTTPConnection(self.host, self.port, timeout=30)
            while True:
                with lock:
                    i = index[0]
                    index[0] += 1
                if i >= len(names):
                    break
                wait = start + i * step - time.monotonic()
                if wait > 0:
                    time.sleep(wait)
                for _ in range(2):
                    try:
                        conn.request("POST", PUSH_PATH + names[i], body=b"")
                        conn.getresponse().read()
                        break
                    except (OSError, http.client.HTTPException):
                        conn.close()
                        conn = http.client.HTTPConnection(self.host, self.port, timeout=30)
            conn.close()

        threads = [threading.Thread(target=work) for _ in range(self.connections)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        return time.monotonic() - start


def crowd_probes(run):
    pid, watch = run.client.pid, run.watch
    pusher = Pusher(run.base)
    rows = []

    def quiet(after, cap):
        # Until the GUI thread has answered every ping within 0.1 s for
        # CALM seconds: longer than the client waits between two polls, so
        # that what the last poll brought has been handled.
        end = time.monotonic() + cap
        while time.monotonic() < end and run.client.poll() is None:
            now = time.monotonic()
            if (now - after >= CALM and watch.answered_since(now - CALM) >= 10 * CALM
                    and watch.longest_since(now - CALM) < 0.1):
                return
            time.sleep(0.2)

    def step(name, action, cap=300):
        before = hp.rss_mb(pid)
        start = time.monotonic()
        detail = action() or ""
        quiet(time.monotonic(), cap)
        rows.append((name, watch.longest_since(start), before, hp.rss_mb(pid), hp.peak_mb(pid), detail))
        run.shot("crowd-" + "".join(ch if ch.isalnum() else "-" for ch in name)[:40])

    def enter(first, count, seconds):
        def act():
            took = pusher.push([f"crowdIn{i}" for i in range(first, first + count)], seconds)
            return f"pushed in {took:.1f} s"
        return act

    def leave(first, count, seconds):
        def act():
            took = pusher.push([f"crowdOut{i}" for i in range(first, first + count)], seconds)
            return f"pushed in {took:.1f} s"
        return act

    def press(xy, wait):
        def act():
            run.click(*xy)()
            time.sleep(wait)
        return act

    step("start, first-visit help closed", press((640, 400), 1), 30)
    step("Visitors strip opened (6 people)", press(VISITORS_BUTTON, 2), 30)
    step(f"{FIRST_CROWD} entering in 2 s", enter(0, FIRST_CROWD, 2))
    step(f"{STEADY // 10} a second for 10 s (~{FIRST_CROWD})", enter(FIRST_CROWD, STEADY, 10))
    step(f"{FIRST_CROWD + STEADY} leaving in 2 s", leave(0, FIRST_CROWD + STEADY, 2))
    base = FIRST_CROWD + STEADY
    step(f"{SECOND_CROWD} entering in 2 s", enter(base, SECOND_CROWD, 2))
    step(f"{STEADY // 10} a second for 10 s (~{SECOND_CROWD})", enter(base + SECOND_CROWD, STEADY, 10))
    step("Visitors strip closed", press(VISITORS_BUTTON, 2), 60)
    step("conference hall", press(CONFERENCE_HALL, 5), 60)

    def scroll():
        subprocess.run(["xdotool", "mousemove", str(HALL_LIST[0]), str(HALL_LIST[1])] + ["click", "5"] * 5,
                       env=run.xenv)
        time.sleep(2)
    step("its list scrolled", scroll, 60)
    step("slides-only webcast", press(SLIDES_PLAY, 8), 60)
    step(f"poll of {POLL_ANSWERS} answers put", lambda: pusher.push(["slidesOnlyQuestionCuePoint"], 0) and None, 120)
    step(f"results of {POLL_ANSWERS} answers shown", lambda: pusher.push(["slidesOnlyToolsResultCuePoint"], 0) and None,
         180)

    print(f"{'crowd probe':44} {'hold s':>7} {'RSS MB before':>13} {'after':>7} {'peak':>7}")
    for name, hold, before, after, peak, detail in rows:
        print(f"{name:44} {hold:7.3f} {before:13.1f} {after:7.1f} {peak:7.1f}  {detail}")
