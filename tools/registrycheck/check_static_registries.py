#!/usr/bin/env python3
"""Fails on a process-wide registry declared in a production header.

What a feature registers is an entry of a slot of the client's context,
written into the context its registration function is handed. A registry
that lives in a static instead shows in a header as a setter that needs no
such table: a static member function (or a free function) named set... or
register... that takes a maker, an object, a class or a keyed entry (a
register... takes nothing at all), and no context, facade or other table of
its own to write into. A static setter of
plain values (a flag, a text, a number) is a setting, not a registry, and is
left alone, as are members that are not static.

The same registry also shows as a public static data member that is not
const and that others assign: one that holds a pointer (raw, shared, weak,
QPointer), a model, repository or proxy, an address or a record's key (a
QUrl, or a text named ...URL, ...Base, ...Address, ...Path, ...PK, ...Key),
or a container of such. Whoever reads it is to be handed it instead. A const
or constexpr member, and a private or protected one, which only its own
class writes, are left alone.

Reads the headers below the given folder (default: src), tests (`*_test*`)
and the tests' own support (a `testsupport` folder, `*TestSupport.h`) left out. Comments and
literals count for nothing. The names in ALLOWED (Class::name or name, with
the reason) may stay; an entry that names nothing found fails too, so the
list only shrinks.

Prints each finding as path:line: name and exits with 1; prints nothing and
exits with 0 when there is none.
"""

import argparse
import os
import re
import sys

# What remains, each with the reason it is not yet a slot of the context.
ALLOWED = {
    # The application's own wiring: main() and the application set these as they start.
    "Facade::setDefaultInstance": "the facade every notifier falls back on: it goes with getInstance()",
    "ApplicationFacade::setStartupCommand": "the start-up command the application names for every facade it makes",
    "ProtectedStore::setInstance": "the ticket store main() installs as it starts",
    "AlternateTextHandlerInterface::setApplication": "the application's text holder: the application while it runs",
    "SmartMovieClipLoader::setLoaderFactory": "the template loader every picture holder makes, given by the application",
    "PopupCommand::setPopupHost": "the frame whose layer shows the popups, given by the application",
    "NavigateToURL::setContext": "the session's ticket and addresses, given by the application",
    "AddressGate::setContext": "the platform's address gate, wired by NavigateToURL::setContext",
    # Hooks that tests install in place of the real one.
    "YoutubePlayer::setContentLoaderFactory": "the players' page loader: none in the client, tests give one",
    "BaseRemoteProxy::setAlertBox": "the remote calls' alert in place of the popup window, for tests",
    "ObjectsLogger::setObjectConverter": "how the log writes a typed record: none in the client, tests give one",
    # Tables that are no registries of features.
    "PhoneAssets::setEntry": "the phone's picture catalogue: a picture changed at run time, told to its views",
    "BaseMediator::registerWithFacade": "writes into the mediator's own facade, which it is handed with it",
    # Static members that only their own class writes.
    "ServerLoggingTarget::instance": "the run's server log target: only createInstance and resetInstance set it",
}

# The parameter types that are plain values: a setter of these alone is a
# setting. Records of plain values are named here too.
_PLAIN = re.compile(
    r"^(?:const\s+)?(?:bool|int|unsigned(?:\s+int)?|long|double|float|char|q(?:u)?int(?:8|16|32|64)|qreal|"
    r"QString|QStringList|QByteArray|QUrl|QColor|QSize|QRect|QPoint|DeviceProfile|[\w:]*::DeviceProfile)"
    r"\s*&?\s*\w*\s*(?:=.*)?$", re.S)
# A parameter through which the function is handed the table it writes.
_HANDED = re.compile(r"\b(?:ClientContext|Facade)\s*&|^(?!const\b)[\w:<>]+\s*&\s*\w*$")
_NAME = re.compile(r"^(?:set[A-Z]\w*|register(?:[A-Z]\w*)?)$")
_DECLARATION = re.compile(r"(?:^|[;{}:])\s*((?:template\s*<[^;{}]*>\s*)?(?:(?:static|inline|constexpr|virtual|"
                          r"explicit|friend)\s+)*)([\w:<>,\s*&]+?)\b([A-Za-z_]\w*)\s*\(")


def _code(text):
    """The text with comments, literals and preprocessor lines blanked out, lines kept."""
    blank = lambda m: re.sub(r"[^\n]", " ", m.group(0))
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|'
                         r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.S | re.M)
    return pattern.sub(blank, text)


def _parameters(code, open_):
    """The parameters of the list opening at open_, split at top-level commas, and the index after it."""
    depth, start, parts = 0, open_ + 1, []
    for i in range(open_, len(code)):
        c = code[i]
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
            if depth == 0:
                parts.append(code[start:i])
                return [p.strip() for p in parts if p.strip()], i + 1
        elif c == "," and depth == 1:
            parts.append(code[start:i])
            start = i + 1
    return [], len(code)


def _scopes(code):
    """For each '{', whether it opens a class (its name), a namespace (''), or something else (None)."""
    kinds = {}
    for m in re.finditer(r"\{", code):
        head = code[:m.start()].rsplit(";", 1)[-1].rsplit("}", 1)[-1].rsplit("{", 1)[-1]
        found = re.search(r"\b(class|struct|union)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(?::[^(){}]*)?$", head.strip())
        if found and not re.search(r"\benum\b", head):
            kinds[m.start()] = found.group(2)
        elif re.search(r"\bnamespace\b[^()]*$|extern\s*$", head.strip()) or head.strip() == "":
            kinds[m.start()] = "" if "namespace" in head or "extern" in head else None
        else:
            kinds[m.start()] = None
    return kinds


def registries(text):
    """(name, line) of each setter in text that writes a table of its own."""
    code = _code(text)
    kinds = _scopes(code)
    found = []
    for m in _DECLARATION.finditer(code):
        words, type_, name = m.group(1), m.group(2).strip(), m.group(3)
        if not _NAME.match(name) or not type_ or type_ in ("return", "else", "new", "delete"):
            continue
        # The scope the declaration stands in: the innermost brace still open.
        depth, scope = 0, ""
        for i in range(m.start(3) - 1, -1, -1):
            c = code[i]
            if c == "}":
                depth += 1
            elif c == "{":
                if depth == 0:
                    scope = kinds.get(i)
                    break
                depth -= 1
        if scope is None:
            continue  # inside a function body, an enum or an initialiser
        in_class = scope != ""
        if in_class and not re.search(r"\bstatic\b", words + type_):
            continue  # an instance's member writes its own table
        params, _ = _parameters(code, m.end() - 1)
        if any(_HANDED.search(p) for p in params):
            continue
        if all(_PLAIN.match(p) for p in params) and (params or name.startswith("set")):
            continue
        qualified = f"{scope}::{name}" if in_class else name
        found.append((qualified, code.count("\n", 0, m.start(3)) + 1))
    return found


# What a static data member holds that makes it a registry: a pointer of any
# kind, a model, repository or proxy, or (by its name) an address or a key.
_POINTER = re.compile(r"\*|\b(?:std::)?(?:shared_ptr|weak_ptr|unique_ptr)\b|\bQ(?:Pointer|SharedPointer|WeakPointer)\b")
_HOLDER = re.compile(r"\b\w*(?:Model|Repository|Proxy)(?:I|Interface)?\b")
_ADDRESS_TYPE = re.compile(r"\bQUrl\b")
_TEXT_TYPE = re.compile(r"\bQString(?:List)?\b")
_ADDRESS_NAME = re.compile(r"(?:[Uu]rl|URL|[Bb]ase|[Aa]ddress|[Pp]ath|PK|Pk|Key)s?$")
# What follows a brace that closes an initialiser rather than a body.
_CONTINUED = re.compile(r"\s*[;=,]")
_ACCESS = re.compile(r"(?<!:)\b(public|protected|private)\s*(?:slots\s*|Q_SLOTS\s*)?:(?!:)|\b(?:signals|Q_SIGNALS)\s*:")


def _without_arguments(text):
    """The text with template arguments and their brackets blanked, nested or not; offsets kept."""
    out, depth = [], 0
    for c in text:
        if c == "<":
            depth += 1
        elif c == ">" and depth:
            depth -= 1
            out.append(" ")
            continue
        out.append(" " if depth else c)
    return "".join(out)


def _holds(type_, name):
    """What a static member of the type and name holds that others must be handed, or None."""
    if _POINTER.search(type_):
        return "a pointer"
    if _HOLDER.search(type_):
        return "a model, repository or proxy"
    if _ADDRESS_TYPE.search(type_) or (_TEXT_TYPE.search(type_) and _ADDRESS_NAME.search(name)):
        return "an address or a key"
    return None


def _is_const(head):
    """Whether the member declared by head (template arguments blanked) cannot be assigned."""
    if re.search(r"\bconstexpr\b", head):
        return True
    if "*" in head:  # the pointer itself must be const, not only what it points to
        return re.search(r"\*\s*const\b[^*]*$", head) is not None
    return re.search(r"\bconst\b", head) is not None


def _class_members(code, open_):
    """(statement, its offset, the access in force) for each statement of the class body opening at open_."""
    depth, start = 0, open_ + 1
    head = code[:open_].rsplit(";", 1)[-1].rsplit("}", 1)[-1].rsplit("{", 1)[-1]
    access = "private" if re.search(r"\bclass\b", head) else "public"
    for i in range(open_ + 1, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return  # the end of the class
            depth -= 1
            if c == "}" and depth == 0 and not _CONTINUED.match(code, i + 1):
                text = code[start:i + 1]
                access = yield from _labelled(text, start, access)
                start = i + 1
        elif c == ";" and depth == 0:
            text = code[start:i]
            access = yield from _labelled(text, start, access)
            start = i + 1


def _labelled(text, offset, access):
    """Yields the statement past its access labels, and returns the access in force after it."""
    labels = list(_ACCESS.finditer(text))
    if labels:
        access = labels[-1].group(1) or "public"
        offset, text = offset + labels[-1].end(), text[labels[-1].end():]
    yield text, offset, access
    return access


def static_members(text):
    """(Class::name, line, what it holds) of each public static data member in text that others may assign."""
    code = _code(text)
    found = []
    for open_, scope in _scopes(code).items():
        if not scope:
            continue
        for statement, offset, access in _class_members(code, open_):
            if access != "public":
                continue
            cut = re.search(r"[={]", statement)
            head = _without_arguments(statement[:cut.start()] if cut else statement)
            if not re.search(r"\bstatic\b", head) or "(" in head or re.search(r"\b(?:friend|using|typedef)\b", head):
                continue
            declarator = re.search(r"([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)?$", head)
            if not declarator or _is_const(head):
                continue
            name = declarator.group(1)
            type_ = (statement[:cut.start()] if cut else statement)[:declarator.start(1)]
            holds = _holds(type_, name)
            if holds:
                at = offset + declarator.start(1)
                found.append((f"{scope}::{name}", code.count("\n", 0, at) + 1, holds))
    return found


def _is_test(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    return "_test" in stem or stem.endswith("TestSupport")


def _headers(root):
    for folder, dirs, names in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d != "testsupport")
        for name in sorted(names):
            if name.endswith(".h") and not _is_test(name):
                yield os.path.join(folder, name)


def findings(root, allowed):
    """The lines to print for the headers below root, given the allowed names."""
    out, seen = [], set()
    for path in _headers(root):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for name, line in registries(text):
            if name in allowed:
                seen.add(name)
                continue
            out.append(f"{path}:{line}: {name} writes a process-wide table: make it an entry of a slot of the "
                       "client's context, written through the context its registration is handed")
        for name, line, holds in static_members(text):
            if name in allowed:
                seen.add(name)
                continue
            out.append(f"{path}:{line}: {name} is a public static member holding {holds} that others assign: "
                       "hand it to whoever reads it, or make it an entry of a slot of the client's context")
    for name in sorted(set(allowed) - seen):
        out.append(f"{name} is allowed but no longer found: take it off the allowed list")
    return out


def main(argv=None, allowed=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default="src")
    args = parser.parse_args(argv)
    out = findings(args.root, ALLOWED if allowed is None else allowed)
    for line in out:
        print(line)
    return 1 if out else 0


if __name__ == "__main__":
    sys.exit(main())
