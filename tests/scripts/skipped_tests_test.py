#!/usr/bin/python3
"""scripts/skipped-tests on a CTest log holding passed tests (one whose name says "Skips"), a
GoogleTest skip and a script's skip: the two skips are listed with their reasons, the passed tests
are not."""
import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "skipped-tests")

LOG = """Start testing: Dec 22 07:18 UTC
----------------------------------------------------------
1/3 Testing: Fonts.Found
1/3 Test: Fonts.Found
Command: "fonts_test"
Output:
----------------------------------------------------------
[ RUN      ] Fonts.Found
[       OK ] Fonts.Found (1 ms)
<end of output>
Test time =   0.07 sec
----------------------------------------------------------
Test Passed.
"Fonts.Found" end time: Dec 22 07:18 UTC
----------------------------------------------------------

4/4 Testing: Style.AFixedHeightSkipsTheHeightPrompt
4/4 Test: Style.AFixedHeightSkipsTheHeightPrompt
Command: "gui_tests" "--gtest_filter=Style.AFixedHeightSkipsTheHeightPrompt"
Output:
----------------------------------------------------------
[ RUN      ] Style.AFixedHeightSkipsTheHeightPrompt
[       OK ] Style.AFixedHeightSkipsTheHeightPrompt (0 ms)
<end of output>
Test time =   0.03 sec
----------------------------------------------------------
Test Passed.
"Style.AFixedHeightSkipsTheHeightPrompt" end time: Dec 22 07:18 UTC
----------------------------------------------------------

2/3 Testing: Corpus/Edit.Text/qcad_DIMENSION
2/3 Test: Corpus/Edit.Text/qcad_DIMENSION
Output:
----------------------------------------------------------
[ RUN      ] Corpus/Edit.Text/qcad_DIMENSION
../corpus_edit_test.cpp:158: Skipped
no DIMENSION in qcad
[  SKIPPED ] Corpus/Edit.Text/qcad_DIMENSION (42 ms)
<end of output>
Test time =   0.07 sec
----------------------------------------------------------
Test Pass Reason:
Skip regular expression found in output. Regex=[\\[  SKIPPED \\]]
----------------------------------------------------------

3/3 Testing: gui_window
3/3 Test: gui_window
Output:
----------------------------------------------------------
SKIP: Xvfb is not installed (package xvfb)
<end of output>
Test time =   0.01 sec
----------------------------------------------------------
Test Skipped.
----------------------------------------------------------
"""


def main():
    with tempfile.TemporaryDirectory() as build:
        os.makedirs(os.path.join(build, "Testing", "Temporary"))
        with open(os.path.join(build, "Testing", "Temporary", "LastTest.log"), "w", encoding="utf-8") as log:
            log.write(LOG)
        run = subprocess.run([sys.executable, SCRIPT, build], capture_output=True, text=True)
    expected = ("Skipped, and why (2):\n"
                "  Corpus/Edit.Text/qcad_DIMENSION: no DIMENSION in qcad\n"
                "  gui_window: Xvfb is not installed (package xvfb)\n")
    if run.returncode != 0 or run.stdout != expected:
        print(f"exit {run.returncode}; printed:\n{run.stdout}{run.stderr}expected:\n{expected}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
