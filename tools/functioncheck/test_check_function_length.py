import os
import subprocess
import sys
import tempfile
import unittest

import check_function_length


def body(lines):
    return "".join(f"    step({i});\n" for i in range(lines))


class FunctionsTest(unittest.TestCase):
    def test_finds_each_function_with_its_lines(self):
        cases = [
            ("a free function", "void run()\n{\n" + body(3) + "}\n", [("run", 1, 6)]),
            ("a member, signature on two lines", "int Foo::size(int a,\n              int b) const\n{\n    return a;\n}\n",
             [("Foo::size", 1, 5)]),
            ("qualifiers and a trailing return", "auto f() noexcept -> int override\n{\n    return 1;\n}\n", [("f", 1, 4)]),
            ("a constructor with braced members", "Foo::Foo(int a)\n    : Base(a), _x{a}, _y{}\n{\n    go();\n}\n",
             [("Foo::Foo", 1, 5)]),
            ("a destructor", "Foo::~Foo()\n{\n    stop();\n}\n", [("Foo::~Foo", 1, 4)]),
            ("an operator", "bool operator==(const A& a, const A& b)\n{\n    return true;\n}\n", [("operator==", 1, 4)]),
            ("inside a namespace and a class",
             "namespace vx {\nclass A {\npublic:\n    int f() const { return 1; }\nprivate slots:\n    void g()\n    {\n    }\n};\n}\n",
             [("f", 4, 1), ("g", 6, 3)]),
            ("inside extern \"C\"", 'extern "C" {\nint cb(void* p)\n{\n    return 0;\n}\n}\n', [("cb", 2, 4)]),
            ("lambdas and local classes belong to their function",
             "void f()\n{\n    auto g = [](int) {\n        return 1;\n    };\n    struct L {\n        void h() {}\n    };\n}\n",
             [("f", 1, 9)]),
            ("braces in comments and literals count for nothing",
             'void f()\n{\n    // }\n    /* } */\n    s = "}";\n    c = \'}\';\n    r = R"x(})x";\n}\nvoid g()\n{\n}\n',
             [("f", 1, 8), ("g", 9, 3)]),
            ("variables, tables and control words are no functions",
             "const int table[] = {1, 2};\nstatic const QHash<QString, int> names{{\"a\", 1}};\n"
             "std::function<void(int)> cb{nullptr};\nstruct S {\n    int x{0};\n};\nenum class E : int { A, B };\n",
             []),
            ("a preprocessor line with braces", "#define OPEN {\nvoid f()\n{\n}\n", [("f", 2, 3)]),
        ]
        for label, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(check_function_length.functions(text), expected)


class TreeTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.dir.name, "src")
        os.makedirs(os.path.join(self.root, "feature"))
        self.write("feature/Long.cpp", "void Long::build()\n{\n" + body(98) + "}\n\nvoid Long::small()\n{\n}\n")
        self.write("feature/Edge.cpp", "void edge()\n{\n" + body(97) + "}\n")  # 100 lines: at the limit
        self.write("feature/Long_test.cpp", "void test()\n{\n" + body(200) + "}\n")

    def tearDown(self):
        self.dir.cleanup()

    def write(self, rel, text):
        with open(os.path.join(self.root, rel), "w", encoding="utf-8") as f:
            f.write(text)

    def test_a_long_function_fails_and_tests_are_left_out(self):
        left, stale = check_function_length.findings(self.root, base=self.dir.name)
        self.assertEqual(left, [("src/feature/Long.cpp", 1, "Long::build", 101)])
        self.assertEqual(stale, [])

    def test_the_allowed_list_only_shrinks(self):
        allowed = ["src/feature/Long.cpp:build", "src/feature/Edge.cpp:edge", "src/feature/Gone.cpp"]
        left, stale = check_function_length.findings(self.root, allowed, base=self.dir.name)
        self.assertEqual(left, [])
        self.assertEqual(stale, ["src/feature/Edge.cpp:edge", "src/feature/Gone.cpp"])

    def test_the_script_prints_findings_and_fails(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_function_length.py")
        run = subprocess.run([sys.executable, script, "src", "--allowed", os.devnull], cwd=self.dir.name,
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, "src/feature/Long.cpp:1: Long::build (101 lines, more than 100)\n")
        self.write("feature/Long.cpp", "void Long::build()\n{\n}\n")
        run = subprocess.run([sys.executable, script, "src", "--allowed", os.devnull], cwd=self.dir.name,
                             capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
