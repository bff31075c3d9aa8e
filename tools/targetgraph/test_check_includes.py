import json
import os
import subprocess
import sys
import tempfile
import unittest

import check_includes

# A made-up tree of four floors: names (header-only), core, a feature on
# core and names, and an application over the feature; plus a second feature
# beside the first and the feature's test.
FILES = {
    "src/names/Names.h": "#pragma once\n",
    "src/core/Core.h": '#pragma once\n#include "names/Names.h"\n',
    "src/core/Core.cpp": '#include "core/Core.h"\n#include <QString>\n',
    "src/core/Helper.h": "#pragma once\n",  # unlisted: its source's target is its own
    "src/core/Helper.cpp": '#include "Helper.h"\n',
    "src/core/Loose.h": "#pragma once\n",
    "src/feature/Feature.h": '#pragma once\n#include "core/Core.h"\n',
    "src/feature/Feature.cpp": '#include "Feature.h"\n#include "names/Names.h"\n',
    "src/feature/Feature_test.cpp": '#include "feature/Feature.h"\n',
    "src/other/Other.cpp": '#include "core/Core.h"\n',
    "src/app/App.cpp": '#include "feature/Feature.h"\n#include "other/Other.h"\n',
    "src/other/Other.h": "#pragma once\n",
    "build/generated/Stub.h": "#pragma once\n",
}
TARGETS = {
    "names": ["src/names/Names.h"],
    "core": ["src/core/Core.cpp", "src/core/Core.h", "src/core/Helper.cpp"],
    "feature": ["src/feature/Feature.cpp", "src/feature/Feature.h"],
    "feature_test": ["src/feature/Feature_test.cpp"],
    "other": ["src/other/Other.cpp"],
    "stubs": ["build/generated/Stub.h"],
    "app": ["src/app/App.cpp"],
}
LINKS = {
    "names": [],
    "core": ["names"],
    "feature": ["core"],
    "feature_test": ["feature"],
    "other": ["core"],
    "stubs": ["core"],
    "app": ["feature", "other", "stubs"],
}


# How cmake --graphviz draws a link of each kind (public links are plain).
STYLES = {"public": "", "private": " [ style = dotted ]", "interface": " [ style = dashed ]"}


def dot(links, kinds=None):
    """links: {target: [dependency]}; kinds: {(target, dependency): kind}
    for the links that are not public."""
    names = sorted(set(links) | {t for targets in links.values() for t in targets})
    lines = ['digraph "tree" {']
    lines += [f'    "node{i}" [ label = "{name}", shape = octagon ];' for i, name in enumerate(names)]
    for source, targets in links.items():
        for target in targets:
            style = STYLES[(kinds or {}).get((source, target), "public")]
            lines.append(f'    "node{names.index(source)}" -> "node{names.index(target)}"{style}')
    return "\n".join(lines + ["}"]) + "\n"


class Tree:
    """The files, a codemodel reply as CMake writes it and the link graph."""

    def __init__(self, root, files, links, kinds=None, include_dirs=(), targets=None):
        self.root = root
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        self.build = os.path.join(root, "build")
        reply = os.path.join(self.build, ".cmake", "api", "v1", "reply")
        os.makedirs(reply, exist_ok=True)
        refs = []
        for name, sources in (targets or TARGETS).items():
            target = {"name": name, "sources": [{"path": s if s.startswith("src/") else os.path.join(root, s)} for s in sources]}
            target["type"] = "INTERFACE_LIBRARY"
            if not all(s.endswith(".h") for s in sources):
                target["type"] = "EXECUTABLE" if name in ("app", "feature_test") else "STATIC_LIBRARY"
                target["compileGroups"] = [{"includes": [{"path": os.path.join(root, "src")},
                                                         {"path": os.path.join(self.build, "generated")}]
                                            + [{"path": d, "isSystem": True} for d in include_dirs]}]
            json_file = f"target-{name}.json"
            with open(os.path.join(reply, json_file), "w", encoding="utf-8") as f:
                json.dump(target, f)
            refs.append({"name": name, "jsonFile": json_file})
        codemodel = {"paths": {"source": root, "build": self.build}, "configurations": [{"targets": refs}]}
        with open(os.path.join(reply, "codemodel-v2-1.json"), "w", encoding="utf-8") as f:
            json.dump(codemodel, f)
        with open(os.path.join(reply, "index-1.json"), "w", encoding="utf-8") as f:
            json.dump({"reply": {"codemodel-v2": {"jsonFile": "codemodel-v2-1.json"}}}, f)
        self.graph = os.path.join(root, "targets.dot")
        with open(self.graph, "w", encoding="utf-8") as f:
            f.write(dot(links, kinds))

    def run(self, check=check_includes.__file__):
        return subprocess.run([sys.executable, check, self.build, self.graph],
                              capture_output=True, text=True)


class CheckIncludesTest(unittest.TestCase):
    def tree(self, changes=None, links=LINKS, kinds=None):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        return Tree(directory.name, {**FILES, **(changes or {})}, links, kinds)

    def test_includes_within_the_link_closure_pass(self):
        # Own headers, a header-only target's, a target two links down, a
        # test's own library, a generated header and a header that only its
        # source's name places.
        result = self.tree({"src/app/App.cpp": '#include "feature/Feature.h"\n#include "Stub.h"\n'
                                               '#include "names/Names.h"\n#include "core/Helper.h"\n'}).run()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")

    def test_faults_name_file_line_and_direction(self):
        cases = [
            # (file, text, fault)
            ("src/core/Core.cpp", '#include <QString>\n#include "feature/Feature.h"\n',
             'src/core/Core.cpp:2: includes "feature/Feature.h" of feature, upward from core'),
            ("src/names/Names.h", '#pragma once\n#include "core/Core.h"\n',
             'src/names/Names.h:2: includes "core/Core.h" of core, upward from names'),
            ("src/other/Other.cpp", '#include "core/Core.h"\n  #  include "feature/Feature.h"\n',
             'src/other/Other.cpp:2: includes "feature/Feature.h" of feature, sideways from other'),
            ("src/other/Other.cpp", '#include <feature/Feature.h>\n',
             'src/other/Other.cpp:1: includes <feature/Feature.h> of feature, sideways from other'),
            ("src/feature/Feature_test.cpp", '#include "other/Other.h"\n',
             'src/feature/Feature_test.cpp:1: includes "other/Other.h" of other, sideways from feature_test'),
            ("src/feature/Feature.cpp", '#include "Stub.h"\n',
             'src/feature/Feature.cpp:1: includes "Stub.h" of stubs, sideways from feature'),
            ("src/core/Helper.h", '#pragma once\n#include "core/Loose.h"\n',
             'src/core/Helper.h:2: includes "core/Loose.h", which no target lists (core)'),
            ("src/app/App.cpp", '#include "core/Loose.h"\n',
             'src/app/App.cpp:1: includes "core/Loose.h", which no target lists (app)'),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path, fault=fault):
                result = self.tree({path: text}).run()
                self.assertEqual(result.returncode, 1)
                self.assertIn(fault, result.stderr)
                self.assertIn("1 includes reach outside", result.stderr)

    def test_a_private_link_hides_what_it_links_from_the_consumers(self):
        # What a target links privately is its own; what it links publicly
        # (or, header-only, at all) its consumers see, however deep; its own
        # headers stay in sight whatever kind of link reaches it.
        app_includes = {"src/app/App.cpp": '#include "feature/Feature.h"\n#include "names/Names.h"\n'
                                           '#include "core/Core.h"\n#include "Stub.h"\n'}
        cases = [
            # (kinds, changed files, fault or None)
            ({("core", "names"): "private"}, {},
             'src/feature/Feature.cpp:2: includes "names/Names.h" of names, behind core\'s private link, from feature'),
            ({("core", "names"): "private"}, {"src/app/App.cpp": '#include "names/Names.h"\n'},
             'src/app/App.cpp:1: includes "names/Names.h" of names, behind core\'s private link, from app'),
            ({("other", "core"): "private"}, {}, None),
            ({("feature", "core"): "private", ("other", "core"): "private", ("stubs", "core"): "private"},
             app_includes, 'src/app/App.cpp:3: includes "core/Core.h" of core, behind'),
            ({("app", "feature"): "private", ("app", "other"): "private", ("app", "stubs"): "private"},
             app_includes, None),
            ({("feature", "core"): "private", ("other", "core"): "private", ("stubs", "core"): "interface"},
             app_includes, None),
            ({("core", "names"): "private"}, {"src/core/Core.h": "#pragma once\n", "src/feature/Feature.cpp": '#include "Feature.h"\n'},
             None),
        ]
        for kinds, changes, fault in cases:
            with self.subTest(kinds=kinds, fault=fault):
                result = self.tree(changes, kinds=kinds).run()
                if fault is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertEqual(result.returncode, 1, result.stderr)
                    self.assertIn(fault, result.stderr)

    def test_includes_outside_the_tree_and_commented_out_are_ignored(self):
        result = self.tree({"src/core/Core.cpp": '#include "core/Core.h"\n#include "QtCore/QString"\n'
                                                 '// #include "feature/Feature.h"\n'}).run()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_header_only_target_sees_what_it_links(self):
        links = {**LINKS, "names": ["other"]}
        result = self.tree({"src/names/Names.h": '#pragma once\n#include "other/Other.h"\n'}, links).run()
        self.assertNotIn("Names.h", result.stderr)

    def test_missing_reply_is_an_error(self):
        tree = self.tree()
        os.rename(os.path.join(tree.build, ".cmake"), os.path.join(tree.root, "moved"))
        result = tree.run()
        self.assertEqual(result.returncode, 2)
        self.assertIn("codemodel", result.stderr)


if __name__ == "__main__":
    unittest.main()
