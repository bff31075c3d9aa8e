"""Tests of the traffic check: the forms it counts as sending and hearing, and the rows it fails."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

import check_traffic

TABLE = ('namespace vx::a\nclass ANames\npostfix "_a"\nOPEN "open" : none\nSHOW "show" : QString\n'
         "SHOWN = SHOW\n")
HEARS = ("const auto& t = NotificationTable<M>().on(ANames::OPEN, &M::open)\n"
         "    .on(ANames::SHOW, [](M& m, const QString& s) { m.show(s); });\n")
SENDS = "void M::go() { sendNotification(ANames::OPEN); facade()->sendNotification(ANames::SHOW, QString()); }\n"
ROOT = pathlib.Path(__file__).resolve().parents[2]


# Two modules, a room and a cast: the cast's office command starts up on the
# cast's start-up unless a subclass hands it the room's names.
MODULES = ('namespace vx\nclass RoomNames\npostfix "_room"\nSTART_UP "start_up" : QWidget*\nUNREGISTER "unregister" : none\n'
           'class CastNames\npostfix "_cast"\nSTART_UP "start_up" : QWidget*\nUNREGISTER "unregister" : none\n')
OFFICE = {
    "src/cast/OfficeCommand.h": "class OfficeCommand : public infra::NotificationTableCommand<OfficeCommand> {\npublic:\n"
                                "    OfficeCommand();\nprotected:\n"
                                "    OfficeCommand(platform::mvc::Message<QWidget*> startUp, QString unregister);\n};\n",
    "src/cast/OfficeCommand.cpp": "OfficeCommand::OfficeCommand() : OfficeCommand(CastNames::START_UP, CastNames::UNREGISTER)\n{\n}\n"
                                  "OfficeCommand::OfficeCommand(platform::mvc::Message<QWidget*> startUp, QString unregister)\n"
                                  "    : NotificationTableCommand(std::move(startUp), std::move(unregister))\n{\n}\n",
    "src/cast/CastModule.cpp": "void CastModule::start()\n{\n"
                               "    init(CastNames::START_UP, CastNames::UNREGISTER, platform::mvc::CommandClass::of<OfficeCommand>());\n}\n",
    "src/room/RoomModule.cpp": "void RoomModule::start()\n{\n    init(RoomNames::START_UP, RoomNames::UNREGISTER,\n"
                               "         platform::mvc::CommandClass::of<RoomInitAllCommand>(), this);\n}\n",
    "src/room/RoomInitAllCommand.h": "class RoomInitAllCommand : public platform::mvc::MacroCommand {\nprotected:\n"
                                     "    void initializeMacroCommand() override;\n};\n",
}
ROOM_OFFICE = ("namespace {\nclass RoomOfficeCommand : public cast::OfficeCommand {\npublic:\n    RoomOfficeCommand()\n"
               "        : OfficeCommand(RoomNames::START_UP, RoomNames::UNREGISTER)\n    {\n    }\n};\n}\n")


def room_adds(added, before=""):
    """The room's init-all command, adding what it is given."""
    return {"src/room/RoomInitAllCommand.cpp": before + "void RoomInitAllCommand::initializeMacroCommand()\n{\n"
                                               f"    addSubCommand({added});\n}}\n"}


def run_check(files, table=TABLE):
    with tempfile.TemporaryDirectory() as root:
        files = {"src/a/ANames.names": table, **files}
        for path, text in files.items():
            pathlib.Path(root, path).parent.mkdir(parents=True, exist_ok=True)
            pathlib.Path(root, path).write_text(text)
        return subprocess.run([sys.executable, check_traffic.__file__, root], capture_output=True, text=True)


def copy_tree(root):
    """The repository's sources and the check's baseline, copied under root."""
    for file in (ROOT / "src").rglob("*"):
        if file.suffix in {".cpp", ".h", ".names"} and file.is_file():
            copy = pathlib.Path(root, file.relative_to(ROOT))
            copy.parent.mkdir(parents=True, exist_ok=True)
            copy.write_bytes(file.read_bytes())
    baseline = pathlib.Path(root, check_traffic.BASELINE)
    baseline.parent.mkdir(parents=True, exist_ok=True)
    baseline.write_bytes((ROOT / check_traffic.BASELINE).read_bytes())


class TrafficTest(unittest.TestCase):
    def test_rows_sent_and_heard_pass_and_the_others_fail_by_table_and_line(self):
        cases = [
            # (sources, what the output must name; "" for a pass)
            ({"src/a/M.cpp": HEARS + SENDS}, ""),
            ({"src/a/M.cpp": HEARS}, "src/a/ANames.names:4: ANames::OPEN is never sent"),
            ({"src/a/M.cpp": SENDS}, "src/a/ANames.names:5: ANames::SHOW is never heard"),
            # a test's sending or hearing is no production code's
            ({"src/a/M.cpp": HEARS, "src/a/M_test.cpp": SENDS}, "ANames::OPEN is never sent"),
            ({"src/a/M.cpp": HEARS, "src/testsupport/Send.h": SENDS}, "ANames::OPEN is never sent"),
            ({"src/a/M.cpp": SENDS, "src/a/tests/Hear.cpp": HEARS}, "ANames::OPEN is never heard"),
            # a listener taken away hears nothing; an event of another kind made
            # with the name is no send
            ({"src/a/M.cpp": SENDS + ".on(ANames::SHOW, &M::show)\nvoid f() { v->removeEventListener(ANames::OPEN, this); }\n"},
             "ANames::OPEN is never heard"),
            ({"src/a/M.cpp": HEARS + "void f() { sendNotification(ANames::SHOW); Popup p(ANames::OPEN); }\n"},
             "uses the check cannot classify: src/a/M.cpp:3 (in p())"),
            # a message says its body; a widget's event carries none
            ({"src/a/M.cpp": HEARS + SENDS + "void f() { sendNotification(ANames::BARE); registerCommand(ANames::BARE, c); }\n"},
             "src/a/ANames.names:7: ANames::BARE declares no body"),
            # a use the check cannot classify is named, and counts as nothing
            ({"src/a/M.cpp": HEARS + "void f() { sendNotification(ANames::SHOW); mystery(ANames::OPEN); }\n"},
             "uses the check cannot classify: src/a/M.cpp:3 (in mystery())"),
            # a row's name behind a qualifier that names none of the tables' classes here
            ({"src/a/M.cpp": HEARS + "void f() { sendNotification(ANames::SHOW); sendNotification(Other::OPEN); }\n"},
             "src/a/M.cpp:3 (Other:: names no table class in this file)"),
        ]
        events = "void v() { dispatchEvent(AEvents::PLAYED); addEventListener(AEvents::PLAYED, this, h); }\n"
        cases.append(({"src/a/M.cpp": HEARS + SENDS + events}, ""))
        for files, named in cases:
            with self.subTest(files=files):
                if "BARE" in str(files):
                    table = TABLE + 'BARE "bare"\n'
                elif "AEvents" in str(files):
                    table = TABLE + 'class AEvents events\nPLAYED "played"\n'
                else:
                    table = TABLE
                run = run_check(files, table)
                self.assertEqual(run.returncode, 1 if named else 0, run.stdout + run.stderr)
                self.assertIn(named, run.stdout)

    def test_the_forms_the_code_uses_count(self):
        # Each source sends OPEN in one form; SHOW is sent and both are heard beside it.
        forms = [
            "using Names = ANames;\nvoid f() { sendNotification(Names::OPEN); }\n",
            "void f() { sendNotification(vx::a::ANames::OPEN); }\n",
            "using vx::a::ANames::OPEN;\nvoid f() { sendNotification(OPEN); }\n",
            "const auto& OPEN_A = ANames::OPEN;\nvoid f() { sendNotification(OPEN_A); }\n",
            "void f(bool b) { sendNotification(b ? ANames::SHOW : ANames::OPEN); }\n",
            "void f() { sendConfirmNotification(ANames::OPEN, true); }\n",
            "void f() { b.append(DialogWindowButtonObject(QIcon(), tr(\"x\"), ANames::OPEN)); }\n",
            "void f() { payload->closeNotificationName = ANames::OPEN; }\n",
            "void f() { listen(E, reserved(send(ANames::OPEN))); }\n",
            "class C : public BaseSimpleCommand {\n};\nvoid f() { init(ANames::OPEN, ANames::SHOW, CommandClass::of<C>(), this); }\n",
            "class Peer {\npublic:\n    static inline const auto& OPENED = ANames::OPEN;\n};\n"
            "void f() { sendNotification(Peer::OPENED); }\n",
            "namespace vx::peer {\ninline const auto& OPENED = ANames::OPEN;\n}\nvoid f() { sendNotification(peer::OPENED); }\n",
            "void f() { confirm(make_shared<Payload>(Notification(ANames::OPEN), pk)); }\n",
            "void f() { b.append(DialogWindowButtonObject{.label = x, .notificationName = ANames::OPEN}); }\n",
            "void f() { for (const QString& n : ANames::all()) sendNotification(n); }\n",
            # a widget's event: dispatched, raised by a player's control, made
            # as a variable or in a constructor, or a tapped row's
            "void f() { dispatchEvent(ANames::OPEN); }\n",
            "void f() { raiseControl(ANames::OPEN); }\n",
            "void f() {\n    ui::Event more(ANames::OPEN, true);\n    dispatchEvent(more);\n}\n",
            "E::E(double v) : Event(ANames::OPEN, false), v(v) {}\n",
            "void f() { e << std::make_shared<const LabelIconEventVO>(caption(\"a\", \"b\"), icon(), ANames::OPEN); }\n",
            # a mediator's helper that sends the name it is handed
            "void f() { chosen(ANames::OPEN); }\n",
            "void f() { confirm(ANames::OPEN, \"title\", \"Logout\"); }\n",
        ]
        hears_all = "void h() { for (const QString& n : QStringList{ANames::OPEN, ANames::SHOW}) f->registerCommand(n, c); }\n"
        for form in forms:
            with self.subTest(form=form):
                run = run_check({"src/a/M.cpp": hears_all + "void s() { sendNotification(ANames::SHOWN); }\n" + form})
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        hearings = [
            "void h() { facade()->registerCommand(ANames::OPEN, c); }\n",
            "Cmd::Cmd() : ModuleCommand(ANames::OPEN, ANames::SHOW) {}\n",
            ".onNameOf([](const Self& s) { return ANames::OPEN.name() + s.key(); }, &Self::open)\n",
            ".onNameOf([](const Self& s) {\n using X = Y;\n return ANames::OPEN.name() + s.key(); }, &Self::open)\n",
            ".onNameOf(keyed(ANames::OPEN), &Self::open)\n",
            ".on({ANames::SHOW, ANames::OPEN}, &Self::either)\n",
            "QStringList M::listNotificationInterests() const\n{\n    return {ANames::SHOW, ANames::OPEN};\n}\n",
            "const QStringList& C::bound()\n{\n    static const QStringList names{ANames::OPEN};\n    return names;\n}\n"
            "void C::registerCommands()\n{\n    for (const QString& name : bound())\n        facade()->registerCommand(name, c);\n}\n",
            "static const QList<Route> routes{\n    {ANames::OPEN, [](Self& self, const Notification&) { self.open(); }},\n"
            "    {ANames::SHOW, NotificationTable<Self>::handlerOf(ANames::SHOW, &Self::show)}};\n",
            "void h() { view->addEventListener(ANames::OPEN, owner, guarded([](Event&) {})); }\n",
        ]
        for form in hearings:
            with self.subTest(form=form):
                run = run_check({"src/a/M.cpp": SENDS + ".on(ANames::SHOW, &M::show)\n" + form})
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_a_mark_excuses_what_it_names_and_no_more(self):
        cases = [
            # (row of OPEN, sources, what the output must name; "" for a pass)
            ('OPEN "open" : none unsent "the server pushes it"', HEARS + "void f() { sendNotification(ANames::SHOW); }\n", ""),
            ('OPEN "open" : none unheard "a peer hears it"', SENDS + ".on(ANames::SHOW, &M::show)\n", ""),
            ('OPEN "open" : none unused "kept for a peer"', "void f() { sendNotification(ANames::SHOW); }\n"
                                                           ".on(ANames::SHOW, &M::show)\n", ""),
            ('OPEN "open" : none unheard "a peer hears it"', "void f() { sendNotification(ANames::SHOW); }\n"
                                                             ".on(ANames::SHOW, &M::show)\n", "OPEN is never sent"),
            ('OPEN "open" : none unsent "the server pushes it"', HEARS + SENDS,
             "ANames::OPEN is marked unsent, but is sent at src/a/M.cpp:3: correct the mark"),
        ]
        for row, source, named in cases:
            with self.subTest(row=row, source=source):
                run = run_check({"src/a/M.cpp": source}, TABLE.replace('OPEN "open" : none', row))
                self.assertEqual(run.returncode, 1 if named else 0, run.stdout + run.stderr)
                self.assertIn(named, run.stdout)

    def test_the_baseline_holds_its_rows_only_while_they_lack_what_it_says(self):
        baseline = "tools/namegen/traffic_baseline.txt"
        cases = [
            # (sources, baseline, exit code, what the output must name; "" for nothing)
            ({"src/a/M.cpp": HEARS}, "src/a/ANames.names ANames::OPEN sent\nsrc/a/ANames.names ANames::SHOW sent\n", 0, ""),
            # it holds what it names, not the row's other half
            ({"src/a/M.cpp": SENDS}, "src/a/ANames.names ANames::SHOW sent\n", 1, "ANames::SHOW is never heard"),
            # an entry whose row is sent and heard now goes
            ({"src/a/M.cpp": HEARS + SENDS}, "# note\nsrc/a/ANames.names ANames::OPEN sent\n", 1,
             f"{baseline}: src/a/ANames.names ANames::OPEN sent is sent and heard now: take it out"),
        ]
        for sources, entries, code, named in cases:
            with self.subTest(entries=entries):
                result = run_check({**sources, baseline: entries})
                self.assertEqual(result.returncode, code, result.stdout)
                if named:
                    self.assertIn(named, result.stdout)

    def test_registry_names_are_no_messages(self):
        table = TABLE + 'class AMediatorNames qualified\nM "com.kestrova.a.M"\n'
        self.assertEqual(run_check({"src/a/M.cpp": HEARS + SENDS}, table).returncode, 0)

    def test_a_row_injected_into_the_tree_fails(self):
        with tempfile.TemporaryDirectory() as root:
            copy_tree(root)
            table = pathlib.Path(root, "src/common/forum/ForumNotificationNames.names")
            lines = len(table.read_text().splitlines())
            table.write_text(table.read_text() + 'INJECTED_UNSENT "injected_unsent" : none\n'
                             'INJECTED_UNHEARD "injected_unheard" : none\n')
            source = pathlib.Path(root, "src/common/forum/view/mediators/ForumMediator.cpp")
            source.write_text(source.read_text() + "\nnamespace vx::common::forum {\n"
                              "void injected(platform::mvc::Notifier& n) { n.sendNotification(ForumNotificationNames::INJECTED_UNHEARD); }\n"
                              "static const auto injectedTable = platform::mvc::NotificationTable<Injected>()"
                              ".on(ForumNotificationNames::INJECTED_UNSENT, &Injected::run);\n}\n")
            run = subprocess.run([sys.executable, check_traffic.__file__, root], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertEqual(run.stdout.splitlines(), [
            f"src/common/forum/ForumNotificationNames.names:{lines + 1}: ForumNotificationNames::INJECTED_UNSENT is never "
            "sent in production code: send it, or mark the row",
            f"src/common/forum/ForumNotificationNames.names:{lines + 2}: ForumNotificationNames::INJECTED_UNHEARD is never "
            "heard in production code: hear it, or mark the row",
        ])

    def test_the_tree_passes(self):
        run = subprocess.run([sys.executable, check_traffic.__file__, str(ROOT)], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


class StartUpTest(unittest.TestCase):
    """A command added to a macro command, or registered for a module's names, is run for its own start-up."""

    def run_modules(self, files):
        return run_check({**OFFICE, **files}, MODULES)

    def test_a_command_run_for_another_start_up_fails_where_it_is_added(self):
        office = "platform::mvc::CommandClass::of<cast::OfficeCommand>()"
        wrong = ("src/room/RoomInitAllCommand.cpp:3: OfficeCommand starts up on CastNames::START_UP, but RoomInitAllCommand "
                 "is run only for RoomNames::START_UP, RoomNames::UNREGISTER: it never registers its commands")
        cases = [
            # (files, what the output must name; "" for a pass)
            (room_adds(office), wrong),
            (room_adds("platform::mvc::CommandClass::of<RoomOfficeCommand>()", ROOM_OFFICE),
             ""),
            # a macro command added to the room's runs for the room's names
            ({**room_adds("platform::mvc::CommandClass::of<InnerInitAllCommand>()"),
              "src/room/Inner.h": "class InnerInitAllCommand : public platform::mvc::MacroCommand {\n};\n",
              "src/room/Inner.cpp": f"void InnerInitAllCommand::initializeMacroCommand()\n{{\n    addSubCommand({office});\n}}\n"},
             "src/room/Inner.cpp:3: OfficeCommand starts up on CastNames::START_UP, but InnerInitAllCommand is run only "
             "for RoomNames::START_UP, RoomNames::UNREGISTER"),
            # a helper of the macro command that adds what it is handed
            ({"src/room/RoomInitAllCommand.cpp": ROOM_OFFICE + "void RoomInitAllCommand::add(std::initializer_list<CommandClass> commands)\n"
                                                 "{\n    for (const platform::mvc::CommandClass& command : commands)\n"
                                                 "        addSubCommand(command);\n}\n"
                                                 "void RoomInitAllCommand::initializeMacroCommand()\n{\n"
                                                 f"    add({{platform::mvc::CommandClass::of<RoomOfficeCommand>(),\n         {office}}});\n}}\n"},
             "src/room/RoomInitAllCommand.cpp:18: OfficeCommand starts up on CastNames::START_UP"),
            # a command the macro command finds in a slot of the context, put there elsewhere
            ({"src/room/RoomInitAllCommand.cpp": "void RoomInitAllCommand::initializeMacroCommand()\n{\n"
                                                 "    for (const auto& c : facade()->context().get<RoomCommands>().all())\n"
                                                 "        addSubCommand(c);\n}\n",
              "src/cast/Register.cpp": f"void registerCast(Context& context)\n{{\n"
                                       f"    context.get<RoomCommands>().set(RoomCommands::Office, {office});\n}}\n"},
             "src/cast/Register.cpp:3 (put in RoomCommands, whose commands RoomInitAllCommand runs): OfficeCommand "
             "starts up on CastNames::START_UP"),
            # a module's own command, registered by its init or for another module's start-up
            ({"src/room/RoomModule.cpp": "void RoomModule::start()\n{\n    init(RoomNames::START_UP, RoomNames::UNREGISTER,\n"
                                         "         platform::mvc::CommandClass::of<cast::OfficeCommand>(), this);\n}\n"},
             "src/room/RoomModule.cpp:3: OfficeCommand starts up on CastNames::START_UP, but it is run only for "
             "RoomNames::START_UP, RoomNames::UNREGISTER"),
            ({**room_adds("platform::mvc::CommandClass::of<RoomOfficeCommand>()", ROOM_OFFICE),
              "src/room/Bind.cpp": f"void Binder::bind()\n{{\n    facade()->registerCommand(RoomNames::START_UP, {office});\n}}\n"},
             "src/room/Bind.cpp:3: OfficeCommand starts up on CastNames::START_UP, but it is run only for RoomNames::START_UP"),
            ({**room_adds("platform::mvc::CommandClass::of<RoomOfficeCommand>()", ROOM_OFFICE),
              "src/room/Bind.cpp": f"void Binder::bind()\n{{\n    const auto office = {office};\n"
                                   "    facade()->registerCommand(RoomNames::START_UP, office);\n}\n"},
             "src/room/Bind.cpp:4: OfficeCommand starts up on CastNames::START_UP, but it is run only for RoomNames::START_UP"),
        ]
        for files, named in cases:
            with self.subTest(files=files):
                run = self.run_modules(files)
                self.assertEqual(run.returncode, 1 if named else 0, run.stdout + run.stderr)
                self.assertIn(named, run.stdout)

    def test_the_start_up_is_followed_through_bases_in_other_files(self):
        base = {"src/share/Shared.h": "class SharedCommand : public infra::NotificationTableCommand<SharedCommand> {\n"
                                      "protected:\n    SharedCommand(platform::mvc::Message<QWidget*> startUp, QString unregister)\n"
                                      "        : NotificationTableCommand(startUp, unregister)\n    {\n    }\n};\n"}
        cases = [
            # (the room's sub-command, defined in a file of its own, and what the output must name)
            ("class RoomShared : public SharedCommand {\npublic:\n"
             "    RoomShared() : SharedCommand(RoomNames::START_UP, RoomNames::UNREGISTER) {}\n};\n", ""),
            ("class RoomShared : public SharedCommand {\npublic:\n"
             "    RoomShared() : SharedCommand(CastNames::START_UP, CastNames::UNREGISTER) {}\n};\n",
             "RoomShared starts up on CastNames::START_UP"),
            # no constructor of its own: the office's default one, in the office's source
            ("class RoomShared : public cast::OfficeCommand {\n};\n", "RoomShared starts up on CastNames::START_UP"),
            ("class RoomShared : public infra::ModuleCommand {\npublic:\n"
             "    RoomShared();\n};\nRoomShared::RoomShared() : ModuleCommand(CastNames::START_UP, RoomNames::UNREGISTER)\n{\n}\n",
             "RoomShared starts up on CastNames::START_UP"),
        ]
        for shared, named in cases:
            with self.subTest(shared=shared):
                run = self.run_modules({**base, "src/room/RoomShared.h": shared,
                                        **room_adds("platform::mvc::CommandClass::of<RoomShared>()")})
                self.assertEqual(run.returncode, 1 if named else 0, run.stdout + run.stderr)
                self.assertIn(named, run.stdout)

    def test_what_it_cannot_read_is_named(self):
        cases = [
            # (files, what the output must name)
            (room_adds("platform::mvc::CommandClass::of<Missing>()"),
             "src/room/RoomInitAllCommand.cpp:3: Missing is not defined under src/"),
            (room_adds("chosen()"),
             "src/room/RoomInitAllCommand.cpp:3: RoomInitAllCommand adds `chosen()`, which the check cannot read as a "
             "command class"),
            ({**room_adds("platform::mvc::CommandClass::of<RoomShared>()"),
              "src/room/RoomShared.h": "class RoomShared : public cast::OfficeCommand {\npublic:\n"
                                       "    RoomShared() : OfficeCommand(startUpName(), RoomNames::UNREGISTER) {}\n};\n"},
             "the start-up of RoomShared is not known: src/room/RoomShared.h:3 hands it `startUpName()`, which names "
             "no row of a table"),
            ({**room_adds("platform::mvc::CommandClass::of<cast::OfficeCommand>()"),
              "src/room/RoomModule.cpp": "void RoomModule::start()\n{\n    sendNotification(RoomNames::START_UP, this);\n"
                                         "    sendNotification(RoomNames::UNREGISTER);\n}\n"
                                         ".on(RoomNames::START_UP, &M::a).on(RoomNames::UNREGISTER, &M::b)\n"},
             "src/room/RoomInitAllCommand.cpp:3: RoomInitAllCommand is registered for no name the check reads"),
        ]
        for files, named in cases:
            with self.subTest(files=files):
                run = self.run_modules(files)
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                self.assertIn(named, run.stdout)
                self.assertIn("teach the check the form", run.stdout)

    def test_the_room_adding_the_cast_office_in_the_tree_fails(self):
        with tempfile.TemporaryDirectory() as root:
            copy_tree(root)
            source = pathlib.Path(root, "src/attendee/moderatedChat/control/ModeratedChatInitAllCommand.cpp")
            text = source.read_text()
            line = text[:text.index("of<RoomOfficeCommand>")].count("\n") + 1
            source.write_text(text.replace("of<RoomOfficeCommand>", "of<webcast::OfficeCommand>"))
            run = subprocess.run([sys.executable, check_traffic.__file__, root], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertEqual(run.stdout.splitlines(), [
            f"src/attendee/moderatedChat/control/ModeratedChatInitAllCommand.cpp:{line}: OfficeCommand starts up on "
            "KestrovaWebcastNotificationNames::START_UP, but ModeratedChatInitAllCommand is run only for "
            "ModeratedChatAttendeeNotificationNames::START_UP, ModeratedChatAttendeeNotificationNames::UNREGISTER: "
            "it never registers its commands",
        ])


if __name__ == "__main__":
    unittest.main()
