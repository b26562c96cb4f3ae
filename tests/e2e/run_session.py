#!/usr/bin/python3
"""Runs one session script through zendry and compares what it printed with what it should.

The script NAME.zs sits beside NAME.out, the exact standard output expected. Header comments of
the script say the rest:
    # expect-exit: N        the exit status (0 when not given)
    # expect-stderr: TEXT   a line standard error must hold (any number of these)
    # expect-stderr-lacks: TEXT   text standard error must not hold anywhere (any number of these)
    # args: ...             zendry's options before --script (default: --no-addon)
    # scratch: FILE ...     the session runs in a temporary folder holding a copy of the script and
                            of these files (paths relative to the script), so what it saves stays there
Each run gets a registry file of its own, and the test module's folder on the support path.
"""
import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile


def headers(script):
    found = {"exit": 0, "stderr": [], "stderr_lacks": [], "args": ["--no-addon"], "scratch": None}
    with open(script, encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("#"):
                continue
            key, _, value = line[1:].strip().partition(":")
            value = value.strip()
            if key == "expect-exit":
                found["exit"] = int(value)
            elif key == "expect-stderr":
                found["stderr"].append(value)
            elif key == "expect-stderr-lacks":
                found["stderr_lacks"].append(value)
            elif key == "args":
                found["args"] = value.split()
            elif key == "scratch":
                found["scratch"] = value.split()
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zendry", required=True)
    parser.add_argument("--modules", required=True)
    parser.add_argument("script")
    options = parser.parse_args()

    folder, name = os.path.split(os.path.abspath(options.script))
    expected = headers(options.script)
    with open(os.path.join(folder, name[:-3] + ".out"), encoding="utf-8") as out:
        expected_out = out.read()

    with tempfile.TemporaryDirectory() as scratch:
        if expected["scratch"] is not None:
            for file in [name, *expected["scratch"]]:
                shutil.copy(os.path.join(folder, file), scratch)
            folder = scratch
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZENDRY_SUPPORT=options.modules,
                   ZENDRY_REGISTRY=os.path.join(scratch, "registry.txt"))
        run = subprocess.run([options.zendry, *expected["args"], "--script", name], cwd=folder, env=env,
                             capture_output=True, text=True, timeout=120)

    failures = []
    if run.returncode != expected["exit"]:
        failures.append(f"exit status {run.returncode}, expected {expected['exit']}")
    if run.stdout != expected_out:
        diff = difflib.unified_diff(expected_out.splitlines(True), run.stdout.splitlines(True),
                                    "expected", "printed")
        failures.append("standard output differs:\n" + "".join(diff))
    for line in expected["stderr"]:
        if line not in run.stderr.splitlines():
            failures.append(f"standard error lacks the line: {line}")
    for text in expected["stderr_lacks"]:
        if text in run.stderr:
            failures.append(f"standard error holds: {text}")
    if failures:
        print(f"{name}:", *failures, "standard error was:", run.stderr, sep="\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
