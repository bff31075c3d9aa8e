#!/usr/bin/env python3
"""Runs every GoogleTest binary of a build whole, all its tests in one process.

CTest runs each test in a process of its own, so a test that leaves state
behind (a scheduled callback, a shared channel, a static flag) never meets the
next one there. Run whole, each binary shows it. The binaries and their
environment come from CTest's own list; tests with a label named by --exclude
are left to their own run.

  run_whole.py BUILD_DIR [--exclude LABEL ...] [--jobs N] [--timeout S] [--repeat N]

With --repeat, each binary runs that many times, the runs of all binaries
mixed in one pool: a test that fails only now and then, or under load, shows.
"""
import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def binaries(tests, excluded):
    """(executable, environment, working directory) of each gtest binary, in CTest's order."""
    seen = {}
    for test in tests:
        command = test.get("command") or []
        if not any(arg.startswith("--gtest_filter=") for arg in command[1:]):
            continue
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        if excluded & set(props.get("LABELS", [])):
            continue
        exe = command[0]
        if exe in seen:
            continue
        env = dict(item.split("=", 1) for item in props.get("ENVIRONMENT", []) if "=" in item)
        seen[exe] = (exe, env, props.get("WORKING_DIRECTORY"))
    return list(seen.values())


def run(entry, timeout):
    exe, env, cwd = entry
    full_env = dict(os.environ)
    full_env.update(env)
    try:
        done = subprocess.run([exe], env=full_env, cwd=cwd, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
        return exe, done.returncode, done.stdout.decode(errors="replace")
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or b"").decode(errors="replace")
        return exe, None, out


def failures(output):
    """The lines of each failed test, from its start to its verdict."""
    out, block = [], []
    for line in output.splitlines():
        if line.startswith("[ RUN      ]"):
            block = [line]
        elif block:
            block.append(line)
            if line.startswith("[       OK ]"):
                block = []
            elif line.startswith("[  FAILED  ]"):
                out.extend(block[-40:])
                block = []
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--exclude", action="append", default=[])
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--timeout", type=int, default=900)
    parser.add_argument("--repeat", type=int, default=1)
    args = parser.parse_args()

    listing = subprocess.run(["ctest", "--test-dir", args.build, "--show-only=json-v1"],
                             check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    entries = binaries(json.loads(listing.stdout)["tests"], set(args.exclude))
    failed = {}
    # Run after run of the same binary apart, so that runs of many binaries share the load.
    runs = [entry for _ in range(max(1, args.repeat)) for entry in entries]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for exe, code, output in pool.map(lambda e: run(e, args.timeout), runs):
            if code == 0:
                continue
            failed[exe] = failed.get(exe, 0) + 1
            why = "did not end in %d s" % args.timeout if code is None else "exit status %d" % code
            print("--- %s run whole: %s" % (os.path.relpath(exe, args.build), why), flush=True)
            print("\n".join(failures(output) or output.splitlines()[-40:]), flush=True)
    if args.repeat > 1:
        for exe, times in sorted(failed.items()):
            print("%s: failed %d of %d runs" % (os.path.relpath(exe, args.build), times, args.repeat))
        print("test binaries run whole %d times each: %d of %d failed at least once"
              % (args.repeat, len(failed), len(entries)))
    else:
        print("test binaries run whole: %d of %d failed" % (len(failed), len(entries)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
