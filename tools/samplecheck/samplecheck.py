#!/usr/bin/env python3
"""Checks that the sample event holds together: every location key resolves to
its go-to answer, records and go-to answers agree on keys and titles, every
booth a record names opens and every booth is linked from a hall, every hall
lists booths, a search answers by the text sent, every file that can be listed
or opened has a name, every delivery kind is one the player serves, the briefcase's unread count
agrees with its unread conversations, the agenda's days run in order, a booth's social links are web addresses,
the branding has its picture, a person a search finds is one the networking
panels list, a booth bears one name wherever it is named, an upcoming broadcast
starts after the day the sample is served, a dictionary of another language has the
captions shown after switching to it, every
push is one the client hears and every slide it moves to is in a deck its
webcast has, every record's members have the types the services' tables
give them, a poll a cue point or timeline names is answered under its own id
with its answers, a course opens on its own state, a video a course activity
opens names its kind and address, an answer to a sent form marks the
attendee's own choices, and every static file named exists (or is one that
scripts/run-sample makes).

Usage: samplecheck.py [--event DIR] [--run-sample FILE]
Prints one line per fault and exits 1 when there is any.
"""

import argparse
import json
import re
import sys
import tomllib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# The go-to operation of the location service that opens each location type.
GO_TO = {
    "MAIN_HALL": "goToMainHall",
    "CONFERENCE_HALL": "goToConferenceHall",
    "EXHIBITION_HALL": "goToExhibitionHall",
    "BOOTH": "goToBooth",
    "LOUNGE": "goToLounge",
    "LIVE_WEBCAST": "goToLiveWebcast",
    "ON_DEMAND_WEBCAST": "goToOnDemandWebcast",
    "EXTERNAL_WEBCAST": "goToExternalWebcast",
    "MODERATED_CHAT": "goToModeratedChat",
    "COURSES_HALL": "goToCoursesHall",
    "RESOURCE_CENTER": "goToResourceCenter",
    "JOB_CENTER": "goToJobCenter",
    "COURSE": "goToCourse",
}
LOCATION_SERVICE = "LocationServiceInterface"

# The delivery kinds the player's media element factory makes an element for
# (src/player/mediaElementFactory); OCTOSHAPE is named but makes none.
SERVED_KINDS = {"AKAMAI", "PACNET", "LIMELIGHT", "DIRECT", "HTTP"}
KIND_CONSTANTS = ROOT / "src/player/Events/CdnTypeConstants.h"

# Static files too big for the repository: scripts/run-sample makes them with
# ffmpeg into the build directory and has the server serve them too.
MADE_BY_RUN_SAMPLE = {"webcasts/ondemand.mp4", "webcasts/ondemand.mp3"}

# The remote services' tables: each names the pushes its stub hears
# ([[service.push]]: a message type and the record it carries).
SERVICE_TABLES = ROOT / "src/proxy/flashproxy/tables"
DECK_ALIAS = ".slideshow.pub.SlideshowFDTO"
SLIDE_MARK_ALIAS = ".broadcast.pub.SlideTimelineMarkFDTO"

# The captions a user sees once the language is switched: the language
# popup, the top bar, the settings menu and the main hall's header and
# attendee bar. A dictionary for a language other than English (whose texts
# the client holds) has each of them.
SWITCHED_CAPTIONS = [
    "common.systemlang.title", "common.systemLanguage.Select", "common.systemLanguage.Cancel",
    "conferenceHall.status.nowLive", "attendee.topbar.whats.new.button", "TreeView.AnouncmentBtn",
    "topBar.agendaButton", "attendee.topbar.briefCase", "networking.buttons.search", "links.supportBtn",
    "attendee.topbar.profile.settings", "attendee.topbar.language", "attendee.topbar.help.screen", "mobile.about",
    "mobile.refresh", "links.logoutBtn", "headerComponent.directory", "attendee.networking.visitors",
    "attendee.networking.networking", "attendee.networking.share",
]
DICTIONARY_SERVICE = ("ExhibitionServiceInterface", "getDictionaryWithSpecificLocale")

STATIC_PREFIX = "${base}/static/"
FILE_NAME = re.compile(r"^[\w][\w./-]*\.(jpe?g|png|gif|pdf|txt|ics|mp4|mp3|flv|html?|svg|zip)(\?.*)?$", re.I)
TEMPLATE_FIELDS = {"templateUrl", "mobileTemplateUrl"}
# Fields that name a location, besides the venue tree's entryPK.
LOCATION_FIELDS = {"locationPK", "locationPk"}
# A booth's social links, opened in the browser when pressed.
SOCIAL_FIELDS = {"twitterURL", "facebookURL", "linkedinURL"}
BRANDING_ALIAS = ".exhibition.pub.TrovBrandingAndTOUConfigFDTO"
# Fields that name a booth: it opens through goToBooth.
BOOTH_FIELDS = {"boothPK", "boothPk"}
# Searches that find by the text sent: each answers with a "$search" form
# that keeps the items of its list holding the text.
SEARCHES = {("UserServiceInterface", "searchUsers")}
FILE_ALIAS = ".files.pub.FileFDTO"
# Records that name a person by userPk: a list row, search answer, push,
# contact or visitor the attendee presses to open that person's profile.
PERSON_ALIASES = (".user.pub.UserInfoFDTO", ".visit.pub.UserSessionFDTO", ".user.pub.UserQuickSearchResultFDTO")
PROFILE_SERVICE = ("UserServiceInterface", "getUserProfile")
# The people the networking panels list (in the venue, in the location,
# offline, the representatives): the one list of people a search finds in.
PEOPLE_PANELS = [("VisitServiceInterface", op) for op in
                 ("getVenueVisitorList", "getLocationVisitorList", "getOfflineVisitors", "getAllBoothRepsForRuntime")]
PEOPLE_SEARCHES = [("UserServiceInterface", "searchUsers"), ("UserServiceInterface", "searchUsersAdvanced")]
# A broadcast of these states is listed as upcoming; its start must lie
# ahead whenever the sample runs, so it is written relative to that day.
UPCOMING = {"NOT_STARTED", "READY", "STARTING_ALLOWED"}
BROADCASTS = {"LIVE_WEBCAST", "EXTERNAL_WEBCAST"}
DATE_FORM = "$date"


# The kinds of video the client plays (a popup, the video site's watch
# page, the browser); a course activity's video names one and its address.
PLAYED_VIDEO_KINDS = {"INTERNAL", "YOUTUBE", "EXTERNAL"}
ASSET_ACTIVITY_ALIAS = ".course.pub.AssetActivityFDTO"
POLL_MARK_ALIAS = ".broadcast.pub.PollTimelineMarkFDTO"
POLL_SERVICE = ("PollServiceInterface", "getPoll")
COURSE_STATE_ALIAS = ".course.pub.StudentCourseStateFDTO"
FORM_RECORD = "RegFormFDTO"
MARKS_FORM = "$marks"


def read_tables(tables=SERVICE_TABLES):
    """The tables' records as {alias: {field: declared type}} (the bases'
    fields included) and their operations as {(interface, name): (argument
    types, result type)}."""
    declared, aliases, operations = {}, {}, {}
    for path in sorted(tables.glob("*.toml")):
        doc = tomllib.loads(path.read_text(encoding="utf-8"))
        for kind in ("record", "exception"):
            for record in doc.get(kind, []):
                package = record.get("package", doc.get("package"))
                base = None if record.get("plain") else record.get("base", doc.get("base"))
                fields = dict(f.split(":", 1) for f in record.get("fields", []))
                declared[record["name"]] = (base, {k.strip(): v.strip() for k, v in fields.items()})
                aliases[record["name"]] = record.get("alias", f"{package}.{record['name']}")
        service = doc.get("service")
        if isinstance(service, dict):
            for operation in service.get("operation", []):
                args = [a.split(":", 1)[1].strip() for a in operation.get("args", []) if ":" in a]
                operations[(service.get("interface"), operation.get("name"))] = (args, operation.get("result"))

    def fields_of(name, depth=0):
        base, own = declared.get(name, (None, {}))
        inherited = fields_of(base, depth + 1) if base and depth < 16 else {}
        return {**inherited, **own}

    types = {aliases[name]: fields_of(name) for name in declared}
    return types, operations, set(declared)


def type_fault(declared, value, records, known):
    """What is wrong with a member's value for its declared type, or None."""
    value = resolve(value, records)
    if value is None or (isinstance(value, dict) and ("$now" in value or DATE_FORM in value)):
        return None
    if declared == "text":
        ok = isinstance(value, str)
    elif declared in ("number", "int32"):
        ok = isinstance(value, (int, float)) and not isinstance(value, bool)
    elif declared == "flag":
        ok = isinstance(value, bool)
    elif declared.split(" of ")[0].split()[-1] == "list":
        ok = isinstance(value, list)
    elif declared in known:
        ok = isinstance(value, dict)
    else:
        return None
    if ok:
        return None
    shown = "a text" if isinstance(value, str) else "a list" if isinstance(value, list) \
        else "a record" if isinstance(value, dict) else json.dumps(value)
    return f"is {shown} where the client reads a {declared}"


def check_types(documents, records, types, known):
    """Every member of a record the tables describe has the type they give it."""
    faults = []

    def visit(key, value, where):
        fields = types.get(alias_of(value)) if isinstance(value, dict) else None
        if not fields:
            return
        for member, held in value.items():
            if member in fields:
                fault = type_fault(fields[member], held, records, known)
                if fault:
                    faults.append(f"{'/'.join(where)}: {member} {fault}")

    for name, doc in documents:
        for part in ("records", "answers", "pushes"):
            walk(doc.get(part, {}), [name, part], visit)
    return faults


def number_text(value):
    return str(int(value)) if isinstance(value, float) and value.is_integer() else str(value)


def check_polls(answers, records, documents):
    """A poll that a pushed cue point or a recording's timeline names is
    answered by getPoll under its own id: that poll, with its answers."""
    faults = []
    polls = {key: resolve(answer, records)
             for key, answer in cases(answers.get(POLL_SERVICE[0], {}).get(POLL_SERVICE[1], [])).items()}
    named = []

    def visit(key, value, where):
        if isinstance(value, dict) and alias_of(value).endswith(POLL_MARK_ALIAS) and value.get("pollType") != "CLOSE":
            named.append(("/".join(where), value.get("pollId")))

    for name, doc in documents:
        for part in ("records", "answers", "pushes"):
            walk(doc.get(part, {}), [name, part], visit)
    for place, pk in named:
        poll = polls.get(number_text(pk))
        if not isinstance(poll, dict):
            faults.append(f"{place}: poll {pk} has no {POLL_SERVICE[1]} answer of its own")
        elif poll.get("questionId") != pk:
            faults.append(f"{place}: {POLL_SERVICE[1]}({pk}) answers the poll {poll.get('questionId')}")
        elif not resolve(poll.get("answers"), records):
            faults.append(f"{place}: {POLL_SERVICE[1]}({pk}) answers a poll without answers")
    return faults


def holds_form(type_name, types_by_name, depth=0):
    """Whether a record type holds a registration form, however deep."""
    fields = types_by_name.get(type_name, {})
    return depth < 8 and any(t == FORM_RECORD or holds_form(t, types_by_name, depth + 1) for t in fields.values())


def marks_options(value, records, depth=0):
    """Whether the value marks an option as the attendee's choice."""
    value = resolve(value, records)
    if depth > 64:
        return False
    if isinstance(value, dict):
        if MARKS_FORM in value:
            return False
        return value.get("selectedByUser") is True or any(
            marks_options(v, records, depth + 1) for k, v in value.items() if not k.startswith("$") or k in
            ("$answer", "$cases", "$otherwise", "$anyOf")) or any(
            marks_options(v, records, depth + 1) for v in (value.get("$cases") or {}).values())
    if isinstance(value, list):
        return any(marks_options(v, records, depth + 1) for v in value)
    return False


def check_sent_forms(answers, records, operations, types, known):
    """An answer to a call that sends a filled-in form back takes the
    attendee's choices from what was sent ($marks): it marks none itself."""
    faults = []
    by_name = {alias.rsplit(".", 1)[-1]: fields for alias, fields in types.items()}
    for (destination, operation), (args, result) in sorted(operations.items()):
        if not result or result not in args or not holds_form(result, by_name):
            continue
        for form in answers.get(destination, {}).get(operation, []):
            if marks_options(form, records):
                faults.append(f"{destination}.{operation}: marks options of its own, not the attendee's "
                              f"(answer with {MARKS_FORM})")
    return faults


def heard_pushes(tables=SERVICE_TABLES):
    """{(destination, message type): (the record it carries, the names of that
    record and of the records extending it)}, or None for a body that names no
    record (a field type, object, none)."""
    docs = [tomllib.loads(path.read_text(encoding="utf-8")) for path in sorted(tables.glob("*.toml"))]
    bases = {record["name"]: None if record.get("plain") else record.get("base", doc.get("base"))
             for doc in docs for record in doc.get("record", [])}

    def extends(name, record):
        for _ in range(16):
            if name == record:
                return True
            name = bases.get(name)
        return False

    heard = {}
    for doc in docs:
        service = doc.get("service")
        if not isinstance(service, dict):
            continue
        for push in service.get("push", []):
            record = (push.get("payload") or "").split()[-1:]
            record = record[0] if record and record[0] in bases else None
            heard[(service.get("interface"), push.get("type"))] = \
                (record, {n for n in bases if extends(n, record)}) if record else None
    return heard


def load_event(directory):
    """The event's records, answers and pushes, parts merged in name order;
    answers as {destination: {operation: [answer forms]}}."""
    files = [directory / "event.json"] + sorted((directory / "parts").glob("*.json"))
    records, pushes, answers, documents = {}, {}, {}, []
    for path in files:
        doc = json.loads(path.read_text(encoding="utf-8"))
        documents.append((path.name, doc))
        records.update(doc.get("records", {}))
        pushes.update(doc.get("pushes", {}))
        for destination, operations in doc.get("answers", {}).items():
            for operation, form in operations.items():
                answers.setdefault(destination, {}).setdefault(operation, []).append(form)
    return records, answers, pushes, documents


def cases(forms):
    """The answers of an operation by the text of its first argument."""
    found = {}
    for form in forms:
        groups = form.get("$anyOf", [form]) if isinstance(form, dict) else []
        for group in groups:
            if group.get("$byArgument") in (0, [0]):
                found.update(group.get("$cases", {}))
    return found


def resolve(value, records, depth=0):
    while isinstance(value, dict) and "$ref" in value and depth < 32:
        value = records.get(value["$ref"])
        depth += 1
    return value


def title(record, records):
    name = resolve(record.get("name"), records) if isinstance(record, dict) else None
    if isinstance(name, dict):
        return name.get("displayName")
    return name if isinstance(name, str) else None


def walk(value, where, visit, key=None):
    """Calls visit(key, value, where) for every member, depth first."""
    visit(key, value, where)
    if isinstance(value, dict):
        for k, v in value.items():
            walk(v, where + [k], visit, k)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            walk(v, where + [str(i)], visit, key)


def stream_name(url, kind, live):
    """The stream the player asks for: the address less its connection part,
    which is one path segment, or two (application and instance) for a live
    DIRECT or an on-demand LIMELIGHT address."""
    path = re.sub(r"^[a-z]+://[^/]+", "", url).split("?")[0]
    segments = [s for s in path.split("/") if s]
    connection = 2 if (kind == "DIRECT" and live) or (kind == "LIMELIGHT" and not live) else 1
    return "/".join(segments[connection:])


def alias_of(value):
    return str(value.get("$alias", "")) if isinstance(value, dict) else ""


def deck_id(value, records):
    found = resolve(value.get("id"), records) if isinstance(value, dict) else None
    return found.get("id") if isinstance(found, dict) else None


def check_pushes(pushes, records, documents, heard):
    """Every push is one the client's stubs hear, with the record they read
    from it; a slide mark pushed to a webcast names a deck that webcast has
    and a slide of that deck."""
    faults = []
    decks = {}  # deck id: its slide indexes
    shown = {}  # webcast key: the ids of its decks

    def visit(key, value, where):
        if not isinstance(value, dict):
            return
        if alias_of(value).endswith(DECK_ALIAS):
            slides = [resolve(s, records) for s in value.get("slides") or []]
            decks.setdefault(deck_id(value, records), set()).update(
                s.get("slideIndex") for s in slides if isinstance(s, dict))
        state = resolve(value.get("runtimeState"), records)
        if isinstance(value.get("slideshows"), list) and isinstance(state, dict) and state.get("webcastPK"):
            shown.setdefault(state["webcastPK"], set()).update(
                deck_id(resolve(d, records), records) for d in value["slideshows"])

    for _, doc in documents:
        for part in ("records", "answers", "pushes"):
            walk(doc.get(part, {}), [part], visit)

    for name, push in sorted(pushes.items()):
        kind = (push.get("featureType"), push.get("messageType"))
        body = resolve(push.get("flashDTO"), records)
        if heard is not None:
            if kind not in heard:
                faults.append(f"push {name}: no stub hears {kind[1]} on {kind[0]}")
                continue
            record, carried = heard[kind] or (None, set())
            if record and isinstance(body, dict) and "$alias" in body \
                    and alias_of(body).rsplit(".", 1)[-1] not in carried:
                faults.append(f"push {name}: {kind[1]} carries a {record}, not a {alias_of(body)}")
        if alias_of(body).endswith(SLIDE_MARK_ALIAS):
            deck, slide = deck_id(body, records), body.get("slideIndex")
            webcast = push.get("entityPK")
            if deck not in decks:
                faults.append(f"push {name}: names deck {deck}, which the sample does not contain")
            elif webcast in shown and deck not in shown[webcast]:
                faults.append(f"push {name}: names deck {deck}, which {webcast} does not show")
            elif slide not in decks[deck]:
                faults.append(f"push {name}: names slide {slide} of deck {deck}, which it does not have")
    return faults


def people_in(value, records):
    """The userPk of every person the value names, $refs followed."""
    found = set()

    def visit(key, v, where):
        if isinstance(v, dict) and "$ref" in v:
            walk(resolve(v, records), where, visit, key)
        elif isinstance(v, dict) and alias_of(v).endswith(PERSON_ALIASES) and isinstance(v.get("userPk"), str):
            found.add(v["userPk"])

    walk(value, [], visit)
    return found


def check_people_searches(answers, records):
    """A person a search finds is one the networking panels list."""
    faults = []
    listed = set()
    for destination, operation in PEOPLE_PANELS:
        for form in answers.get(destination, {}).get(operation, []):
            listed |= people_in(form, records)
    for destination, operation in PEOPLE_SEARCHES:
        for form in answers.get(destination, {}).get(operation, []):
            found = resolve(form.get("$answer"), records) if isinstance(form, dict) and "$search" in form else form
            for pk in sorted(people_in(found, records) - listed):
                faults.append(f"{destination}.{operation}: finds {pk}, whom no networking panel lists")
    return faults


def check_upcoming(value, place, records):
    """An upcoming broadcast starts after the day the sample is served."""
    if not (isinstance(value, dict) and value.get("webcastStatus") in UPCOMING
            and value.get("locationType") in BROADCASTS):
        return []
    schedule = resolve(value.get("schedule"), records)
    start = resolve(schedule.get("startTime"), records) if isinstance(schedule, dict) else None
    shown = start.get("dateDisplayName") if isinstance(start, dict) else None
    if isinstance(shown, dict) and DATE_FORM in shown:
        days = shown[DATE_FORM].get("days") if isinstance(shown[DATE_FORM], dict) else None
        if isinstance(days, int) and days > 0:
            return []
        return [f"{place}: the upcoming broadcast {title(value, records)} starts {days} days from the day "
                f"it is served, not after it"]
    if shown is None:
        return []
    return [f"{place}: the upcoming broadcast {title(value, records)} is dated '{shown}', in the past once "
            f"that day has gone (write it relative, {DATE_FORM})"]


def check(directory, run_sample, heard=None, tables=None):
    """The event's faults; heard, when given, the pushes the client hears
    (see heard_pushes); tables, the records and operations of read_tables
    (the repository's when not given)."""
    faults = []
    records, answers, pushes, documents = load_event(directory)
    types, operations, known = tables if tables is not None else read_tables()
    faults += check_pushes(pushes, records, documents, heard)
    faults += check_types(documents, records, types, known)
    faults += check_polls(answers, records, documents)
    faults += check_sent_forms(answers, records, operations, types, known)
    faults += check_people_searches(answers, records)
    static = directory / "static"
    location = answers.get(LOCATION_SERVICE, {})
    go_to = {op: cases(location.get(op, [])) for op in GO_TO.values()}
    any_go_to = {key for found in go_to.values() for key in found}

    # The venue tree: each entry opens through its type's go-to, whose answer
    # names the same key and title.
    venue = resolve(answers.get("VenueStructureServiceInterface", {}).get("getVenueStructure", [None])[0], records)
    tree_keys = set()

    def entry(e):
        if not isinstance(e, dict):
            return
        key, kind = e.get("entryPK"), e.get("locationType")
        tree_keys.add(key)
        operation = GO_TO.get(kind)
        if operation is None:
            faults.append(f"venue tree: {key} has a location type without a go-to: {kind}")
        elif key not in go_to[operation]:
            faults.append(f"venue tree: {key} ({kind}) has no {operation} answer")
        else:
            opened = resolve(go_to[operation][key], records)
            details = resolve(opened.get("locationDetails"), records) if isinstance(opened, dict) else None
            if isinstance(details, dict) and title(e, records) != title(details, records):
                faults.append(f"venue tree: {key} is '{title(e, records)}', its {operation} answer "
                              f"'{title(details, records)}'")
        for child in e.get("children") or []:
            entry(resolve(child, records))

    entry(venue)

    # Every hall lists booths, and every booth opens from a hall.
    booths = go_to["goToBooth"]
    linked = set()
    for key, answer in go_to["goToExhibitionHall"].items():
        hall = resolve(answer, records)
        links = [resolve(link, records) for link in (hall.get("hallLinks") or [])] if isinstance(hall, dict) else []
        if not links:
            faults.append(f"goToExhibitionHall({key}) lists no booths")
        linked.update(link.get("boothPK") for link in links if isinstance(link, dict))
    for key in sorted(booths):
        if key not in linked:
            faults.append(f"booth {key} is linked from no exhibition hall")

    # The top bar's briefcase badge shows the unread count the office service
    # answers; the briefcase's Messages tab counts the unread conversations it
    # lists: the two agree.
    office = answers.get("OfficeServiceInterface", {})
    for count in office.get("getUnreadMessagesNumber", []):
        for listed in office.get("getMessages", []):
            conversations = [resolve(c, records) for c in resolve(listed, records) or []]
            unread = sum(1 for c in conversations if isinstance(c, dict) and c.get("read") is False)
            if count != unread:
                faults.append(f"OfficeServiceInterface.getUnreadMessagesNumber answers {count}, "
                              f"but getMessages lists {unread} unread conversations")

    # The agenda lists its items by group (a day), each group's items
    # together: a group it has left does not come back.
    for listed in answers.get("AgendaServiceInterface", {}).get("getExtendedAgendaItems", []):
        left, current = set(), None
        for item in (resolve(i, records) for i in resolve(listed, records) or []):
            group = title({"name": item.get("groupName")}, records) if isinstance(item, dict) else None
            if group == current:
                continue
            if group in left:
                faults.append(f"getExtendedAgendaItems: group '{group}' comes back after '{current}'")
            left.add(current)
            current = group

    # A dictionary of another language than English has the captions shown
    # once the language is switched.
    for form in answers.get(DICTIONARY_SERVICE[0], {}).get(DICTIONARY_SERVICE[1], []):
        for locale, dictionary in sorted(cases([form]).items()):
            if locale.startswith("en"):
                continue
            keys = {e.get("key") for e in resolve(dictionary, records) or [] if isinstance(e, dict)}
            missing = [key for key in SWITCHED_CAPTIONS if key not in keys]
            if missing:
                faults.append(f"{DICTIONARY_SERVICE[1]}({locale}) lacks the captions {', '.join(missing)}")

    # A search finds by the text it is sent.
    for destination, operation in sorted(SEARCHES):
        for form in answers.get(destination, {}).get(operation, []):
            place = f"{destination}.{operation}"
            if not (isinstance(form, dict) and "$search" in form):
                faults.append(f"{place} answers the same whatever the text sent (no $search)")
                continue
            found = resolve(form.get("$answer"), records)
            if not (isinstance(found, dict) and isinstance(found.get(form.get("$in")), list)):
                faults.append(f"{place}: its $answer has no list {form.get('$in')} to search")

    # Every go-to answer opens the location it is asked for; the title it
    # opens with is the one the catalogue lists.
    titles = {}
    for operation, found in go_to.items():
        for key, answer in found.items():
            opened = resolve(answer, records)
            details = resolve(opened.get("locationDetails"), records) if isinstance(opened, dict) else None
            if not isinstance(details, dict):
                continue
            if details.get("localtionPK") != key:
                faults.append(f"{operation}({key}) answers the location {details.get('localtionPK')}")
            else:
                titles[key] = title(details, records)

    # A course opens on its own state: the page counts the activities of the
    # state that names the course it shows.
    for key, answer in go_to.get("goToCourse", {}).items():
        opened = resolve(answer, records)
        state = resolve(opened.get("studentCourseState"), records) if isinstance(opened, dict) else None
        if isinstance(state, dict) and state.get("coursePK") not in (None, "", key):
            faults.append(f"goToCourse({key}) opens on the course state of {state.get('coursePK')}")

    # Every person named anywhere opens a profile: getUserProfile answers by
    # the session's userPk, with that person, under the name listed.
    profiles = {key: resolve(answer, records)
                for key, answer in cases(answers.get(PROFILE_SERVICE[0], {}).get(PROFILE_SERVICE[1], [])).items()}
    for key, profile in sorted(profiles.items()):
        info = resolve(profile.get("userInfo"), records) if isinstance(profile, dict) else None
        session = resolve(profile.get("session"), records) if isinstance(profile, dict) else None
        if not isinstance(info, dict) or info.get("userPk") != key:
            faults.append(f"{PROFILE_SERVICE[1]}({key}) answers the profile of "
                          f"{info.get('userPk') if isinstance(info, dict) else None}")
        elif not isinstance(session, dict) or session.get("userPk") != key:
            faults.append(f"{PROFILE_SERVICE[1]}({key}) answers a profile without the session of {key}")

    def visit_person(place, value):
        pk = value.get("userPk")
        if not alias_of(value).endswith(PERSON_ALIASES) or not isinstance(pk, str) or not pk:
            return
        if pk not in profiles:
            faults.append(f"{place}: person {pk} has no profile ({PROFILE_SERVICE[1]} has no case {pk})")
            return
        info = resolve(profiles[pk].get("userInfo"), records) if isinstance(profiles[pk], dict) else None
        for field in ("firstName", "lastName"):
            if field in value and isinstance(info, dict) and value[field] != info.get(field):
                faults.append(f"{place}: person {pk} is listed as {field} '{value[field]}', "
                              f"their profile says '{info.get(field)}'")

    def visit_file(name):
        def visit(key, value, where):
            place = f"{name}: {'/'.join(where)}"
            if isinstance(value, dict):
                visit_person(place, value)
                # A location named anywhere is one that opens.
                for field in LOCATION_FIELDS:
                    pk = value.get(field)
                    if isinstance(pk, str) and pk and pk not in any_go_to and pk not in tree_keys:
                        faults.append(f"{place}: {field} {pk} names no location that opens")
                # A booth's social link is pressed to open in the browser: the
                # desktop gate opens web addresses only.
                for field in SOCIAL_FIELDS:
                    link = value.get(field)
                    if isinstance(link, str) and link and not re.match(r"^https?://", link, re.I):
                        faults.append(f"{place}: {field} {link} is no web address the browser opens")
                # About shows the brand's text over its picture.
                if alias_of(value).endswith(BRANDING_ALIAS) and value.get("brandDisplayText") \
                        and not value.get("brandImageURL"):
                    faults.append(f"{place}: the branding says '{value['brandDisplayText']}' and names no brandImageURL")
                # A booth named anywhere is one that opens.
                for field in BOOTH_FIELDS:
                    pk = value.get(field)
                    if isinstance(pk, str) and pk and pk not in booths:
                        faults.append(f"{place}: {field} {pk} names no booth that opens (no goToBooth answer)")
                # A catalogue row bears the title its webcast opens with, a
                # hall link its booth's title and node.
                if where[-2:-1] == ["hallLinks"] and value.get("webcastPK") in titles:
                    row = title(value, records)
                    opened = titles[value["webcastPK"]]
                    if row != opened:
                        faults.append(f"{place}: {value['webcastPK']} is listed as '{row}' but opens as '{opened}'")
                # A booth has one name: every record that names it (a hall
                # link, a search or What's New row) bears the title it opens
                # with; a hall link its node too.
                if value.get("boothPK") in booths and "name" in value:
                    pk = value["boothPK"]
                    booth = resolve(booths[pk], records)
                    details = resolve(booth.get("locationDetails"), records) if isinstance(booth, dict) else None
                    if isinstance(details, dict):
                        if title(value, records) != title(details, records):
                            faults.append(f"{place}: {pk} is listed as '{title(value, records)}' but opens as "
                                          f"'{title(details, records)}'")
                        if where[-2:-1] == ["hallLinks"] and value.get("nodeId") != details.get("nodeId"):
                            faults.append(f"{place}: {pk} is listed on node {value.get('nodeId')} but opens on "
                                          f"node {details.get('nodeId')}")
                # A course activity's video plays from its own record.
                if alias_of(value).endswith(ASSET_ACTIVITY_ALIAS):
                    file = resolve(value.get("fileDTO"), records)
                    video = resolve(value.get("videoDTO"), records) or (
                        resolve(file.get("videoDTO"), records) if isinstance(file, dict) else None)
                    if isinstance(video, dict) and (video.get("videoType") not in PLAYED_VIDEO_KINDS
                                                    or not video.get("videoUrl")):
                        faults.append(f"{place}: video {video.get('id')} names no kind the client plays "
                                      f"({video.get('videoType')}) or no videoUrl")
                faults.extend(check_upcoming(value, place, records))
                # A file that a list shows or that opens has a name to show.
                listed = where[-1:] != [key]
                item = resolve(value, records) if listed else value
                if isinstance(item, dict) and str(item.get("$alias", "")).endswith(FILE_ALIAS) \
                        and (listed or "fileLink" in item):
                    shown = resolve(item.get("title"), records)
                    if not (isinstance(shown, dict) and shown.get("displayName")):
                        faults.append(f"{place}: file {item.get('id')} has no title")
                kind = value.get("cdnType")
                if kind is not None:
                    if kind not in SERVED_KINDS:
                        faults.append(f"{place}: delivery kind {kind} is not one the player serves")
                    url = value.get("mediaUrl", "")
                    live = str(value.get("$alias", "")).endswith("LiveStateFDTO")
                    if isinstance(url, str) and re.match(r"^(\$\{rtmp\}|rtmp[a-z]*://)", url) \
                            and not stream_name(url.replace("${rtmp}", "rtmp://127.0.0.1"), kind, live):
                        faults.append(f"{place}: {kind} reads no stream name from {url}")
            elif isinstance(value, str):
                relative = None
                if value.startswith(STATIC_PREFIX):
                    relative = value[len(STATIC_PREFIX):]
                elif FILE_NAME.match(value) and not re.match(r"^[a-z][a-z+.-]*:", value):
                    relative = value
                if relative is not None:
                    relative = relative.split("?")[0]
                    # A scripted movie has no runtime in the client: it shows the
                    # picture of the same name instead.
                    if relative.lower().endswith(".swf"):
                        relative = relative[:-4] + ".jpg"
                    if relative in MADE_BY_RUN_SAMPLE:
                        if relative not in run_sample:
                            faults.append(f"{place}: {relative} is neither in the sample nor made by run-sample")
                    elif not (static / relative).is_file():
                        faults.append(f"{place}: static file {relative} does not exist")
                    elif key in TEMPLATE_FIELDS and "jpg" in relative:
                        # The client reads a template's layout from the text file beside its picture.
                        descriptor = relative.replace("jpg", "txt", 1)
                        if not (static / descriptor).is_file():
                            faults.append(f"{place}: template {relative} has no layout descriptor {descriptor}")
        return visit

    for name, doc in documents:
        walk(doc.get("records", {}), ["records"], visit_file(name))
        walk(doc.get("answers", {}), ["answers"], visit_file(name))
        walk(doc.get("pushes", {}), ["pushes"], visit_file(name))
    return faults


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--event", type=Path, default=ROOT / "samples/event")
    parser.add_argument("--run-sample", type=Path, default=ROOT / "scripts/run-sample")
    args = parser.parse_args(argv)
    faults = []
    constants = KIND_CONSTANTS.read_text(encoding="utf-8") if KIND_CONSTANTS.is_file() else ""
    for kind in sorted(SERVED_KINDS):
        if f'"{kind}"' not in constants:
            faults.append(f"{KIND_CONSTANTS.name}: the player names no delivery kind {kind}")
    # The captions the check asks for are ones the client shows.
    sources = "\n".join(path.read_text(encoding="utf-8", errors="replace") for path in sorted((ROOT / "src").rglob("*.cpp"))
                        if not path.name.endswith("_test.cpp"))
    for key in SWITCHED_CAPTIONS:
        if f'"{key}"' not in sources:
            faults.append(f"the client asks for no caption {key}")
    run_sample = args.run_sample.read_text(encoding="utf-8") if args.run_sample.is_file() else ""
    faults += check(args.event, run_sample, heard_pushes())
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
