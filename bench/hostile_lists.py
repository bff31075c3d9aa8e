"""Long lists from the server, for bench/hostile_probe.py --lists.

A plain copy of the sample event whose Twitter search (through the URL
tunnel) answers 20,000 statuses four times, then 300 hostile statuses (5 KB
each of addresses, mentions and hashtags for the linker and the rich text)
again and again, and whose briefcase answers 10,000 conversations. The run
opens the briefcase's Messages, then signs in to the keynote webcast's Twitter
roll (the server's push) and watches the big answers arrive, then the hostile
ones and their refresh. Per probe: the GUI thread's longest hold and the RSS
rise, against 0.5 s and 150 MB.

VX_LISTS_BIG_ANSWERS (default 4) sets how many big answers come first.
VX_LISTS_EXPLORE='[[x, y], ...]' presses those places, a screenshot after
each, to find the places below again when the layout changes.
"""
import json
import os
import shutil
import subprocess
import time

import hostile_probe as hp

STATUSES = 20000
# VX_LISTS_BIG_ANSWERS=0 goes to the hostile statuses at once (a client held
# by the big answers may give up the searches before they come).
BIG_ANSWERS = int(os.environ.get("VX_LISTS_BIG_ANSWERS", "4"))
HOSTILE_STATUSES = 300
CONVERSATIONS = 10000
POLL_SECONDS = 15
HOLD_BOUND, RSS_BOUND = 0.5, 150

# Where things are on the tablet window (1280x800 at the display's corner):
# the keynote's webcast holds the Twitter roll, hidden behind its Twitter button.
CONFERENCE_HALL, KEYNOTE_PLAY, TWITTER_BUTTON = (1121, 93), (1147, 166), (707, 588)
BRIEFCASE, MESSAGES_TAB, BRIEFCASE_CLOSE = (985, 14), (517, 120), (1014, 85)


def status(i, text, age):
    # The fields the roll reads and no more (about 2.5 MB for 20,000 through
    # the tunnel); the newest carries the metadata by which a refresh is told.
    out = {"ageSeconds": age, "text": text, "user": {"name": f"P{i}", "screen_name": f"p{i}"}}
    if i == 0:
        out["metadata"] = {"result_type": "recent"}
    return out


def hostile_text(i):
    # What the linker and the rich text take longest over: every word a link.
    unit = f"@p{i} #t{i} www.h{i}.example/x?q={i} m{i}@h.example "
    return (unit * (5 * 1024 // len(unit) + 1))[:5 * 1024]


def lists_copy(dest):
    event = os.path.join(dest, "event")
    shutil.copytree(os.path.join(hp.ROOT, "samples", "event"), event)
    parts = os.path.join(event, "parts")

    twitter = hp.load(os.path.join(parts, "twitter.json"))
    # The client signs its searches with the application's keys that the
    # sample's search page checks (the client reads them from its environment).
    keys = twitter["tunnel"]["twitter"]
    os.environ.update(VX_TWITTER_API_HOST=keys["host"], VX_TWITTER_CONSUMER_KEY=keys["consumerKey"],
                      VX_TWITTER_CONSUMER_SECRET=keys["consumerSecret"])
    big = {"statuses": [status(i, f"Status {i} #vxsample", 5 + i)
                        for i in range(STATUSES)]}
    hostile = {"statuses": [status(i, hostile_text(i), 5 + i) for i in range(HOSTILE_STATUSES)]}
    twitter["tunnel"]["twitter"]["pages"] = [big] * BIG_ANSWERS + [hostile]
    hp.save(os.path.join(parts, "twitter.json"), twitter)

    briefcase = hp.load(os.path.join(parts, "briefcase.json"))
    template = briefcase["records"]["bcConversationBen"]
    refs = []
    for i in range(CONVERSATIONS):
        record = json.loads(json.dumps(template))
        record["conversationId"] = 100000 + i
        briefcase["records"][f"floodConversation{i}"] = record
        refs.append({"$ref": f"floodConversation{i}"})
    briefcase["answers"]["OfficeServiceInterface"]["getMessages"] = refs
    hp.save(os.path.join(parts, "briefcase.json"), briefcase)
    return event


class Shots:
    """Numbered screenshots of the tablet window, named after what they show."""

    def __init__(self, run):
        self.run, self.taken = run, 0
        self.folder = run.args.shots or os.path.join(run.work, "shots")
        os.makedirs(self.folder, exist_ok=True)

    def __call__(self, name):
        self.taken += 1
        path = os.path.join(self.folder, f"lists-{self.taken:03d}-{name}.png")
        grab = ["import", "-window", "root", "-crop", "1280x800+0+0", "+repage", path]
        subprocess.run(grab, env=self.run.xenv)
        return path


def lists_probes(run):
    screen = Shots(run)

    def press(at, settle=0.0):
        run.click(*at)()
        if settle:
            time.sleep(settle)

    pid = run.client.pid
    press((640, 400), 3)  # the first-visit help
    if os.environ.get("VX_LISTS_EXPLORE"):
        print("explore:", screen("start"), flush=True)
        for x, y in json.loads(os.environ["VX_LISTS_EXPLORE"]):
            press((x, y), 4)
            print(f"explore after ({x}, {y}):", screen(f"at-{x}-{y}"), flush=True)
        return

    def watch(name, seconds, action=lambda: None):
        """The longest hold and the RSS rise over `seconds` from the action on."""
        before = hp.rss_mb(pid)
        peak = hp.RssPeak(pid)
        t = time.monotonic()
        action()
        time.sleep(seconds)
        top = max(peak.end(), hp.rss_mb(pid))
        hold = run.watch.longest_since(t)
        path = screen("".join(c if c.isalnum() else "-" for c in name))
        run.verdicts.append(("L", name, f"hold {hold:.3f} s, RSS +{top - before:.0f} MB",
                             f"{HOLD_BOUND} s, +{RSS_BOUND} MB",
                             hold <= HOLD_BOUND and top - before <= RSS_BOUND,
                             [f"RSS {before:.0f} MB before, peak {top:.0f} MB", path]))
        print(f"[lists] {name}: hold {hold:.3f} s, RSS {before:.0f} -> peak {top:.0f} MB", flush=True)

    def sign_in():
        request = hp.urllib.request.Request(run.base + "/sample/push/twitterConnected", method="POST", data=b"")
        hp.urllib.request.urlopen(request, timeout=10).read()

    # The briefcase first: the roll's answers keep coming once it is signed in.
    watch("briefcase opened", 6, lambda: press(BRIEFCASE))
    watch(f"briefcase Messages, {CONVERSATIONS} conversations", 10, lambda: press(MESSAGES_TAB))
    press(BRIEFCASE_CLOSE, 2)

    # The keynote's webcast makes its Twitter roll, not shown; the pushed
    # connection signs it in and the searches come every 15 s: four of 20,000
    # statuses, then the hostile ones again and again.
    press(CONFERENCE_HALL, 4)
    press(KEYNOTE_PLAY, 8)
    watch(f"{STATUSES} statuses x{BIG_ANSWERS}, roll not shown", BIG_ANSWERS * POLL_SECONDS, sign_in)
    watch(f"{HOSTILE_STATUSES} hostile statuses, roll not shown", POLL_SECONDS)
    watch(f"{HOSTILE_STATUSES} hostile statuses, the roll shown", POLL_SECONDS, lambda: press(TWITTER_BUTTON))
    watch(f"{HOSTILE_STATUSES} hostile statuses, a refresh", POLL_SECONDS)

