#!/usr/bin/env python3
"""Fails on a notification name that production code never sends or never hears.

Every `.names` table under src/ is read as namegen reads it; the classes
declared `qualified` hold registry names, not notifications, and are left out.
Every other row is a message, which production code (src/ without tests, test
support and test data) must both send and hear:

  sent   the first argument of sendNotification (a Notifier's, a facade's, a
         list item's), of a widget's dispatchEvent or a player control's
         raiseControl, the name a widget's event is made with, a name handed
         to a helper that sends it (HELPERS) or set in a popup's member that
         it sends (SENDING_FIELDS);
  heard  the name of a NotificationTable entry (`.on`, also in a braced list
         of names, `onNameOf`, `handlerOf`), of registerCommand or
         registerObserver or a widget's addEventListener, of a route
         `{NAME, handler}` of a command's table,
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

A module's command registers what it answers only when it is run for its
start-up, the first name its constructors hand ModuleCommand (read through
delegating constructors, bases in other files and NotificationTableCommand's
Base). The check also prints file:line: for each command run for none of its
start-up's names while it is:

  added  to a macro command, by addSubCommand(CommandClass::of<X>()), by a
         function of the macro command that adds what it is handed, or put in
         a slot of the client context (`get<Slot>().set(...)`, `.declare(...)`)
         whose commands the macro command adds; the macro command is run for
         the names it is registered under and those of the macro commands it
         is added to;
  registered  by a module's init(...) helper, or by registerCommand for a
         module's start-up.

A macro command run for the registration passes starts every command, which
answers them whatever its start-up. A sub-command, a start-up or a macro
command's names the check cannot read is named with its place, and fails.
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

# A widget's event goes out by dispatchEvent (a player's control by
# raiseControl) and is heard by addEventListener.
SEND_CALLS = {"sendNotification", "dispatchEvent", "raiseControl"}
HEAR_CALLS = {"on", "onNameOf", "handlerOf", "registerCommand", "registerObserver", "addEventListener"}
# Calls that take a name and neither send nor register it: a use in one is
# neither, and is no fault of the check.
NEUTRAL_CALLS = {"hasCommand", "removeCommand", "removeObserver", "commandFor", "removeEventListener", "hasEventListener"}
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
    # A widget's event made to be dispatched (`Event(NAME, bubbles)`, also
    # as a variable: `ui::Event more(NAME, true)`).
    "Event": {0: ("send",)},
    # A row of a phone list that dispatches its event when tapped.
    "LabelIconEventVO": {2: ("send",)},
    # Mediators' own helpers that send the name they are handed: the booth's
    # welcome window the chosen chat's, the phone's settings what a
    # confirmation sends.
    "chosen": {0: ("send",)},
    "confirm": {0: ("send",)},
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
                before = code[:i]
                # An object made by make_shared or make_unique is a call of its class.
                made = re.search(r"\bmake_(?:shared|unique)\s*<\s*(?:const\s+)?(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*>\s*$", before)
                # A variable of an event type made with its arguments: the event's constructor.
                declared = re.search(r"\b(?:[A-Za-z_]\w*::)*(\w*Event)\s+[A-Za-z_]\w*\s*$", before)
                m = made or declared or re.search(r"([A-Za-z_]\w*)\s*(?:<[^()]*>)?\s*$", before)
                call = "Event" if declared and not made else (m.group(1) if m else None)
                return Context(call, argument, braced, m.start(1) if m else i)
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
        self.rows_at = {}  # the rows named in the file, by where each use starts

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
    source.rows_at.setdefault(position, row)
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


# A module's command registers its commands, proxies and mediators when it is
# run for its start-up, the first name handed to ModuleCommand's constructor;
# a macro command hands its sub-commands only the names it is itself run for.
# A sub-command, or a module's command, run for none of its start-up's names
# never registers anything, and nothing it hears ever reaches it.
MODULE_BASE = "ModuleCommand"
MACRO_BASE = "MacroCommand"
# Bases that take their Base template argument's constructors (`using Base::Base;`),
# by position of that argument and what it is when left out.
FORWARDING_BASES = {"NotificationTableCommand": (1, MODULE_BASE)}
# The application's registration passes, which BaseSimpleCommand answers in
# every command: a module's command run for them registers whatever its start-up.
PASSES = ("InfraControlNotificationNames", ("REGISTER_PROXIES", "REGISTER_COMMANDS", "REGISTER_MEDIATORS"))
STARTING_PASS = "REGISTER_COMMANDS"
# Calls that register a command class for names: call to (the position of the
# command class, the positions of its names); "passes" for the registration passes.
REGISTRATIONS = {
    "init": (2, (0, 1, 4)),
    "registerCommand": (1, (0,)),
    # The start-up's payload: the start-up command binds its init-all command
    # to the registration passes.
    "StartUpNotificationPayload": (1, "passes"),
}
# The client context's slots of commands a macro command runs: the call that
# fills one and the position of its command class.
SLOT_FILLS = {"set": 1, "declare": 0}

_OF = re.compile(r"^\s*(?:(?:::)?[A-Za-z_]\w*::)*CommandClass::of<\s*((?:[A-Za-z_]\w*::)*)([A-Za-z_]\w*)\s*>\s*\(\s*\)\s*$")
_CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?:([^;{}()]*(?:\([^()]*\)[^;{}()]*)*)\{")
_QUALIFIED_CLASS = re.compile(r"\bVX_QUALIFIED_CLASS\s*\(\s*(?:(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)::Qualified::([A-Za-z_]\w*)|(\"[^\"]*\"))")
_FUNCTION_BODY = re.compile(r"(?:\b([A-Za-z_]\w*)::)?(~?[A-Za-z_]\w*)\s*\(([^(){};]*(?:\([^()]*\)[^(){};]*)*)\)\s*"
                            r"(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?(:[^;{}]*(?:\{[^{}]*\}[^;{}]*)*)?\{")


def _split(code, start, end):
    """The (start, end) spans of the top-level comma-separated parts of code[start:end]."""
    parts, depth, at = [], 0, start
    for i in range(start, end):
        c = code[i]
        if c in "([{<":
            depth += 1
        elif c in ")]}>" and depth and code[i - 1:i + 1] != "->":
            depth -= 1
        elif c == "," and not depth:
            parts.append((at, i))
            at = i + 1
    if code[at:end].strip():
        parts.append((at, end))
    return parts


def _arguments(code, open_at):
    """The spans of the arguments of the call whose `(` is at open_at, or None."""
    close = _matching(code, open_at)
    return _split(code, open_at + 1, close) if close > 0 else None


class Klass:
    def __init__(self, name, source, position, bases, body):
        self.name = name
        self.source = source
        self.position = position
        self.bases = bases  # [(name, [template argument texts])]
        self.body = body  # the span of the class's braces
        self.ctors = []  # [(source, [parameter names], [parameters with a default], init list span or None)]
        self.qualified = None  # what VX_QUALIFIED_CLASS names: (table class, constant) or a literal


def _base(text):
    text = re.sub(r"\b(?:public|protected|private|virtual)\b", "", text).strip()
    m = re.match(r"(?:::)?(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*(?:<(.*)>)?\s*$", text, re.S)
    if not m:
        return None
    args = []
    if m.group(2):
        inner = m.group(2)
        args = [inner[a:b].strip() for a, b in _split(inner, 0, len(inner))]
    return m.group(1), args


def _parameters(code, start, end):
    names, defaults = [], []
    for a, b in _split(code, start, end):
        text = code[a:b]
        head, _, default = text.partition("=")
        m = re.search(r"([A-Za-z_]\w*)\s*$", head)
        names.append(m.group(1) if m else "")
        defaults.append(bool(default.strip()))
    return names, defaults


def command_classes(sources):
    """{class name: [Klass]} of every class with a base, with its constructors and qualified name."""
    found = defaultdict(list)
    for source in sources:
        code = source.code
        for m in _CLASS_HEAD.finditer(code):
            bases = [b for b in (_base(code[a:b]) for a, b in _split(code, m.start(2), m.end(2))) if b]
            brace = m.end() - 1
            klass = Klass(m.group(1), source, m.start(1), bases, (brace, _matching(code, brace, "{", "}")))
            if q := _QUALIFIED_CLASS.search(code, brace, klass.body[1]):
                klass.qualified = (q.group(1), q.group(2)) if q.group(1) else q.group(3)[1:-1]
            found[klass.name].append(klass)
    by_stem = defaultdict(list)
    for klasses in found.values():
        for k in klasses:
            by_stem[k.source.rel.rsplit(".", 1)[0]].append(k)
    for source in sources:
        code = source.code
        # out of the class, `X::X(`, for the class of that name beside the file or the only one
        for m in re.finditer(r"(?<![\w:])([A-Za-z_]\w*)::\1\s*\(", code):
            name = m.group(1)
            beside = [k for k in by_stem[source.rel.rsplit(".", 1)[0]] if k.name == name]
            klass = beside[0] if beside else (found[name][0] if len(found.get(name, [])) == 1 else None)
            if klass and (ctor := _constructor(code, m.end() - 1)):
                klass.ctors.append((source, *ctor))
    for klasses in found.values():
        for k in klasses:
            code = k.source.code
            for m in re.finditer(rf"(?<![\w:~.>]){k.name}\s*\(", code[:k.body[1]]):
                if m.start() > k.body[0] and (ctor := _constructor(code, m.end() - 1)):
                    k.ctors.append((k.source, *ctor))
    return found


def _constructor(code, open_at):
    """(parameter names, which have a default, the initialiser list's span or None) of the constructor
    whose parameters open at open_at, if a body follows them; None for a declaration or a call."""
    close = _matching(code, open_at)
    if close < 0:
        return None
    m = re.compile(r"\s*(?:noexcept\s*)?([:{])").match(code, close + 1)
    if not m:
        return None
    params, defaults = _parameters(code, open_at + 1, close)
    if m.group(1) == "{":
        return params, defaults, None
    depth = 0
    for i in range(m.end(), len(code)):
        c = code[i]
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == "{" and not depth and code[:i].rstrip().endswith((")", "}")):
            return params, defaults, (m.end(), i)
        elif c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        elif c == ";" and not depth:
            return None
    return None


class Unresolved(Exception):
    pass


class StartUps:
    """The start-up of each module's command, read through its constructors and bases."""

    def __init__(self, klasses):
        self.klasses = klasses

    def klass(self, name, near=None):
        candidates = self.klasses.get(name, [])
        if near is not None:
            stem = near.rel.rsplit(".", 1)[0]
            for k in candidates:
                if k.source is near or k.source.rel.rsplit(".", 1)[0] == stem:
                    return k
        return candidates[0] if len(candidates) == 1 else None

    def leads_to(self, name, target, near=None, seen=()):
        """Whether class name is target or derives from it."""
        if name == target:
            return True
        if name in FORWARDING_BASES or name in seen:
            return name == target
        k = self.klass(name, near)
        return bool(k) and any(self._base_leads(b, target, k.source, seen + (name,)) for b in k.bases)

    def _base_leads(self, base, target, near, seen):
        name, args = base
        if name in FORWARDING_BASES:
            at, default = FORWARDING_BASES[name]
            forwarded = _base(args[at])[0] if len(args) > at and _base(args[at]) else default
            return name == target or self.leads_to(forwarded, target, near, seen)
        return self.leads_to(name, target, near, seen)

    def is_module(self, name, near=None):
        return self.leads_to(name, MODULE_BASE, near)

    def is_macro(self, name, near=None):
        return self.leads_to(name, MACRO_BASE, near)

    def start_up(self, name, near=None, args=(), seen=()):
        """The row that class name's constructor taking args hands ModuleCommand first; raises Unresolved."""
        if name == MODULE_BASE:
            if not args:
                raise Unresolved("ModuleCommand is given no start-up")
            if isinstance(args[0], Unresolved):
                raise args[0]
            return args[0]
        if (name, len(args)) in seen:
            raise Unresolved(f"{name}'s constructors call each other")
        k = self.klass(name, near)
        if k is None:
            raise Unresolved(f"{name} is {'defined more than once' if self.klasses.get(name) else 'not defined'} under src/")
        seen = seen + ((name, len(args)),)
        module_bases = [b for b in k.bases if self._base_leads(b, MODULE_BASE, k.source, ())]
        if not module_bases:
            raise Unresolved(f"{name} is no module's command")
        base = module_bases[0]
        ctors = [c for c in k.ctors if len(c[1]) >= len(args) and len(c[1]) - sum(c[2]) <= len(args)]
        if len(ctors) > 1:
            raise Unresolved(f"more than one constructor of {name} takes {len(args)} arguments")
        if not ctors:
            inherits = re.search(r"\busing\s+(?:[\w:]+(?:<[^;]*>)?::)?(\w+)\s*::\s*\1\s*;",
                                 k.source.code[k.body[0]:k.body[1]])
            if k.ctors and not (args and inherits):
                raise Unresolved(f"no constructor of {name} takes {len(args)} arguments")
            return self._through(base, args, k.source, seen)
        source, params, _, init = ctors[0]
        given = dict(zip(params, args))
        if init:
            code = source.code
            for a, b in _split(code, *init):
                m = re.match(r"\s*(?:(?:::)?[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*(?:<[^(){}]*>)?\s*[({]", code[a:b])
                if not m:
                    continue
                called = m.group(1)
                if called != name and called != base[0]:
                    continue
                opener = a + m.end() - 1
                close = _matching(code, opener, code[opener], ")" if code[opener] == "(" else "}")
                values = [self._value(source, s, e, given) for s, e in _split(code, opener + 1, close)]
                if called == name:
                    return self.start_up(name, k.source, values, seen)
                return self._through(base, values, k.source, seen)
        return self._through(base, (), k.source, seen)

    def _through(self, base, args, near, seen):
        name, targs = base
        if name in FORWARDING_BASES:
            at, default = FORWARDING_BASES[name]
            name = _base(targs[at])[0] if len(targs) > at and _base(targs[at]) else default
        return self.start_up(name, near, args, seen)

    @staticmethod
    def _value(source, start, end, given):
        text = source.code[start:end].strip()
        m = re.fullmatch(r"(?:std::move\s*\(\s*)?([A-Za-z_]\w*)\s*\)?", text)
        if m and m.group(1) in given:
            return given[m.group(1)]
        rows = [row for at, row in source.rows_at.items() if start <= at < end]
        if len(rows) == 1:
            return rows[0]
        at = start + len(source.code[start:end]) - len(source.code[start:end].lstrip())
        return Unresolved(f"{source.where(at)} hands it `{' '.join(text.split())}`, which names no row of a table")


def _command_of(code, start, end):
    """The class of `CommandClass::of<X>()` in code[start:end], or None."""
    m = _OF.match(code[start:end])
    return m.group(2) if m else None


def _call_before(code, open_at):
    """The name of the call whose `(` is at open_at, through a make_shared<Type>."""
    m = re.search(r"([A-Za-z_]\w*)\s*(?:<\s*(?:(?:::)?[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*>)?\s*$", code[max(0, open_at - 200):open_at])
    if not m:
        return None
    return m.group(2) if m.group(1) == "make_shared" and m.group(2) else m.group(1)


def _functions(code):
    """[(class or None, function name, parameter names, body span)] of the functions defined in code."""
    found = []
    for m in _FUNCTION_BODY.finditer(code):
        if m.group(2) in {"if", "for", "while", "switch", "catch", "return"}:
            continue
        brace = m.end() - 1
        found.append((m.group(1) or scope_at(code, m.start()), m.group(2), _parameters(code, m.start(3), m.end(3))[0],
                      (brace, _matching(code, brace, "{", "}"))))
    return found


def _enclosing_function(functions, position):
    inside = [f for f in functions if f[3][0] < position < f[3][1]]
    return min(inside, key=lambda f: f[3][1] - f[3][0]) if inside else None


class Site:
    def __init__(self, where, command, source, call=None, names=(), macro=None):
        self.where = where
        self.command = command  # the class registered or added
        self.source = source  # the file that names it
        self.call = call  # the call that registers it, None for a sub-command
        self.names = names  # the rows it is registered for
        self.macro = macro  # the macro command a sub-command is added to


def _rows_in(source, spans):
    """The row each span names, None where it names none."""
    return [next((source.rows_at[p] for p in range(a, b) if p in source.rows_at), None) for a, b in spans]


def _table_value(tables, klass, name):
    for table in tables:
        for group in table.groups:
            if group.name == klass:
                for constant in group.constants:
                    if constant.name == name:
                        return constant.value
    return None


def _found_by_name(sources, tables, by_qualified, name):
    """The command class that `find(name)` finds among the declared ones: name holds a table's qualified name."""
    for source in sources:
        if m := re.search(rf"\b{re.escape(name)}\s*=\s*(?:::)?(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)::([A-Za-z_]\w*)\s*;", source.code):
            value = _table_value(tables, m.group(1), m.group(2))
            if value in by_qualified:
                return by_qualified[value]
    return None


_OF_ANYWHERE = re.compile(r"CommandClass::of<\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*>\s*\(\s*\)")
_GET_SLOT = re.compile(r"\bget<\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*>\s*\(\s*\)")


def _items(code, spans):
    """The spans of arguments, a braced list's each item."""
    items = []
    for a, b in spans:
        if code[a:b].strip().startswith("{"):
            start = a + code[a:b].index("{")
            items += _split(code, start + 1, _matching(code, start, "{", "}"))
        else:
            items.append((a, b))
    return items


def _sites(sources, startups, classes, tables):
    """(registrations, sub-commands, what the check cannot read) of the production sources."""
    registrations, additions, unread = [], [], []
    passes = [r for r in (classes.get(PASSES[0], {}).get(name) for name in PASSES[1]) if r]
    filled = defaultdict(list)  # the context's slot: [(where, class, source)] of the commands put in it
    by_qualified = {}
    for klasses in startups.klasses.values():
        for k in klasses:
            value = _table_value(tables, *k.qualified) if isinstance(k.qualified, tuple) else k.qualified
            if value:
                by_qualified[value] = k.name
    cache = {}

    def functions(source):
        if source.rel not in cache:
            cache[source.rel] = _functions(source.code)
        return cache[source.rel]

    calls = re.compile(rf"\b(?:{'|'.join(sorted({*REGISTRATIONS, *SLOT_FILLS, 'addSubCommand', 'make_shared'}))})\s*(?:<[^()<>;]*>)?\s*\(")
    for source in sources:
        code = source.code
        for m in calls.finditer(code):
            open_at = m.end() - 1
            call = _call_before(code, open_at)
            if call not in REGISTRATIONS and call not in SLOT_FILLS and call != "addSubCommand":
                continue
            args = _arguments(code, open_at) or []
            where = source.where(m.start())
            if call in REGISTRATIONS:
                at, names = REGISTRATIONS[call]
                command = _command_of(code, *args[at]) if len(args) > at else None
                function = _enclosing_function(functions(source), m.start())
                if command is None and len(args) > at and function:
                    # a class the function holds in a variable of its own
                    handed = code[args[at][0]:args[at][1]].strip()
                    held = re.search(rf"\b{re.escape(handed)}\s*(?:=|\{{)\s*(?:(?:::)?[A-Za-z_]\w*::)*CommandClass::of<"
                                     r"\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*>\s*\(\s*\)", code[function[3][0]:m.start()])
                    command = held.group(1) if held and re.fullmatch(r"[A-Za-z_]\w*", handed) else None
                if command is None:
                    continue
                if function and function[0] == command:
                    # a command binding its own names to itself: no start-up of it
                    continue
                if names == "passes":
                    rows = passes
                else:
                    rows = _rows_in(source, [args[i] for i in names if i < len(args)])
                    if None in rows and (call == "init" or startups.is_macro(command, source)):
                        unread.append(f"{where}: {call}() registers {command} for a name that is no row of a table")
                    rows = [r for r in rows if r]
                registrations.append(Site(where, command, source, call=call, names=rows))
            elif call in SLOT_FILLS:
                slot = re.search(_GET_SLOT.pattern + r"\s*\.\s*$", code[:m.start()])
                at = SLOT_FILLS[call]
                if slot and len(args) > at and (inner := _OF_ANYWHERE.search(code, *args[at])):
                    filled[slot.group(1)].append((where, inner.group(1), source))
            else:
                additions.append((source, m.start(), args, _enclosing_function(functions(source), m.start())))
    subs, helpers = [], {}
    for source, at, args, function in additions:
        code = source.code
        where = source.where(at)
        if function is None or not function[0] or not startups.is_macro(function[0], source):
            unread.append(f"{where}: adds a sub-command outside a macro command's function")
            continue
        macro, name, params, body = function
        if command := (_command_of(code, *args[0]) if args else None):
            subs.append(Site(where, command, source, macro=macro))
            continue
        handed = code[args[0][0]:args[0][1]].strip() if args else ""
        loop = re.search(rf"\bfor\s*\([^;()]*?\b{re.escape(handed)}\s*:(?!:)\s*([A-Za-z_]\w*)\s*\)", code[body[0]:at])
        if handed in params or (loop and loop.group(1) in params):
            # a function of the macro that adds what it is handed: its calls are the additions
            helpers[name] = macro
            continue
        # A class handed in a variable stands for every command class the file
        # names and every one put in the context's slots the file reads.
        read = [slot for slot in set(_GET_SLOT.findall(code)) if slot in filled]
        if not read:
            unread.append(f"{where}: {macro} adds `{handed}`, which the check cannot read as a command class")
            continue
        for slot in read:
            for fill_where, command, fill_source in filled[slot]:
                subs.append(Site(f"{fill_where} (put in {slot}, whose commands {macro} runs)", command, fill_source,
                                 macro=macro))
        added = [(a, b) for s, p, spans, _ in additions if s is source for a, b in spans[:1]]
        for o in _OF_ANYWHERE.finditer(code):
            if not any(a <= o.start() < b for a, b in added):
                subs.append(Site(source.where(o.start()), o.group(1), source, macro=macro))
    for source in sources:
        code = source.code
        for name, helper_of in helpers.items():
            for m in re.finditer(rf"\b{name}\s*\(", code):
                function = _enclosing_function(functions(source), m.start())
                if function is None or function[1] == name:
                    continue
                for a, b in _items(code, _arguments(code, m.end() - 1) or []):
                    text = " ".join(code[a:b].split())
                    command = _command_of(code, a, b)
                    if command is None and (found := re.search(_GET_SLOT.pattern + r"\s*\.\s*find\s*\(\s*([A-Za-z_]\w*)\s*\)", text)):
                        command = _found_by_name(sources, tables, by_qualified, found.group(2))
                    at = a + len(code[a:b]) - len(code[a:b].lstrip())
                    if command:
                        subs.append(Site(source.where(at), command, source, macro=function[0]))
                    else:
                        unread.append(f"{source.where(at)}: {function[0]} adds `{text}`, which the check cannot read "
                                      "as a command class")
    return registrations, subs, unread


def start_up_problems(sources, classes, tables):
    """file:line: lines for each command run for none of its start-up's names, and each such place the check cannot read."""
    startups = StartUps(command_classes(sources))
    registrations, subs, unread = _sites(sources, startups, classes, tables)
    starting = classes.get(PASSES[0], {}).get(STARTING_PASS)
    # What each macro command is run for: its registrations, then its parents', until nothing is new.
    runs = defaultdict(set)
    for site in registrations:
        if startups.is_macro(site.command, site.source):
            runs[site.command].update(site.names)
    changed = True
    while changed:
        changed = False
        for site in subs:
            if startups.is_macro(site.command, site.source) and not runs[site.macro] <= runs[site.command]:
                runs[site.command] |= runs[site.macro]
                changed = True
    # The modules' start-ups: a command registered for one answers it as its start-up.
    module_start_ups = {site.names[0] for site in registrations if site.call == "init" and site.names}
    problems = []

    def check(site, names, owner):
        if starting in names:
            return
        if not names:
            unread.append(f"{site.where}: {owner} is registered for no name the check reads, so what {site.command} "
                          "is run for is not known")
            return
        if startups.klass(site.command, site.source) is None:
            defined = "defined more than once" if startups.klasses.get(site.command) else "not defined"
            unread.append(f"{site.where}: {site.command} is {defined} under src/: whether it starts up there is not known")
            return
        if not startups.is_module(site.command, site.source):
            return
        try:
            start = startups.start_up(site.command, site.source)
        except Unresolved as e:
            unread.append(f"{site.where}: the start-up of {site.command} is not known: {e}")
            return
        if start in names:
            return
        told = ", ".join(sorted(r.name for r in names)) or "no name the check reads"
        problems.append(f"{site.where}: {site.command} starts up on {start.name}, but {owner} is run only for {told}: "
                        "it never registers its commands")

    for site in registrations:
        if startups.is_macro(site.command, site.source):
            continue
        if site.call == "init":
            check(site, set(site.names), "it")
        elif site.call == "registerCommand" and set(site.names) & module_start_ups:
            check(site, set(site.names), "it")
    for site in subs:
        check(site, runs[site.macro], site.macro)
    return problems, unread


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


def unbodied(classes):
    """The message rows that declare no body (`: Type`, or `: none`); a widget's events carry none."""
    seen = set()
    out = []
    for rows in classes.values():
        for row in rows.values():
            if id(row) in seen or row.group.events or row.constant.body:
                continue
            seen.add(id(row))
            out.append(f"{row.where}: {row.name} declares no body: give its type after the value, or none")
    return sorted(out)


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
    sources = scan(args.root, classes)
    baseline = args.root / BASELINE
    lines, stale = held(problems(classes), parse_baseline(baseline.read_text()) if baseline.exists() else set())
    for line in lines:
        print(line)
    bodiless = unbodied(classes)
    for line in bodiless:
        print(line)
    if bodiless:
        print("check_traffic: a message is declared without its body", file=sys.stderr)
        return 1
    unstarted, unread = start_up_problems(sources, classes, tables)
    for line in unstarted:
        print(line)
    for line in unread:
        print(f"{line}: teach the check the form")
    if unstarted or unread:
        print("check_traffic: a command is run for none of its start-up's names, or the check cannot tell which",
              file=sys.stderr)
        return 1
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
