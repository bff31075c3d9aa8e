"""Tests of the body check: the reads it finds, and the baseline it holds them to."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

import check_body_reads

READ = "void f(const Notification& n) { use(n.bodyAs<QString>()); }\n"
TYPED = ".on(Names::CONTACT_REMOVED, [](Self& self, const QString& key) { self.removed(key); })\n"


class ReadsTest(unittest.TestCase):
    def test_each_read_by_type_is_found(self):
        rows = [
            READ,
            "if (notification.bodyIs<std::shared_ptr<FileFDTO>>())\n",
            "const auto* number = std::any_cast<double>(&n.getBody());\n",
            "auto x = any_cast<int>(body);\n",
            "const auto job = n.bodyAs <JobFDTO>();\n",
            "const auto rated = n.hasBody()\n    ? n.template bodyAs<\n        Rated>() : nullptr;\n",
        ]
        for text in rows:
            with self.subTest(text=text):
                self.assertEqual(len(check_body_reads.reads(text)), 1)

    def test_what_is_no_read_by_type_passes(self):
        rows = [
            TYPED,
            "facade->sendNotification(Names::SHOW_FILES, std::optional(files));\n",
            "if (n.hasBody()) self.refresh();\n",
            "// no bodyAs<QString>() here any more\n",
            "/* std::any_cast<int>(x) */\n",
            'log("bodyIs<T> failed");\n',
            "const auto text = bodyAsText(n);\n",
            "auto v = my_any_cast(x);\n",
        ]
        for text in rows:
            with self.subTest(text=text):
                self.assertEqual(check_body_reads.reads(text), [])

    def test_each_read_has_its_line(self):
        text = "int a;\n" + READ + "// x\nauto* p = std::any_cast<int>(&b); auto q = n.bodyIs<int>();\n"
        self.assertEqual([number for number, _ in check_body_reads.reads(text)], [2, 4, 4])


class BaselineTest(unittest.TestCase):
    def run_check(self, files, baseline, *extra):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                pathlib.Path(root, path).parent.mkdir(parents=True, exist_ok=True)
                pathlib.Path(root, path).write_text(text)
            listed = pathlib.Path(root, "baseline.txt")
            listed.write_text(baseline)
            run = subprocess.run([sys.executable, check_body_reads.__file__, root, "--baseline", str(listed), *extra],
                                 capture_output=True, text=True)
            return run, listed.read_text()

    def test_reads_past_the_baseline_fail_by_file_and_line(self):
        cases = [
            # (files, baseline, what the output must name; "" for a pass)
            ({"src/a/A.cpp": READ}, "", "src/a/A.cpp:1: void f"),
            ({"src/a/A.cpp": READ + READ}, "src/a/A.cpp 1\n", "src/a/A.cpp: 2 reads, the baseline allows 1"),
            ({"src/a/A.cpp": READ, "src/b/B_test.cpp": READ}, "src/a/A.cpp 1\n", "src/b/B_test.cpp:1:"),
            ({"src/a/A.cpp": TYPED}, "src/a/A.cpp 1\n", "src/a/A.cpp: 0 reads, the baseline says 1: lower it"),
            ({}, "src/gone/Gone.cpp 2\n", "src/gone/Gone.cpp: 0 reads, the baseline says 2"),
            ({"src/a/A.cpp": READ, "src/c/C.h": TYPED}, "# note\nsrc/a/A.cpp 1\n", ""),
            ({"src/platform/mvc/NotificationTable.h": READ + READ}, "", ""),
            ({"src/a/A.cpp": READ}, "src/a/A.cpp one\n", "not `path count`"),
        ]
        for files, baseline, named in cases:
            with self.subTest(files=files, baseline=baseline):
                run, _ = self.run_check(files, baseline)
                self.assertEqual(run.returncode, 1 if named else 0, run.stdout + run.stderr)
                self.assertIn(named, run.stdout + run.stderr)

    def test_the_baseline_is_only_lowered(self):
        run, written = self.run_check({"src/a/A.cpp": READ, "src/b/B.cpp": TYPED},
                                      "src/a/A.cpp 3\nsrc/b/B.cpp 1\n", "--shrink-baseline")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual([line for line in written.splitlines() if not line.startswith("#")], ["src/a/A.cpp 1"])
        run, written = self.run_check({"src/a/A.cpp": READ + READ}, "src/a/A.cpp 1\n", "--shrink-baseline")
        self.assertEqual(run.returncode, 1)
        self.assertIn("only lowered", run.stderr)
        self.assertEqual(written, "src/a/A.cpp 1\n")


if __name__ == "__main__":
    unittest.main()
