import os
import subprocess
import sys
import tempfile
import unittest

import check_cycles

# The shape cmake --graphviz writes, with an imported target and the legend.
DOT = """digraph "demo" {
node [
  fontsize = "12"
];
subgraph clusterLegend {
  label = "Legend";
  legendNode0 [ label = "Executable", shape = egg ];
  legendNode0 -> legendNode1 [ style = dashed ];
}
    "node0" [ label = "core", shape = octagon ];
    "node1" [ label = "remote", shape = octagon ];
    "node2" [ label = "stubs", shape = octagon ];
    "node3" [ label = "Qt6::Core", shape = octagon ];
    "node4" [ label = "app", shape = egg ];
    "node1" -> "node0" [ style = dashed ] // remote -> core
    "node2" -> "node1"  // stubs -> remote
    "node0" -> "node3"  // core -> Qt6::Core
    "node3" -> "node0"  // Qt6::Core -> core
    "node4" -> "node2"  // app -> stubs
    "node4" -> "node0"  // app -> core
%s}
"""


class CheckCyclesTest(unittest.TestCase):
    def run_on(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".dot", delete=False) as f:
            f.write(text)
        try:
            return subprocess.run([sys.executable, check_cycles.__file__, f.name], capture_output=True, text=True)
        finally:
            os.unlink(f.name)

    def test_own_targets_only(self):
        graph = check_cycles.parse(DOT % "")
        self.assertEqual(graph, {"core": [], "remote": ["core"], "stubs": ["remote"], "app": ["stubs", "core"]})

    def test_tree_passes(self):
        # The cycle through the imported target does not count.
        result = self.run_on(DOT % "")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")

    def test_cycle_fails_naming_it(self):
        result = self.run_on(DOT % '    "node0" -> "node2"  // core -> stubs\n')
        self.assertEqual(result.returncode, 1)
        self.assertIn("core -> stubs -> remote -> core", result.stderr)

    def test_self_loop_and_unrelated_targets(self):
        graph = {"a": ["b"], "b": [], "c": ["c"]}
        self.assertEqual(check_cycles.find_cycle(graph), ["c", "c"])
        self.assertIsNone(check_cycles.find_cycle({"a": ["b", "c"], "b": ["c"], "c": []}))

    def test_empty_graph_is_an_error(self):
        self.assertEqual(self.run_on("digraph g {\n}\n").returncode, 2)


if __name__ == "__main__":
    unittest.main()
