import os
import stat
import tempfile
import unittest

import run_whole


def gtest(exe, name, labels=(), env=()):
    props = [{"name": "WORKING_DIRECTORY", "value": "/w"}]
    if labels:
        props.append({"name": "LABELS", "value": list(labels)})
    if env:
        props.append({"name": "ENVIRONMENT", "value": list(env)})
    return {"name": name, "command": [exe, "--gtest_filter=" + name, "--gtest_also_run_disabled_tests"],
            "properties": props}


class BinariesTest(unittest.TestCase):
    def test_each_gtest_binary_once_with_its_environment(self):
        tests = [
            gtest("/b/a_test", "A.One", env=["QT_QPA_PLATFORM=offscreen"]),
            gtest("/b/a_test", "A.Two", env=["QT_QPA_PLATFORM=offscreen"]),
            gtest("/b/walk", "walk_tablet", labels=["walk"]),
            {"name": "check_test", "command": ["/usr/bin/python3", "-m", "unittest"], "properties": []},
            gtest("/b/c_test", "C.One"),
        ]
        self.assertEqual(run_whole.binaries(tests, {"walk"}),
                         [("/b/a_test", {"QT_QPA_PLATFORM": "offscreen"}, "/w"), ("/b/c_test", {}, "/w")])


class FailuresTest(unittest.TestCase):
    def test_only_the_failed_tests_lines(self):
        output = "\n".join([
            "[ RUN      ] A.One", "[       OK ] A.One (1 ms)",
            "[ RUN      ] A.Two", "x.cpp:3: Failure", "Value of: ready", "[  FAILED  ] A.Two (60000 ms)",
            "[  FAILED  ] 1 test, listed below:",
        ])
        self.assertEqual(run_whole.failures(output),
                         ["[ RUN      ] A.Two", "x.cpp:3: Failure", "Value of: ready", "[  FAILED  ] A.Two (60000 ms)"])


class RunTest(unittest.TestCase):
    def script(self, body):
        fd, path = tempfile.mkstemp(suffix=".sh")
        with os.fdopen(fd, "w") as f:
            f.write("#!/bin/sh\n" + body + "\n")
        os.chmod(path, stat.S_IRWXU)
        self.addCleanup(os.remove, path)
        return path

    def test_exit_status_environment_and_time_out(self):
        cases = [
            ("passes", 'test "$MARK" = yes', 0),
            ("fails", "echo broken; exit 3", 3),
            ("hangs", "sleep 30", None),
        ]
        for name, body, code in cases:
            with self.subTest(name):
                exe = self.script(body)
                _, got, _ = run_whole.run((exe, {"MARK": "yes"}, None), timeout=1)
                self.assertEqual(got, code)


if __name__ == "__main__":
    unittest.main()
