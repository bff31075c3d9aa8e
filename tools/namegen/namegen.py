#!/usr/bin/env python3
"""Generates the names headers of the features from their tables.

Each feature keeps its notification and registry names in a table beside its
code (`<Header>.names`); this script reads every table under the source root
at once, checks them, and writes one header per table to the same relative
path under the output directory, `<Header>.h`, so that a feature on any floor
includes the names of any other by the path the table lies at.

Usage:
  namegen.py --root DIR --out DIR                 write the headers
  namegen.py --root DIR --out DIR --list-outputs  print the headers it would write

Table format, one statement a line:

  # a note on the table itself, not carried into the header
  namespace vx::attendee::files          the C++ namespace (first, once)
  include "attendee/files/Payloads.h"    a further include of the header (or <...>)
  // a comment, carried before the next class or constant
  class FilesNotificationNames           a class of names (or `struct`); `qualified`
                                         after the name also gives each value as a
                                         `Qualified::NAME` character constant, for
                                         the classes whose registry names they are;
                                         `all` gives `static QStringList all()`,
                                         every value of the class in table order
                                         (the postfix is no name: it is left out);
                                         `events` says the values are the types
                                         of a widget's events (dispatchEvent,
                                         addEventListener), which carry what
                                         their event classes hold: its rows
                                         declare no body;
                                         `ids` says the values are ids the code
                                         looks up, not notification, event or
                                         registry names: tools/namecheck does not
                                         take them as names (a bare word such as
                                         "none" means other things elsewhere);
                                         `: Base` last derives the class from
                                         Base, a class of names written elsewhere
                                         (include its header), whose constants it
                                         offers with its own
  constants                              constants at namespace scope, in no class,
                                         for a header whose names have none; it
                                         takes a postfix and rows as a class does
  postfix "com.kestrova.webcast.files.FilesNotificationNames"
                                         appended to every value of the class after
                                         it; `... as POSTFIX` also declares it
  SHOW_FILES "showFiles"                 a constant: QStringLiteral of the value
                                         and the postfix
  RATE_FILE "rateFile" : std::shared_ptr<RatingEvent>
                                         a constant that declares its body's type:
                                         a platform::mvc::Message of that type,
                                         holding the same value and read as a
                                         QString wherever a name is taken
  CLOSE "close" : none                   a constant whose notification has no body
  NEW_MESSAGES = CHAT_MESSAGES           another name for a constant of the class
                                         (of its body type too; it declares none),
                                         or of its base: the compiler checks that
  LOG_OUT "logOut" : none unheard "the platform hears it"
                                         a notification that production code
                                         does not hear (`unheard`), send
                                         (`unsent`) or either (`unused`), and
                                         why; tools/namegen/check_traffic.py
                                         holds every other row to both. It
                                         writes nothing into the header
  SHOW_AGENDA = vx::attendee::agenda::AgendaNotificationNames::SHOW_AGENDA
                                         another name for a constant of another
                                         class, named in full: the header
                                         includes the other table's header

Values are C string literals: `\\"` and `\\\\` are the only escapes. A value is
written once: a constant whose value another constant of any table already
holds is an error (give the second one as another name of the first).
"""

import argparse
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

SUFFIX = ".names"

_IDENT = r"[A-Za-z_][A-Za-z0-9_]*"
_STRING = r'"((?:[^"\\]|\\["\\])*)"'
_NAMESPACE = re.compile(rf"namespace\s+({_IDENT}(?:::{_IDENT})*)$")
_INCLUDE = re.compile(r'include\s+("[^"]+"|<[^>]+>)$')
_CLASS = re.compile(rf"(class|struct)\s+({_IDENT})((?:\s+(?:qualified|all|ids|events))*)(?:\s*:\s*({_IDENT}(?:::{_IDENT})*))?$")
_FREE = re.compile(r"constants$")
_POSTFIX = re.compile(rf"postfix\s+{_STRING}(?:\s+as\s+({_IDENT}))?$")
_CONSTANT = re.compile(rf"({_IDENT})\s+{_STRING}(?:\s*:\s*(.*?))?(?:\s+(unsent|unheard|unused)\s+{_STRING})?$")
_ALIAS = re.compile(rf"({_IDENT})\s*=\s*({_IDENT}(?:::{_IDENT})*)(\s*:.*)?$")
# A body type: a C++ type name, qualified, with template arguments and
# pointer stars, as a table writes them (no references, function types or
# arrays: a body is held by value).
_TYPE_NAME = rf"(?:::)?{_IDENT}(?:::{_IDENT})*"
_TYPE_TOKEN = re.compile(rf"\s*({_TYPE_NAME}|<|>|,|\*)")
NONE = "none"
MESSAGE = "::vx::platform::mvc::Message"
NONE_TYPE = "::vx::platform::mvc::None"


class TableError(Exception):
    pass


@dataclass
class Constant:
    name: str
    value: str = ""  # the whole value, postfix included
    alias: str = ""  # the constant this one is another name of
    body: str = ""  # the body type as written, "none" for no body, "" untyped
    postfix: bool = False  # the class's postfix, declared by its `as` name
    exempt: tuple = ()  # (unsent, unheard or unused, why): what the code lacks for it, for tools/namegen/check_traffic.py
    comments: list = field(default_factory=list)
    where: str = ""


@dataclass
class Group:
    keyword: str
    name: str
    qualified: bool
    lists_all: bool
    comments: list
    base: str = ""  # the class of names it derives from, "" for none
    ids: bool = False  # its values are ids, not names the name check owns
    events: bool = False  # its values are a widget's event types, whose events carry what they carry
    constants: list = field(default_factory=list)


@dataclass
class Table:
    path: Path  # relative to the root
    namespace: str = ""
    includes: list = field(default_factory=list)
    groups: list = field(default_factory=list)

    @property
    def header(self):
        return self.path.with_suffix(".h")


def unescape(text):
    return re.sub(r'\\(["\\])', r"\1", text)


def escape(value):
    return value.replace("\\", "\\\\").replace('"', '\\"')


def parse(path, text):
    """The table of one file; path is relative to the root and names errors."""
    table = Table(Path(path))
    comments = []
    group = None
    postfix = ""
    for number, raw in enumerate(text.splitlines(), start=1):
        where = f"{path}:{number}"
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("//"):
            comments.append(line)
            continue
        if m := _NAMESPACE.fullmatch(line):
            if table.namespace:
                raise TableError(f"{where}: a second namespace")
            if table.groups:
                raise TableError(f"{where}: the namespace comes before the classes")
            table.namespace = m.group(1)
            continue
        if not table.namespace:
            raise TableError(f"{where}: the table starts with its namespace")
        if m := _INCLUDE.fullmatch(line):
            if group is not None:
                raise TableError(f"{where}: includes come before the classes")
            table.includes.append(m.group(1))
            continue
        if m := _CLASS.fullmatch(line):
            if any(g.name == m.group(2) for g in table.groups):
                raise TableError(f"{where}: class {m.group(2)} declared twice")
            options = m.group(3).split()
            if len(set(options)) != len(options):
                raise TableError(f"{where}: an option given twice")
            group = Group(m.group(1), m.group(2), "qualified" in options, "all" in options, comments,
                          base=m.group(4) or "", ids="ids" in options, events="events" in options)
            comments = []
            postfix = ""
            table.groups.append(group)
            continue
        if _FREE.fullmatch(line):
            group = Group("constants", "", False, False, comments)
            comments = []
            postfix = ""
            table.groups.append(group)
            continue
        if group is None:
            raise TableError(f"{where}: a constant before its class")
        if m := _POSTFIX.fullmatch(line):
            if postfix:
                raise TableError(f"{where}: a second postfix in class {group.name}")
            postfix = unescape(m.group(1))
            if not postfix:
                raise TableError(f"{where}: an empty postfix")
            if m.group(2):
                constant = Constant(m.group(2), value=postfix, postfix=True, comments=comments, where=where)
                comments = []
                add_constant(group, constant)
            continue
        if m := _CONSTANT.fullmatch(line):
            body = ""
            if m.group(3) is not None:
                body = body_type(m.group(3), where)
            exempt = ()
            if m.group(4):
                exempt = (m.group(4), unescape(m.group(5)).strip())
                if not exempt[1]:
                    raise TableError(f"{where}: {m.group(1)} is {m.group(4)} without a reason")
            constant = Constant(m.group(1), value=unescape(m.group(2)) + postfix, body=body, exempt=exempt,
                                comments=comments, where=where)
        elif m := _ALIAS.fullmatch(line):
            if m.group(3):
                raise TableError(f"{where}: {m.group(1)} is another name of {m.group(2)} and has its body type: "
                                 "an alias declares none")
            if "::" not in m.group(2) and not group.base and not any(c.name == m.group(2) for c in group.constants):
                raise TableError(f"{where}: {m.group(1)} names {m.group(2)}, which class {group.name} does not declare before it")
            constant = Constant(m.group(1), alias=m.group(2), comments=comments, where=where)
        else:
            raise TableError(f"{where}: not a statement of a names table: {line}")
        comments = []
        add_constant(group, constant)
    if not table.namespace:
        raise TableError(f"{path}: the table declares no namespace")
    if not table.groups:
        raise TableError(f"{path}: the table declares no class")
    if comments:
        raise TableError(f"{path}: a comment at the end belongs to nothing")
    return table


def body_type(text, where):
    """The body type of a constant, checked to be one C++ type name."""
    text = text.strip()
    if text == NONE:
        return NONE
    tokens = []
    position = 0
    while position < len(text):
        m = _TYPE_TOKEN.match(text, position)
        if not m:
            raise TableError(f"{where}: not a body type: {text}")
        tokens.append(m.group(1))
        position = m.end()
    # name ( < type (, type)* > )? *..., nested; every name but the first follows < or ,.
    depth = 0
    expect_name = True
    starred = False
    for token in tokens:
        if expect_name:
            if token in "<>,*":
                raise TableError(f"{where}: not a body type: {text}")
            expect_name = False
            starred = False
        elif token == "*":
            starred = True
        elif token == "<" and not starred:
            depth += 1
            expect_name = True
        elif token == ",":
            if depth == 0:
                raise TableError(f"{where}: not a body type: {text}")
            expect_name = True
        elif token == ">":
            depth -= 1
            if depth < 0:
                raise TableError(f"{where}: not a body type: {text}")
        else:
            raise TableError(f"{where}: not a body type: {text}")
    if expect_name or depth:
        raise TableError(f"{where}: not a body type: {text}")
    if NONE in tokens:
        raise TableError(f"{where}: \"none\" stands alone, for a notification without a body: {text}")
    return "".join(token + " " if token == "," else token for token in tokens)


def message_type(body):
    return f"{MESSAGE}<{NONE_TYPE if body == NONE else body}>"


def add_constant(group, constant):
    if group.events and constant.body:
        raise TableError(f"{constant.where}: {constant.name} is a widget's event type: its event carries what it "
                         "carries, and the row declares no body")
    if any(c.name == constant.name for c in group.constants):
        raise TableError(f"{constant.where}: {constant.name} declared twice in class {group.name}")
    group.constants.append(constant)


def check_written_once(tables):
    """Fails on a value that two constants hold: a name is written once."""
    first = {}
    for table in tables:
        for group in table.groups:
            for constant in group.constants:
                if constant.alias:
                    continue
                if constant.value in first:
                    raise TableError(f"{constant.where}: \"{constant.value}\" is written first at {first[constant.value]}")
                first[constant.value] = constant.where


def resolve_other_classes(tables):
    """Gives each name of another class's constant that constant's body type,
    and its table the other table's header to include."""
    declared = {}
    for table in tables:
        for group in table.groups:
            for constant in group.constants:
                declared[f"{table.namespace}::{group.name}::{constant.name}"] = (table, group, constant)

    def body_of(table, group, constant, seen):
        if not constant.alias:
            return constant.body
        if constant.where in seen:
            raise TableError(f"{constant.where}: {constant.name} names itself through {constant.alias}")
        seen.add(constant.where)
        if "::" not in constant.alias:
            target = next(c for c in group.constants if c.name == constant.alias)
            return body_of(table, group, target, seen)
        if constant.alias not in declared:
            raise TableError(f"{constant.where}: {constant.name} names {constant.alias}, which no table declares")
        other_table, other_group, target = declared[constant.alias]
        if other_table is not table:
            include = f'"{other_table.header.as_posix()}"'
            if include not in table.includes:
                table.includes.append(include)
        return body_of(other_table, other_group, target, seen)

    for table in tables:
        for group in table.groups:
            for constant in group.constants:
                if "::" in constant.alias:
                    constant.body = body_of(table, group, constant, set())


def load(root):
    """Every table under root, sorted by path, checked."""
    root = Path(root)
    tables = [parse(p.relative_to(root).as_posix(), p.read_text(encoding="utf-8"))
              for p in sorted(root.rglob("*" + SUFFIX))]
    check_written_once(tables)
    resolve_other_classes(tables)
    return tables


def _comments(lines, indent):
    return [indent + line for line in lines]


def render(table):
    out = [f"// Generated by tools/namegen from {table.path.name}: edit the table, not this file.",
           "#pragma once", ""]
    includes = ["<QString>"]
    if any(g.lists_all for g in table.groups):
        includes.append("<QStringList>")
    if any(c.body for g in table.groups for c in g.constants):
        includes.append('"platform/mvc/Message.h"')
    includes += [i for i in table.includes if i not in includes]
    out += [f"#include {i}" for i in includes]
    out += ["", f"namespace {table.namespace} {{", ""]
    for index, group in enumerate(table.groups):
        if index:
            out.append("")
        out += _comments(group.comments, "")
        start = len(out)
        base = f" : public {group.base}" if group.base else ""
        out.append(f"{group.keyword} {group.name}{base} {{")
        if group.keyword == "class":
            out.append("public:")
        if group.qualified:
            out.append("    // The values as character constants, for the classes they name.")
            out.append("    struct Qualified {")
            for c in group.constants:
                if not c.alias:
                    out.append(f'        static constexpr const char* {c.name} = "{escape(c.value)}";')
            out.append("    };")
        bodies = {}
        for c in group.constants:
            # A name of the base is untyped here: its own header declares it.
            if c.alias and "::" not in c.alias:
                bodies[c.name] = bodies.get(c.alias, "")
            else:
                bodies[c.name] = c.body
        for c in group.constants:
            out += _comments(c.comments, "    ")
            target = "::" + c.alias if "::" in c.alias else c.alias
            if c.alias and bodies[c.name]:
                out.append(f"    static inline const auto& {c.name} = {target};")
            elif c.alias:
                out.append(f"    static inline const QString& {c.name} = {target};")
            elif c.body and group.qualified:
                out.append(f"    static inline const {message_type(c.body)} {c.name}{{QString::fromLatin1(Qualified::{c.name})}};")
            elif c.body:
                out.append(f'    static inline const {message_type(c.body)} {c.name}{{QStringLiteral("{escape(c.value)}")}};')
            elif group.qualified:
                out.append(f"    static inline const QString {c.name} = QString::fromLatin1(Qualified::{c.name});")
            else:
                out.append(f'    static inline const QString {c.name} = QStringLiteral("{escape(c.value)}");')
        if group.lists_all:
            out.append("")
            out.append("    // Every value of the class, in the table's order.")
            out.append("    static QStringList all() { return {" + ", ".join(c.name for c in group.constants if not c.alias and not c.postfix) + "}; }")
        out.append("};")
        if group.keyword == "constants":
            # The same lines out of the class: namespace-scope inline variables.
            out[start:] = [line[4:].replace("static inline ", "inline ", 1) for line in out[start + 1:-1]]
    out += ["", f"}} // namespace {table.namespace}", ""]
    return "\n".join(out)


def write_if_changed(path, text):
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Generate the names headers of the features from their tables.")
    parser.add_argument("--root", required=True, type=Path, help="the source root the tables lie under")
    parser.add_argument("--out", required=True, type=Path, help="root of the generated headers")
    parser.add_argument("--list-outputs", action="store_true", help="print the generated paths and stop")
    args = parser.parse_args(argv)
    try:
        tables = load(args.root)
    except TableError as e:
        print(f"namegen: error: {e}", file=sys.stderr)
        return 1
    for table in tables:
        target = args.out / table.header
        if args.list_outputs:
            print(target.as_posix())
        else:
            write_if_changed(target, render(table))
    return 0


if __name__ == "__main__":
    sys.exit(main())
