#!/usr/bin/env python3
"""Fails when a production function is longer than the limit (100 lines).

Reads the C++ sources below the given folder (default: src), tests
(`*_test.cpp`) left out, and measures each function defined at namespace or
class scope from the first line of its signature to its closing brace;
lambdas and local classes count as part of the function around them.
Comments, string and character literals (raw ones too) are skipped, so a
brace in them counts for nothing.

Files and functions named in the allowed list (`path` or `path:name`, one a
line, `#` comments: tables of cases written as code) may be longer; an entry
that no longer names a long function fails too, so the list only shrinks.

Prints each finding as path:line: name (N lines) and exits with 1; prints
nothing and exits with 0 when there is none.
"""

import argparse
import os
import re
import sys

LIMIT = 100

_SCOPE_WORDS = re.compile(r"^(?:template\s*<.*>\s*)?(?:namespace|class|struct|union|enum)\b|^extern\s+\"", re.S)
# What may follow a function's parameter list before its body.
_QUALIFIERS = re.compile(
    r"^(?:\s|const\b|volatile\b|override\b|final\b|mutable\b|noexcept\b|&&?|->[^{;]*|requires\b[^{;]*)*$", re.S)
_NAME = re.compile(r"(~?[A-Za-z_][\w]*(?:\s*::\s*~?[A-Za-z_]\w*)*|operator\s*[^\s(]+(?:\s*\(\s*\))?)\s*$")


def _code(text):
    """The text with comments and literals blanked out, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(" ")  # a digit separator: 1'000'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else c)
            i = j
        elif c == "#" and (i == 0 or text[i - 1] == "\n" or text[:i].rsplit("\n", 1)[-1].strip() == ""):
            # A preprocessor line (with its continuations) holds no code to count.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != "\\":
                    break
                j = k + 1
            out.append(re.sub(r"[^\n]", " ", text[i:k]))
            i = k
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _last_top_paren(prefix):
    """The index of the last ')' outside brackets, and of its '('; -1 when none."""
    depth = 0
    close = -1
    for i in range(len(prefix) - 1, -1, -1):
        c = prefix[i]
        if c in ")]":
            if depth == 0 and c == ")" and close < 0:
                close = i
            depth += 1
        elif c in "([":
            depth -= 1
            if depth == 0 and close >= 0:
                return close, i
    return -1, -1


def _function_name(prefix):
    """The function a body opened after prefix belongs to, or None."""
    head = prefix.strip()
    if not head or _SCOPE_WORDS.match(head):
        return None
    # A constructor's initialiser list: its parameters close before " : ".
    close, open_ = _first_parameter_list(head)
    if close < 0:
        close, open_ = _last_top_paren(head)
        if close < 0 or not _QUALIFIERS.match(head[close + 1:]):
            return None
    before = head[:open_]
    if "=" in re.sub(r"operator\s*\S+|<[^<>]*>", "", before):
        return None  # a variable's initialiser
    m = _NAME.search(before)
    if not m:
        return None
    name = re.sub(r"\s+", "", m.group(1))
    if name in {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignas"}:
        return None
    return name


def _first_parameter_list(head):
    """The parameter list of a constructor with an initialiser list: the first
    top-level (...) that a ':' (not '::') follows."""
    depth = 0
    start = -1
    for i, c in enumerate(head):
        if c in "([":
            if depth == 0 and c == "(":
                start = i
            depth += 1
        elif c in ")]":
            depth -= 1
            if depth == 0 and c == ")" and re.match(r"^\s*(?:noexcept\b\s*)?:(?!:)", head[i + 1:]):
                return i, start
    return -1, -1


def functions(text):
    """(name, first line, number of lines) of each function defined in text."""
    code = _code(text)
    found = []
    # Each open brace: "scope" (namespace, class, extern), "body" or "other".
    stack = []
    segment_start = 0
    body_start = None
    in_init_list = False
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        inside_function = any(kind == "body" for kind, _ in stack)
        if c == "{":
            kind = "other"
            if not inside_function:
                prefix = code[segment_start:i]
                name = _function_name(prefix)
                head = prefix.strip()
                if name and re.search(r"\)\s*(?:noexcept\b\s*)?:(?!:)", head) and not re.search(r"[)}]\s*$", head):
                    kind = "other"  # a member's braced initialiser in a constructor's list
                elif name:
                    kind = "body"
                    first = segment_start + (len(prefix) - len(prefix.lstrip()))
                    body_start = (name, code.count("\n", 0, first) + 1)
                elif _SCOPE_WORDS.match(head):
                    kind = "scope"
            stack.append((kind, i))
            if kind == "scope":
                segment_start = i + 1
        elif c == "}":
            if stack:
                kind, _ = stack.pop()
                if kind == "body" and body_start:
                    name, line = body_start
                    end = code.count("\n", 0, i) + 1
                    found.append((name, line, end - line + 1))
                    body_start = None
                if kind in ("body", "scope"):
                    segment_start = i + 1
        elif c == ";" and not inside_function:
            if not stack or stack[-1][0] == "scope":
                segment_start = i + 1
        i += 1
        # Access labels end a segment: "public:", "private slots:".
        if c == ":" and not inside_function and (not stack or stack[-1][0] == "scope"):
            label = code[segment_start:i].strip()
            if re.fullmatch(r"(?:public|protected|private)(?:\s+(?:slots|Q_SLOTS))?\s*:|(?:signals|Q_SIGNALS)\s*:", label):
                segment_start = i
    return found


def _sources(root):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith((".cpp", ".h")) and not name.endswith("_test.cpp"):
                yield os.path.join(folder, name)


def _allowed(path):
    entries = []
    if path and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if line:
                    entries.append(line)
    return entries


def findings(root, allowed=(), limit=LIMIT, base="."):
    """(path, line, name, length) of each long function not allowed, and the
    allowed entries that name no long function."""
    long_ones = []
    for path in _sources(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        rel = os.path.relpath(path, base)
        for name, line, length in functions(text):
            if length > limit:
                long_ones.append((rel, line, name, length))
    used = set()
    left = []
    for rel, line, name, length in long_ones:
        short = name.rsplit("::", 1)[-1]
        keys = [rel, f"{rel}:{name}", f"{rel}:{short}"]
        hit = next((k for k in keys if k in allowed), None)
        if hit:
            used.add(hit)
        else:
            left.append((rel, line, name, length))
    stale = [entry for entry in allowed if entry not in used]
    return left, stale


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default="src")
    parser.add_argument("--allowed", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "allowed.txt"))
    parser.add_argument("--limit", type=int, default=LIMIT)
    args = parser.parse_args(argv)
    left, stale = findings(args.root, _allowed(args.allowed), args.limit)
    for rel, line, name, length in left:
        print(f"{rel}:{line}: {name} ({length} lines, more than {args.limit})")
    for entry in stale:
        print(f"{args.allowed}: {entry} is no longer longer than {args.limit} lines: take it off the list")
    return 1 if left or stale else 0


if __name__ == "__main__":
    sys.exit(main())
