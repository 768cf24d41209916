#!/usr/bin/env python3
"""tools/measure_readme.py gives each start-up as a ratio to the anchor of the
same run, and refuses a run in which a start-up has no anchor."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "measure_readme.py")
PAGE = {"firstPicture": [90, 100, 300], "streamCompileFirstPicture": [70, 80, 90], "canvasFirstPicture": [40, 50, 60]}


def run_on(files):
    with tempfile.TemporaryDirectory() as folder:
        for name, figures in files.items():
            with open(os.path.join(folder, name), "w") as out:
                json.dump(figures, out)
        return subprocess.run([sys.executable, TOOL, folder], capture_output=True, text=True)


class MeasureReadme(unittest.TestCase):
    def test_ratios_are_of_medians_of_the_same_run(self):
        result = run_on({"web.json": PAGE, "window.json": {"startup": [30, 33, 90], "anchor": [20, 30, 40]}})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("| the first picture beside the stream-compiling page's (medians) | 1.25x | - | - |", result.stdout)
        self.assertIn("| the first picture beside the canvas page's (medians) | 2.00x | - | - |", result.stdout)
        self.assertIn("| start-up beside the anchor's (medians) | - | 1.10x |", result.stdout)

    def test_a_start_up_without_its_anchor_is_refused(self):
        cases = [
            ("web-webkit.json", {"firstPicture": [100], "canvasFirstPicture": [50]}, "streamCompileFirstPicture"),
            ("web.json", {"firstPicture": [100], "streamCompileFirstPicture": [50]}, "canvasFirstPicture"),
            ("window.json", {"startup": [30]}, "anchor"),
            ("terminal-kitty.json", {"startup": [30], "anchor": []}, "anchor"),
        ]
        for name, figures, anchor in cases:
            with self.subTest(name=name):
                result = run_on({name: figures})
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"has no {anchor} of the same run", result.stderr)
                self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    unittest.main()
