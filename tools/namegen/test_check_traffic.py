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


def run_check(files, table=TABLE):
    with tempfile.TemporaryDirectory() as root:
        files = {"src/a/ANames.names": table, **files}
        for path, text in files.items():
            pathlib.Path(root, path).parent.mkdir(parents=True, exist_ok=True)
            pathlib.Path(root, path).write_text(text)
        return subprocess.run([sys.executable, check_traffic.__file__, root], capture_output=True, text=True)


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
            # a use the check cannot classify is named, and counts as nothing
            ({"src/a/M.cpp": HEARS + "void f() { sendNotification(ANames::SHOW); mystery(ANames::OPEN); }\n"},
             "uses the check cannot classify: src/a/M.cpp:3 (in mystery())"),
            # a row's name behind a qualifier that names none of the tables' classes here
            ({"src/a/M.cpp": HEARS + "void f() { sendNotification(ANames::SHOW); sendNotification(Other::OPEN); }\n"},
             "src/a/M.cpp:3 (Other:: names no table class in this file)"),
        ]
        for files, named in cases:
            with self.subTest(files=files):
                run = run_check(files)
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
            "void f() { init(ANames::OPEN, ANames::SHOW, CommandClass::of<C>(), this); }\n",
            "class Peer {\npublic:\n    static inline const auto& OPENED = ANames::OPEN;\n};\n"
            "void f() { sendNotification(Peer::OPENED); }\n",
            "namespace vx::peer {\ninline const auto& OPENED = ANames::OPEN;\n}\nvoid f() { sendNotification(peer::OPENED); }\n",
            "void f() { confirm(make_shared<Payload>(Notification(ANames::OPEN), pk)); }\n",
            "void f() { b.append(DialogWindowButtonObject{.label = x, .notificationName = ANames::OPEN}); }\n",
            "void f() { for (const QString& n : ANames::all()) sendNotification(n); }\n",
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
            for file in (ROOT / "src").rglob("*"):
                if file.suffix in {".cpp", ".h", ".names"} and file.is_file():
                    copy = pathlib.Path(root, file.relative_to(ROOT))
                    copy.parent.mkdir(parents=True, exist_ok=True)
                    copy.write_bytes(file.read_bytes())
            baseline = pathlib.Path(root, check_traffic.BASELINE)
            baseline.parent.mkdir(parents=True, exist_ok=True)
            baseline.write_bytes((ROOT / check_traffic.BASELINE).read_bytes())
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


if __name__ == "__main__":
    unittest.main()
