#!/usr/bin/python3
"""Runs one session of the add-on through zendry, with the bundled add-on loaded, and checks it.

The script NAME.zs sits beside NAME.out, the exact standard output expected. Header comments:
    # drawing: FIXTURE      the session opens a drawing built by drawings.py
    # expect-exit: N        the exit status (0 when not given)
    # data-without: FILE    zendry runs from an install whose data folder lacks FILE
    # opens: FILE           a recording CHM viewer is first on PATH; the session must start it
                            once, with the path of FILE in zendry's data folder
    # viewer: none          no document viewer on PATH at all
When NAME_check.py is there too, it is run with the drawing the session saved (zendry -o) and
judges it with ezdxf; its exit status and message decide. Each run has a registry of its own.
"""
import argparse
import difflib
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

import drawings


def headers(script):
    found = {"exit": 0, "drawing": None, "data-without": None, "opens": None, "viewer": None}
    with open(script, encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("#"):
                continue
            key, _, value = line[1:].strip().partition(":")
            if key == "expect-exit":
                found["exit"] = int(value)
            elif key in ("drawing", "data-without", "opens", "viewer"):
                found[key] = value.strip()
    return found


def data_folder(zendry):
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(zendry)), "..", "data"))


def install_without(zendry, left_out, scratch):
    """A copy of zendry beside a data folder that holds every file of the real one but `left_out`."""
    root = os.path.join(scratch, "install")
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "data"))
    copy = shutil.copy2(zendry, os.path.join(root, "bin"))
    real = data_folder(zendry)
    for entry in os.listdir(real):
        if entry.lower() != left_out.lower():
            os.symlink(os.path.join(real, entry), os.path.join(root, "data", entry))
    return copy


def recording_viewer(scratch, env):
    """An xchm that only writes down what it was asked to open; the file it writes to."""
    folder = os.path.join(scratch, "viewer")
    os.makedirs(folder)
    viewer = os.path.join(folder, "xchm")
    with open(viewer, "w", encoding="utf-8") as script:
        script.write('#!/bin/sh\nprintf \'%s\\n\' "$@" >> "$ZENDRY_TEST_OPENED"\n')
    os.chmod(viewer, os.stat(viewer).st_mode | stat.S_IXUSR)
    record = os.path.join(scratch, "opened.txt")
    env["PATH"] = folder + os.pathsep + env.get("PATH", "")
    env["ZENDRY_TEST_OPENED"] = record
    return record


def opened(record):
    """The lines the viewer wrote; it runs detached, so give it a moment to finish."""
    for _ in range(50):
        if os.path.exists(record):
            break
        time.sleep(0.1)
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as lines:
        return lines.read().splitlines()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zendry", required=True)
    parser.add_argument("script")
    options = parser.parse_args()

    folder, name = os.path.split(os.path.abspath(options.script))
    stem = name[:-3]
    expected = headers(options.script)
    with open(os.path.join(folder, stem + ".out"), encoding="utf-8") as out:
        expected_out = out.read()

    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        zendry = options.zendry
        if expected["data-without"]:
            zendry = install_without(zendry, expected["data-without"], scratch)
        command = [zendry, "--script", name]
        if expected["drawing"]:
            start = os.path.join(scratch, expected["drawing"] + ".dxf")
            drawings.build(expected["drawing"], start)
            command.append(start)
        saved = os.path.join(scratch, "saved.dxf")
        command += ["-o", saved]
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZENDRY_REGISTRY=os.path.join(scratch, "registry.txt"))
        env.pop("ZENDRY_SUPPORT", None)
        record = recording_viewer(scratch, env) if expected["opens"] else None
        if expected["viewer"] == "none":
            env["PATH"] = scratch
        run = subprocess.run(command, cwd=folder, env=env, capture_output=True, text=True, timeout=120)
        if record:
            wanted = [os.path.join(data_folder(zendry), expected["opens"])]
            asked = opened(record)
            if asked != wanted:
                failures.append(f"the viewer was asked to open {asked}, expected {wanted}")

        if run.returncode != expected["exit"]:
            failures.append(f"exit status {run.returncode}, expected {expected['exit']}")
        if run.stdout != expected_out:
            diff = difflib.unified_diff(expected_out.splitlines(True), run.stdout.splitlines(True),
                                        "expected", "printed")
            failures.append("standard output differs:\n" + "".join(diff))
        check = os.path.join(folder, stem + "_check.py")
        if not failures and os.path.exists(check):
            judged = subprocess.run(["/usr/bin/python3", check, saved], capture_output=True, text=True, timeout=120)
            if judged.returncode != 0:
                failures.append(f"{stem}_check.py: {judged.stdout}{judged.stderr}")
    if failures:
        print(f"{name}:", *failures, "standard error was:", run.stderr, sep="\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
