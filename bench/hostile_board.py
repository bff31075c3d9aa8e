#!/usr/bin/env python3
"""Hostile boards and playlists: the whiteboard given a presenter's board far
beyond any real one, and the player given playlists no real stream serves.

The board: one free-hand stroke of 50,000 points, 40 strokes of 500 points
(the points a board holds), then a live state of 200,000 lines, handled by the client's board and drawing tools in
bench/hostile_board_bench (the live state's replay is one event, followed by
two paints). Figures: the longest of those holds of the GUI thread, and the
shapes and points the board kept. A run past the probe's bound is stopped
and reported as such.

The sizes: a line and a free-hand stroke of size 1e6 and 1e9, a text of size
1e4 and 1e6, texts of 1 and 10 million characters, and sizes that are
negative, NaN or infinite, each drawn and painted (the view grabbed) in the
harness. Figures: the longest hold, the harness's peak RSS, the shapes kept.

The playlists, served on loopback by this probe: one of 1,000,000 segments
(about 42 MB) and a master that names itself, each given to the client's
player. Figures: the player's RSS at the start and its peak, the requests
the server saw, the reconnections the player scheduled, and its error.

Usage: bench/hostile_probe.py --board [--build DIR] [--before DIR_OR_BINARY]
       bench/hostile_board.py [--build DIR] [--before DIR_OR_BINARY]
--before names the harness built at the code before the change (or its build
directory); its figures are printed beside the others.
"""
import argparse
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

import hostile_probe as hp

BOUND_S = 150
PLAYLIST_S = 45


def harness(build):
    path = build if os.path.isfile(build) else os.path.join(build, "bench", "hostile_board_bench")
    if not os.path.isfile(path):
        raise SystemExit(f"no harness at {path}: build the bench target hostile_board_bench")
    return path


def figures(binary, *args, bound=BOUND_S):
    """The harness's "key value" lines, and the seconds it ran (None when stopped at the bound)."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    start = time.monotonic()
    out = {}
    proc = subprocess.Popen([binary, *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    timer = threading.Timer(bound, proc.kill)
    timer.start()
    try:
        for line in proc.stdout:
            key, _, value = line.strip().partition(" ")
            if key == "paint_ms":
                out["paints"] = out.get("paints", []) + [int(value)]
            out[key] = value
        proc.wait()
    finally:
        timer.cancel()
    took = time.monotonic() - start
    return out, (None if took >= bound - 0.5 else took)


class Counting(http.server.SimpleHTTPRequestHandler):
    counts = {}

    def do_GET(self):
        Counting.counts.setdefault(self.path, []).append(time.monotonic())
        super().do_GET()

    def log_message(self, *args):
        pass

    def handle(self):
        # A reader that stops reading at its bound hangs up mid-answer.
        try:
            super().handle()
        except (ConnectionResetError, BrokenPipeError):
            pass


def serve(root):
    handler = lambda *a, **k: Counting(*a, directory=root, **k)  # noqa: E731
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def write_playlists(root):
    with open(os.path.join(root, "huge.m3u8"), "w") as f:
        f.write("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\n#EXT-X-PLAYLIST-TYPE:VOD\n")
        for i in range(1_000_000):
            f.write(f"#EXTINF:6.000000,\nsegment-{i:07d}.ts\n")
        f.write("#EXT-X-ENDLIST\n")
    with open(os.path.join(root, "self.m3u8"), "w") as f:
        f.write("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000\nself.m3u8\n")


def board_rows(binary):
    rows = []
    for name, arg in (("stroke of 50,000 points", ["--board-points=50000"]),
                      ("40 strokes of 500 points", ["--board-points=500", "--strokes=40"]),
                      ("live state of 200,000 lines", ["--board-shapes=200000"])):
        out, took = figures(binary, *arg)
        longest = f"{int(out['longest_ms']) / 1000:.2f} s" if "longest_ms" in out and took else f"> {BOUND_S} s"
        if took is None and "handle_ms" in out:
            painted = out.get("paints", [])
            longest = (f"> {BOUND_S} s (handled in {int(out['handle_ms']) / 1000:.1f} s, "
                       + (f"{len(painted)} paints done, the longest {max(painted) / 1000:.1f} s)" if painted
                          else "the first paint not done)"))
        kept = f"{out.get('shapes_kept', '?')} shapes, {out.get('points_kept', '?')} points" if took else "-"
        rows.append((name, longest, kept))
    return rows


SIZE_CASES = (
    ("line size 1e6", ["--board-line-size=1e6"]),
    ("line size 1e9", ["--board-line-size=1e9"]),
    ("text size 1e4", ["--board-text-size=1e4"]),
    ("text size 1e6", ["--board-text-size=1e6"]),
    ("text of 1,000,000 chars", ["--board-text-chars=1000000"]),
    ("text of 10,000,000 chars", ["--board-text-chars=10000000"]),
    ("line size -5", ["--board-line-size=-5"]),
    ("line size NaN", ["--board-line-size=nan"]),
    ("line size inf", ["--board-line-size=inf"]),
    ("text size -5", ["--board-text-size=-5"]),
    ("text size NaN", ["--board-text-size=nan"]),
    ("text size inf", ["--board-text-size=inf"]),
)


def peak_rss_mb(binary, *args, bound=BOUND_S):
    """Figures as figures() gives them, with the run's peak RSS in MB from wait4."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    start = time.monotonic()
    proc = subprocess.Popen([binary, *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    timer = threading.Timer(bound, proc.kill)
    timer.start()
    try:
        text = proc.stdout.read()
        _, _, usage = os.wait4(proc.pid, 0)
    finally:
        timer.cancel()
    took = time.monotonic() - start
    out = dict(line.partition(" ")[::2] for line in text.splitlines())
    return out, (None if took >= bound - 0.5 else took), usage.ru_maxrss / 1024


def size_rows(binary):
    rows = []
    for name, arg in SIZE_CASES:
        out, took, peak = peak_rss_mb(binary, *arg)
        longest = f"{int(out['longest_ms']) / 1000:.2f} s" if took and "longest_ms" in out else f"> {BOUND_S} s"
        rows.append((name, longest, f"{peak:.0f} MB", out.get("shapes_kept", "-") if took else "-"))
    return rows


def playlist_rows(binary, base, seconds):
    rows = []
    for name, path in (("playlist of 1,000,000 segments", "/huge.m3u8"), ("master naming itself", "/self.m3u8")):
        Counting.counts.clear()
        out, _ = figures(binary, f"--playlist={base}{path}", f"--seconds={seconds}", bound=seconds + 30)
        asked = Counting.counts.get(path, [])
        start, peak = float(out.get("rss_start_mb", "nan")), float(out.get("rss_peak_mb", "nan"))
        rows.append((name, f"{start:.0f} -> {peak:.0f} MB (+{peak - start:.0f})",
                     f"{len(asked)} request(s), {out.get('reconnecting', '?')} reconnection(s) in {seconds} s",
                     out.get("error", "?")))
    return rows


def run(args):
    after = harness(args.build)
    before = harness(args.before) if args.before else None
    work = tempfile.mkdtemp(prefix="hostile-board-")
    write_playlists(work)
    server = serve(work)
    base = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        for label, binary in (("before", before), ("after", after)):
            if not binary:
                continue
            print(f"== {label}: {binary}", flush=True)
            for name, longest, kept in board_rows(binary):
                print(f"board  {name:32} longest hold {longest:28} kept {kept}", flush=True)
            for name, longest, peak, kept in size_rows(binary):
                print(f"sizes  {name:32} longest hold {longest:10} peak RSS {peak:8} shapes kept {kept}", flush=True)
            for name, rss, asked, error in (playlist_rows(binary, base, args.seconds) if args.seconds > 0 else []):
                print(f"player {name:32} RSS {rss:24} {asked:44} error: {error}", flush=True)
    finally:
        server.shutdown()
        for name in os.listdir(work):
            os.unlink(os.path.join(work, name))
        os.rmdir(work)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(hp.ROOT, "build"))
    ap.add_argument("--before", help="the harness (or its build directory) of the code before the change")
    ap.add_argument("--seconds", type=int, default=PLAYLIST_S,
                    help="seconds the player is watched per playlist (0: the board alone)")
    run(ap.parse_args())


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()
