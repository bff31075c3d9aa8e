"""vx-amf reads inputs too large for one argument from standard input or a file."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

VX_AMF = os.environ["VX_AMF"]
LONGEST = 65535  # the longest AMF0 short string

# 0x02, a 16-bit length, then the characters.
SHORT_STRING = bytes([0x02, 0xFF, 0xFF]) + b"a" * LONGEST


def run(*args, stdin=b""):
    return subprocess.run([VX_AMF, *args], input=stdin, capture_output=True, timeout=60)


class InputTest(unittest.TestCase):
    def assert_longest_string(self, result):
        self.assertEqual(result.returncode, 0, result.stderr)
        value = json.loads(result.stdout)
        self.assertEqual(value["t"], "string")
        self.assertEqual(len(value["v"]), LONGEST)

    def test_hex_from_standard_input_with_line_breaks(self):
        hex_text = SHORT_STRING.hex()
        wrapped = "\n".join(hex_text[i:i + 64] for i in range(0, len(hex_text), 64)).encode()
        self.assert_longest_string(run("decode", "--amf0", "-", stdin=wrapped))

    def test_raw_bytes_from_a_file(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "body.amf")
            with open(path, "wb") as f:
                f.write(SHORT_STRING)
            self.assert_longest_string(run("decode", "--amf0", "--binary", "@" + path))

    def test_raw_bytes_from_standard_input(self):
        self.assert_longest_string(run("decode", "--amf0", "--binary", "-", stdin=SHORT_STRING))

    def test_json_from_standard_input(self):
        result = run("encode", "--amf0", "-", stdin=json.dumps({"t": "string", "v": "a" * LONGEST}).encode())
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.strip().decode(), SHORT_STRING.hex())

    def test_errors_are_one_line_and_status_one(self):
        cases = [
            ("decode", "--amf0", "@/nonexistent/body.amf"),
            ("encode", "--amf0", "--binary", "-"),
            ("decode", "--amf0", "-"),  # empty standard input
        ]
        for args in cases:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(len(result.stderr.decode().strip().splitlines()), 1, result.stderr)


if __name__ == "__main__":
    unittest.main()
