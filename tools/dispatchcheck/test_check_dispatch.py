import pathlib
import subprocess
import sys
import tempfile
import unittest

import check_dispatch


class ComparisonsTest(unittest.TestCase):
    def test_name_comparisons_are_found(self):
        cases = [
            "const QString name = notification.getName();\nif (name == Names::OPEN)\n",
            "const QString& name = n.getName();\n} else if (name == Names::CLOSE) {\n",
            "auto name = note->getName();\nif (Names::OPEN == name) return;\n",
            "const QString name = n.getName();\nif (name != Names::OPEN) return;\n",
            "if (notification.getName() == BoothNames::OPEN_WELCOME)\n",
            "return n->getName() != Names::PLAY ? 1 : 0;\n",
            # Written as a constructor call, not an assignment.
            "const QString name(n.getName());\nif (name == Names::OPEN)\n",
            "const QString name{n.getName()};\nif (name == Names::OPEN)\n",
            # The name handed to a helper that looks it up in a list of its own.
            ("const Route* route(const QString& key)\n{\n    for (const Route& r : routes())\n"
             "        if (r.name == key) return &r;\n}\n"
             "void C::execute(const Notification& n)\n{\n    if (const Route* r = route(n.getName())) r->run();\n}\n"),
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(len(check_dispatch.comparisons(text)), 1)

    def test_other_comparisons_pass(self):
        cases = [
            'if (tag == QLatin1String("b"))\n',  # a parser's own strings
            "const QString name = n.getName();\nif (name.isEmpty()) return;\n",
            "const QString name = n.getName();\nif (other.name == Names::OPEN)\n",
            "// if (name == Names::OPEN)\n",
            "/* n.getName() == X */\n",
            'log("name == x");\n',
            "table().dispatch(*this, notification);\n",
            # A helper given the name only to log it.
            ('void note(const QString& key) { log(key); }\nvoid C::execute(const Notification& n) { note(n.getName()); }\n'
             "if (keys == other) return;\n"),
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(check_dispatch.comparisons(text), [])


class TreeTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in files.items():
                path = pathlib.Path(root, rel)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return subprocess.run([sys.executable, check_dispatch.__file__, root], capture_output=True, text=True)

    MEDIATOR = ("QStringList M::listNotificationInterests() const { return {}; }\n"
                "void M::handleNotification(const Notification& n)\n{\n"
                "    const QString name = n.getName();\n    if (name == Names::OPEN)\n        open();\n}\n")

    def test_a_mediator_comparing_names_fails_with_its_place(self):
        result = self.run_on({"src/a/view/M.cpp": self.MEDIATOR})
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/a/view/M.cpp:5: if (name == Names::OPEN)", result.stdout)

    def test_a_helper_taking_the_notification_and_comparing_its_name_fails(self):
        helper = ("void tell(Listener& listener, const platform::mvc::Notification& notification)\n{\n"
                  "    if (notification.getName() == Names::PUSHED)\n        listener.pushed();\n}\n")
        result = self.run_on({"src/a/model/Tell.cpp": helper})
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/a/model/Tell.cpp:3: if (notification.getName() == Names::PUSHED)", result.stdout)

    def test_parsers_tests_and_tables_pass(self):
        result = self.run_on({
            "src/platform/ui/Sanitizer.cpp": "const QString name = token.getName();\nif (name == QLatin1String(\"b\"))\n",
            "src/a/view/M_test.cpp": self.MEDIATOR,
            "src/a/view/T.cpp": ("void T::execute(const Notification& n)\n{\n"
                                 "    if (!table().dispatch(*this, n))\n        Base::execute(n);\n}\n"),
        })
        self.assertEqual((result.returncode, result.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
