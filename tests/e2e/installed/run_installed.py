#!/usr/bin/python3
"""Installs the build into a temporary prefix and runs one session through the installed zendry.

The session is judged by run_session.py beside this folder, exactly as the build tree's sessions
are; only the executable is the installed one, so it finds its data in PREFIX/share/zendry.
"""
import argparse
import os
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("script")
    options = parser.parse_args()

    runner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "run_session.py")
    with tempfile.TemporaryDirectory() as prefix:
        install = subprocess.run([options.cmake, "--install", options.build, "--prefix", prefix],
                                 capture_output=True, text=True)
        if install.returncode != 0:
            print("cmake --install failed:", install.stdout, install.stderr, sep="\n")
            return 1
        zendry = os.path.join(prefix, "bin", "zendry")
        if os.path.isdir(os.path.join(prefix, "data")):
            print("the install holds a data/ folder; the session would not show share/zendry is found")
            return 1
        modules = os.path.join(prefix, "no-modules")
        os.makedirs(modules)
        return subprocess.run([sys.executable, runner, "--zendry", zendry, "--modules", modules,
                               options.script]).returncode


if __name__ == "__main__":
    sys.exit(main())
