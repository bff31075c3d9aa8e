#!/usr/bin/env python3
"""Fails on a notification name that production code never sends or never hears.

Every `.names` table under src/ is read as namegen reads it; the classes
declared `qualified` hold registry names, not notifications, and are left out.
Every other row is a message, which production code (src/ without tests, test
support and test data) must both send and hear:

  sent   the first argument of sendNotification (a Notifier's, a facade's, a
         list item's), a name handed to a helper that sends it (HELPERS) or
         set in a popup's member that it sends (SENDING_FIELDS);
  heard  the name of a NotificationTable entry (`.on`, also in a braced list
         of names, `onNameOf`, `handlerOf`), of registerCommand or
         registerObserver, of a route `{NAME, handler}` of a command's table,
         a name in the list a listNotificationInterests returns, or a name
         handed to a helper that registers it (HELPERS).

A row is reached as `Class::NAME`, through a `using Alias = Class;` of its file
or of the header beside it, through `using Class::NAME;`, through a file's own
`const auto& LOCAL = Class::NAME;`, through a hand-written class or namespace
that gives it another name (`static inline const auto& PEER = Class::NAME;`),
through another name of its table (`OTHER = NAME`), and through a list that
holds it: `for (const QString& name : <list>)` stands for the row where the
loop uses `name`, and a function that returns such a list for the row where
it is called. `Class::all()` is every row of the class, where it is used.
Calls that only make a name of the one handed in (`keyed`, `specify`) are
looked through. A row that lacks one of the two says so in its table, with
the reason:

  NAME "value" : Body unsent "why nothing here sends it"
  NAME "value" : Body unheard "why nothing here hears it"
  NAME "value" : Body unused "why nothing here sends or hears it"

The check prints table:line: for each row that lacks what it does not
declare, and for each mark the code contradicts (a row marked unsent that is
sent). A use of a row it cannot classify, or a row's name behind a qualifier
that names no table class in its file, is named with it: such a use never
counts as a send or a hearing, so the check fails rather than passes on it;
teach it the form (the lists below) or mark the row.
"""

import argparse
import pathlib
import re
import sys
from collections import defaultdict

import namegen

SOURCE_SUFFIXES = {".cpp", ".h"}
TEST_DIRS = {"testsupport", "tests", "testdata"}
# The framework that carries names: its own sends and registrations take a
# parameter, not a row.
FRAMEWORK = "src/platform/mvc/"

SEND_CALLS = {"sendNotification"}
HEAR_CALLS = {"on", "onNameOf", "handlerOf", "registerCommand", "registerObserver"}
# Calls that take a name and neither send nor register it: a use in one is
# neither, and is no fault of the check.
NEUTRAL_CALLS = {"hasCommand", "removeCommand", "removeObserver", "commandFor"}
# Helpers that send or register a name handed to them: call name to what each
# of its name arguments gets ("send", "hear" or both), by argument position;
# a position not listed is not a name.
HELPERS = {
    # A module's start-up and unregister, and its mediators' registration:
    # registered with the module's command and sent by the module.
    "init": {0: ("send", "hear"), 1: ("send", "hear"), 4: ("send", "hear")},
    # The start-up and unregister names a module's command answers.
    "ModuleCommand": {0: ("hear",), 1: ("hear",)},
    "NotificationTableCommand": {0: ("hear",), 1: ("hear",)},
    "OfficeCommand": {0: ("hear",), 1: ("hear",)},
    # Sent by the confirmation window once the person confirms.
    "sendConfirmNotification": {0: ("send",)},
    # A chat proxy's send (the name with the chat's key), and the views' own
    # lambdas that send a name when a control is pressed.
    "send": {0: ("send",)},
    # A notification handed to a confirmation window, which sends it once the
    # person confirms.
    "Notification": {0: ("send",)},
    # Sent by the dialog when its button is pressed.
    "DialogWindowButtonObject": {2: ("send",)},
}
# A member that a popup sends when it closes or a button of it is pressed.
SENDING_FIELDS = {"closeNotificationName": ("send",), "popupButtons": ("send",), "notificationName": ("send",)}
# The functions whose braced list of names is a mediator's interests.
INTEREST_FUNCTIONS = {"listNotificationInterests"}
# Calls that give a name back made of the one handed in (a chat's own names
# carry its key): the use is where their result goes.
TRANSPARENT = {"keyed", "specify"}

_FUNCTION_HEAD = re.compile(r"([A-Za-z_]\w*)\s*\([^()]*\)\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?$")
_ROUTE = re.compile(r"[\w:]+\s*,\s*(?:\[|(?:[\w:]*<\w*>::)?handlerOf\b)")
_FIELD = re.compile(r"(?:\.|->)\s*(\w+)\s*=\s*$")
_QUALIFIED = re.compile(r"\b((?:[A-Za-z_]\w*::)*)([A-Za-z_]\w*)::([A-Za-z_]\w*)\b(\s*\(\s*\))?")
_USING_ALIAS = re.compile(r"\busing\s+([A-Za-z_]\w*)\s*=\s*(?:typename\s+)?((?:::)?(?:[A-Za-z_]\w*::)*)([A-Za-z_]\w*)\s*;")
_USING_MEMBER = re.compile(r"\busing\s+(?:::)?(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)::([A-Za-z_]\w*)\s*;")
_LOCAL = re.compile(r"^\s*(?:(?:public|protected|private)\s*:\s*)?(?:static\s+)?(?:inline\s+)?const\s+(?:auto|QString|QStringList|(?:::)?(?:vx::)?(?:platform::mvc::)?"
                    r"Message<[^;]*?>)\s*&?\s*([A-Za-z_]\w*)\s*(?:=\s*)?$")


def strip(text):
    """The text with comments and string and character literals blanked, lines kept."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r"""//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|^[ \t]*#[^\n]*""", blank, text,
                  flags=re.S | re.M)


def is_production(rel):
    parts = rel.split("/")
    name = parts[-1]
    if "_test." in name or "TestSupport" in name or name == "testmain.cpp":
        return False
    return not TEST_DIRS.intersection(parts[:-1])


class Row:
    def __init__(self, table, group, constant):
        self.table = table
        self.group = group
        self.constant = constant
        self.sent = []
        self.heard = []
        self.other = []  # (where, why) of the uses the check cannot classify

    @property
    def where(self):
        return self.constant.where

    @property
    def name(self):
        return f"{self.group.name}::{self.constant.name}"


def rows_of(tables):
    """{class name: {constant name: Row}} of the message classes; another name maps to its row."""
    classes = defaultdict(dict)
    aliases = []
    for table in tables:
        for group in table.groups:
            # Registry names, ids and the widget events of a constants block are no messages.
            if group.qualified or group.ids or group.keyword == "constants":
                continue
            for constant in group.constants:
                if constant.postfix:
                    continue
                if constant.alias:
                    aliases.append((group.name, constant))
                else:
                    classes[group.name][constant.name] = Row(table, group, constant)
    # Another name stands for its row, of its own class or, named in full, of
    # another table's class, once every table is read.
    for owner, constant in aliases:
        parts = constant.alias.split("::")
        of, name = (parts[-2], parts[-1]) if len(parts) > 1 else (owner, parts[-1])
        if name in classes.get(of, {}):
            classes[owner][constant.name] = classes[of][name]
    return classes


def _matching(code, at, opener="(", closer=")"):
    """The index of the bracket that matches the one at at (an opener or a closer), or -1."""
    step, inward = (1, opener) if code[at] == opener else (-1, closer)
    depth = 0
    for i in range(at, len(code) if step > 0 else -1, step):
        if code[i] in (opener, closer):
            depth += 1 if code[i] == inward else -1
            if not depth:
                return i
    return -1


def _lambda_start(code, brace):
    """The index of the `[` of the lambda whose body opens at brace, or -1."""
    before = re.sub(r"(?:->\s*[\w:<>,\s*&]+|mutable|noexcept)\s*$", "", code[:brace].rstrip()).rstrip()
    if before.endswith(")"):
        before = code[:_matching(code, len(before) - 1, "(", ")")].rstrip()
    if before.endswith("]"):
        return _matching(code, len(before) - 1, "[", "]")
    return -1


def _statement(code, at, statement, braced):
    """The Context of a use in a statement that starts after at; a lambda's answer stands where the lambda does."""
    if re.match(r"\s*return\b", statement):
        block = at
        depth = 0
        while block >= 0:
            if code[block] == "}":
                depth += 1
            elif code[block] == "{":
                if not depth:
                    break
                depth -= 1
            block -= 1
        lambda_at = _lambda_start(code, block) if block >= 0 else -1
        if lambda_at >= 0:
            return enclosing(code, lambda_at)
        if m := _FUNCTION_HEAD.search(code, 0, max(block, 0)):
            return Context(braced=braced, statement=statement, function=m.group(1))
    return Context(braced=braced, statement=statement)


class Context:
    """Where a use stands: the innermost call around it and its argument, or a statement."""
    def __init__(self, call=None, argument=0, braced=False, start=-1, statement="", function=None):
        self.call = call  # the called name, None outside a call
        self.argument = argument  # which argument of it the use is in
        self.braced = braced  # in a braced list given as that argument
        self.start = start  # where the call's name starts
        self.statement = statement  # outside a call: the statement's text before the use
        self.function = function  # a return statement's: the function it returns from


def enclosing(code, position):
    """The Context of the use at position, found by walking back over the brackets around it."""
    depth_round = depth_curly = 0
    argument = 0
    braced = False
    end = position  # the statement's text ends at the outermost braced list
    i = position - 1
    while i >= 0:
        c = code[i]
        if c in ")]":
            depth_round += 1
        elif c == "}" and not depth_round and not depth_curly and not braced:
            # the end of a block before the statement the use is in
            return _statement(code, i, code[i + 1:end], braced)
        elif c == "}":
            depth_curly += 1
        elif c in "([":
            if depth_round:
                depth_round -= 1
            elif c == "[":
                return Context(braced=braced, statement=code[i + 1:position])
            else:
                m = re.search(r"([A-Za-z_]\w*)\s*(?:<[^()]*>)?\s*$", code[:i])
                return Context(m.group(1) if m else None, argument, braced, m.start(1) if m else i)
        elif c == "{":
            if depth_curly:
                depth_curly -= 1
            elif not depth_round:
                before = code[:i].rstrip()
                if (before.endswith(("(", ",", "=", "{")) or re.search(r"\b(?:QStringList|return)\s*$", before)
                        or re.search(r"\bQStringList\s+\w+\s*$", before)):
                    # a braced list of names, given to a call or to a variable
                    braced = True
                    argument = 0
                    end = i
                else:
                    return _statement(code, i, code[i + 1:end], braced)
        elif c in ";" and not depth_round:
            return _statement(code, i, code[i + 1:end], braced)
        elif c == "," and not depth_round and not depth_curly:
            argument += 1
        i -= 1
    return Context(braced=braced, statement=code[:position])


class Source:
    def __init__(self, rel, text):
        self.rel = rel
        self.text = text
        self.code = strip(text)

    def line(self, position):
        return self.code.count("\n", 0, position) + 1

    def where(self, position):
        return f"{self.rel}:{self.line(position)}"


def aliases_of(sources, classes):
    """{alias: class} of the `using Alias = Class;` lines of some sources."""
    found = {}
    for source in sources:
        for m in _USING_ALIAS.finditer(source.code):
            if m.group(3) in classes:
                found[m.group(1)] = m.group(3)
    return found


def classify(source, position, row, locals_):
    """Records one use of row at position: sent, heard, neutral or unclassified."""
    code = source.code
    where = source.where(position)
    context = enclosing(code, position)
    while context.call in TRANSPARENT:
        context = enclosing(code, context.start)
    call, argument = context.call, context.argument
    kinds = ()
    if call in SEND_CALLS and argument == 0 and not context.braced:
        kinds = ("send",)
    elif call in HEAR_CALLS and argument == 0:
        kinds = ("hear",)
    elif call in HELPERS and argument in HELPERS[call]:
        kinds = HELPERS[call][argument]
    elif call in NEUTRAL_CALLS:
        return
    elif context.braced and _ROUTE.match(code, position) and code[:position].rstrip().endswith("{"):
        # {NAME, handler}: a route of a command's table, whose handler answers the name
        kinds = ("hear",)
    elif call == "for":
        # for (const QString& name : <a list that holds the row>) body: the loop's name stands for the row
        m = re.search(r"\bfor\s*\(\s*(?:const\s+)?(?:auto|QString)\s*&?\s*([A-Za-z_]\w*)\s*:", code[context.start:])
        close = _matching(code, code.index("(", context.start))
        if m and close > 0:
            body_end = _statement_end(code, close + 1)
            for use in re.finditer(rf"\b{m.group(1)}\b", code[close + 1:body_end]):
                classify(source, close + 1 + use.start(), row, locals_)
            return
    elif call is None:
        statement = context.statement
        if m := _LOCAL.search(statement):
            locals_[m.group(1)].append(row)
            return
        if context.function and context.function in INTEREST_FUNCTIONS and context.braced:
            kinds = ("hear",)
        elif context.function:
            # a function that gives the row back (a list of names): its calls are the row's uses
            locals_[context.function].append(row)
            return
        if m := _FIELD.search(statement):
            kinds = SENDING_FIELDS.get(m.group(1), ())
    if not kinds:
        row.other.append((where, f"in {call}()" if call else "outside a call"))
    if "send" in kinds:
        row.sent.append(where)
    if "hear" in kinds:
        row.heard.append(where)


def _statement_end(code, start):
    """Where the statement or block that starts after start ends."""
    if m := re.match(r"\s*\{", code[start:]):
        end = _matching(code, start + m.end() - 1, "{", "}")
    else:
        end = code.find(";", start)
    return len(code) if end < 0 else end


_HOLDER_MEMBER = re.compile(r"\b(?:static\s+)?inline\s+const\s+(?:auto|QString)\s*&\s*([A-Za-z_]\w*)\s*=\s*"
                            r"(?:::)?(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)::([A-Za-z_]\w*)\s*;")
_SCOPE_HEAD = re.compile(r"\b(?:class|struct|namespace)\s+(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)[^;{()]*$")


def scope_at(code, position):
    """The name of the innermost class, struct or namespace around position, or None."""
    stack = []
    for m in re.finditer(r"[{}]", code[:position]):
        if m.group(0) == "{":
            head = _SCOPE_HEAD.search(code, max(0, m.start() - 300), m.start())
            stack.append(head.group(1) if head else None)
        elif stack:
            stack.pop()
    return next((name for name in reversed(stack) if name), None) if stack and stack[-1] else None


def holders(sources, classes):
    """Adds the hand-written classes and namespaces that give rows other names (a peer's names) to classes."""
    for source in sources:
        for m in _HOLDER_MEMBER.finditer(source.code):
            klass, member = m.group(2), m.group(3)
            owner = scope_at(source.code, m.start())
            if owner and klass in classes and member in classes[klass]:
                classes.setdefault(owner, {})[m.group(1)] = classes[klass][member]


def scan(root, classes):
    sources = []
    base = root / "src"
    for file in sorted(base.rglob("*")) if base.is_dir() else []:
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        rel = file.relative_to(root).as_posix()
        if rel.startswith(FRAMEWORK) or not is_production(rel):
            continue
        sources.append(Source(rel, file.read_text(encoding="utf-8", errors="replace")))
    by_path = {s.rel: s for s in sources}
    holders(sources, classes)
    unique = defaultdict(list)
    for members in classes.values():
        for name, row in members.items():
            unique[name].append(row)
    for source in sources:
        beside = by_path.get(str(pathlib.PurePosixPath(source.rel).with_suffix(".h")))
        own = [source] + ([beside] if beside and beside is not source else [])
        # the file's own aliases over those of the header beside it
        aliases = {**aliases_of(own[1:], classes), **aliases_of(own[:1], classes)}
        locals_ = defaultdict(list)
        # a class's own other names of rows, used bare in its methods
        for file in own[1:]:
            for m in _HOLDER_MEMBER.finditer(file.code):
                klass = aliases.get(m.group(2), m.group(2))
                if klass in classes and m.group(3) in classes[klass]:
                    locals_[m.group(1)].append(classes[klass][m.group(3)])
        for m in _USING_MEMBER.finditer(source.code):
            klass = aliases.get(m.group(1), m.group(1))
            if klass in classes and m.group(2) in classes[klass]:
                locals_[m.group(2)].append(classes[klass][m.group(2)])
        for m in _QUALIFIED.finditer(source.code):
            qualifier, member, called = m.group(2), m.group(3), m.group(4)
            if source.code[max(0, m.start() - 6):m.start()].rstrip().endswith("using"):
                continue
            klass = aliases.get(qualifier, qualifier)
            if klass not in classes and member in unique and not called:
                # a row's name behind a qualifier that names no table class here
                for row in unique[member]:
                    row.other.append((source.where(m.start()), f"{qualifier}:: names no table class in this file"))
            elif klass in classes:
                if member == "all" and called:
                    for row in set(classes[klass].values()):
                        classify(source, m.start(), row, locals_)
                elif member in classes[klass]:
                    classify(source, m.start(), classes[klass][member], locals_)
        # a local name may give another (a list returned by a function): until none is new
        done = set()
        while pending := [(local, row) for local, rows in locals_.items() for row in rows if (local, id(row)) not in done]:
            for local, row in pending:
                done.add((local, id(row)))
                for m in re.finditer(rf"(?<![\w:.>]){re.escape(local)}\b(?!\s*=[^=])", source.code):
                    classify(source, m.start(), row, locals_)
    return sources


# Rows of tables moved from hand-written headers before their traffic was
# sorted out, `path Class::NAME sent|heard` a line: only ever shortened.
BASELINE = pathlib.Path("tools/namegen/traffic_baseline.txt")
_PROBLEM = re.compile(r"^(\S+?):\d+: (\S+) is never (sent|heard) in production code")


def parse_baseline(text):
    """The set of `path Class::NAME kind` entries of a baseline text; # starts a note."""
    return {" ".join(line.split("#", 1)[0].split()) for line in text.splitlines()} - {""}


def held(lines, baseline):
    """(the problems the baseline does not hold, the baseline's entries no longer a problem)."""
    left, seen = [], set()
    for line in lines:
        m = _PROBLEM.match(line)
        entry = f"{m.group(1)} {m.group(2)} {m.group(3)}" if m else None
        if entry in baseline:
            seen.add(entry)
        else:
            left.append(line)
    return left, sorted(baseline - seen)


MARKS = {"unsent": ("sent",), "unheard": ("heard",), "unused": ("sent", "heard")}


def problems(classes):
    out = []
    rows = sorted({id(r): r for members in classes.values() for r in members.values()}.values(),
                  key=lambda r: (r.table.path.as_posix(), int(r.where.rsplit(":", 1)[1])))
    for row in rows:
        mark = row.constant.exempt
        excused = MARKS[mark[0]] if mark else ()
        for kind, uses in (("sent", row.sent), ("heard", row.heard)):
            if kind in excused:
                if uses:
                    out.append(f"{row.where}: {row.name} is marked {mark[0]}, but is {kind} at {uses[0]}: "
                               "correct the mark")
                continue
            if not uses:
                line = f"{row.where}: {row.name} is never {kind} in production code"
                if row.other:
                    line += "; uses the check cannot classify: " + ", ".join(f"{w} ({why})" for w, why in row.other)
                out.append(line + f": {'send' if kind == 'sent' else 'hear'} it, or mark the row")
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    args = parser.parse_args(argv)
    try:
        tables = namegen.load(args.root / "src")
    except namegen.TableError as e:
        print(f"check_traffic: {e}", file=sys.stderr)
        return 1
    for table in tables:
        table.path = pathlib.Path("src") / table.path
        for group in table.groups:
            for constant in group.constants:
                constant.where = f"src/{constant.where}"
    classes = rows_of(tables)
    scan(args.root, classes)
    baseline = args.root / BASELINE
    lines, stale = held(problems(classes), parse_baseline(baseline.read_text()) if baseline.exists() else set())
    for line in lines:
        print(line)
    for entry in stale:
        print(f"{BASELINE}: {entry} is sent and heard now: take it out")
    if stale and not lines:
        print("check_traffic: the baseline names a row that production code now both sends and hears",
              file=sys.stderr)
        return 1
    if lines:
        print("check_traffic: a notification name is declared that production code does not both send and hear",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
