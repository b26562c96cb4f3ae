"""Tests of scripts/check-includes on small trees made for each case."""

import os
import runpy
import subprocess
import sys
import tempfile
import types
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes")


def load_script():
    # The script has no .py ending, so it is run from its path and its names kept.
    return types.SimpleNamespace(**runpy.run_path(SCRIPT, run_name="check_includes"))


check_includes = load_script()


def rules(*lines):
    return "# a folder\n\nProse first.\n\n```includes\n" + "\n".join(lines) + "\n```\n"


# The tree every case starts from: a lower layer, an upper layer allowed to include it, and the
# add-on's own include root.
BASE = {
    "workbench/db/README.md": rules("host/"),
    "workbench/db/Record.h": '#include "host/dbmain.h"\n',
    "workbench/db/Record.cpp": '#include "workbench/db/Record.h"\n#include <vector>\n',
    "workbench/editor/README.md": rules("host/", "workbench/db/", "Qt"),
    "workbench/editor/Host.h": '#pragma once\n#include <QString>\n#include "workbench/db/Record.h"\n',
    "workbench/gui/README.md": rules("workbench/editor/", "Qt"),
    "workbench/gui/Window.h": '#include "workbench/editor/Host.h"\n#include <QWidget>\n',
    "host/README.md": rules("headers only", "Qt  only in adui.h"),
    "host/dbmain.h": "#pragma once\n",
    "host/adui.h": "#include <QDialog>\n",
    "addon/tools/README.md": rules("Qt"),
    "addon/tools/roman.h": "#pragma once\n",
    "addon/dialog/README.md": rules("host/", "addon/tools/"),
    "addon/dialog/panel.cpp": '#include "tools/roman.h"\n#include "host/dbmain.h"\n',
    "tests/editor/host_test.cpp": '#include "workbench/gui/Window.h"\n',
}


class CheckIncludesTest(unittest.TestCase):
    def check(self, changes, known=frozenset()):
        with tempfile.TemporaryDirectory() as top:
            files = dict(BASE)
            files.update(changes)
            for path, text in files.items():
                if text is None:
                    continue
                full = os.path.join(top, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            return check_includes.check(top, known)

    def test_the_base_tree_keeps_the_rules(self):
        self.assertEqual(self.check({}), [])

    def test_each_broken_rule_is_named_by_file_and_line(self):
        cases = [
            # a layer including one above it
            ({"workbench/db/Record.cpp": '#include "workbench/db/Record.h"\n\n#include "workbench/editor/Host.h"\n'},
             'workbench/db/Record.cpp:3: "workbench/editor/Host.h" is not allowed here by workbench/db/README.md'),
            # allowed layers are not passed on: gui may include editor, not what editor includes
            ({"workbench/gui/Window.cpp": '#include "workbench/db/Record.h"\n'},
             'workbench/gui/Window.cpp:1: "workbench/db/Record.h" is not allowed here by workbench/gui/README.md'),
            # the add-on's include root is resolved before the rule is applied
            ({"addon/tools/case.cpp": '#include <string>\n#include "dialog/panel.h"\n', "addon/dialog/panel.h": ""},
             'addon/tools/case.cpp:2: "dialog/panel.h" is not allowed here by addon/tools/README.md'),
            # Qt only where the folder says so
            ({"workbench/db/Text.cpp": "#include <QtCore/QString>\n"},
             "workbench/db/Text.cpp:1: <QtCore/QString> is Qt, which workbench/db/README.md does not allow here"),
            ({"host/dbents.h": "#include <QWidget>\n"},
             "host/dbents.h:1: <QWidget> is Qt, which host/README.md does not allow here"),
            ({"host/dbmain.cpp": ""}, "host/dbmain.cpp: host/README.md says its folder holds headers only"),
            ({"workbench/editor/Shapes.cpp": '#include "workbench/geom/Curve.h"\n'},
             'workbench/editor/Shapes.cpp:1: "workbench/geom/Curve.h" is not in the tree'),
            ({"workbench/geom/Curve.h": "#pragma once\n"},
             "workbench/geom/: no README.md of its own or above says what it may include"),
            ({"workbench/db/README.md": rules("host/ except Qt")},
             "workbench/db/README.md:6: expected 'PATH [only in FILE...]', not 'host/ except Qt'"),
        ]
        for changes, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(self.check(changes), [expected])

    def test_a_rule_may_name_one_header_and_the_files_it_holds_for(self):
        readme = {"workbench/gui/README.md": rules("workbench/editor/Host.h", "workbench/db/  only in Load*.cpp", "Qt")}
        cases = [
            ("workbench/gui/Window.cpp", '#include "workbench/editor/Host.h"\n', True),
            ("workbench/gui/Window.cpp", '#include "workbench/editor/Other.h"\n', False),
            ("workbench/gui/LoadFile.cpp", '#include "workbench/db/Record.h"\n', True),
            ("workbench/gui/Window.cpp", '#include "workbench/db/Record.h"\n', False),
        ]
        for source, text, passes in cases:
            with self.subTest(source=source, text=text):
                changes = dict(readme, **{source: text, "workbench/editor/Other.h": "", "workbench/gui/Window.h": None})
                self.assertEqual(self.check(changes) == [], passes)

    def test_a_subfolder_is_its_parents_unless_it_has_rules_of_its_own(self):
        child = '#include "workbench/editor/commands/Line.h"\n'
        shared = {"workbench/editor/commands/Line.h": '#include "workbench/editor/Host.h"\n',
                  "workbench/editor/Prompt.cpp": child}
        self.assertEqual(self.check(shared), [])
        own = dict(shared, **{"workbench/editor/commands/README.md": rules("workbench/editor/")})
        self.assertEqual(self.check(own), [
            'workbench/editor/Prompt.cpp:1: "workbench/editor/commands/Line.h" is not allowed here by '
            "workbench/editor/README.md"])

    def test_known_violations_pass_while_they_last_and_are_reported_once_gone(self):
        upward = {"workbench/editor/Shapes.cpp": '#include "workbench/gui/Window.h"\n'}
        known = {("workbench/editor/Shapes.cpp", "workbench/gui/Window.h")}
        self.assertEqual(self.check(upward, known), [])
        self.assertEqual(self.check({}, known), [
            "workbench/editor/Shapes.cpp no longer includes workbench/gui/Window.h: take it out of the known "
            "violations in scripts/check-includes"])

    def test_build_trees_are_not_read(self):
        generated = '#include "workbench/gui/Window.h"\n'
        self.assertEqual(self.check({"build/workbench/db/moc_Record.cpp": generated,
                                     "out/CMakeCache.txt": "", "out/workbench/db/moc.cpp": generated}), [])

    def test_exit_status_and_messages_of_the_command(self):
        with tempfile.TemporaryDirectory() as top:
            os.makedirs(os.path.join(top, "platform"))
            with open(os.path.join(top, "platform", "README.md"), "w") as f:
                f.write(rules("nothing"))
            header = os.path.join(top, "platform", "winreg.h")
            with open(header, "w") as f:
                f.write('#include "platform/windef.h"\n')
            with open(os.path.join(top, "platform", "windef.h"), "w") as f:
                f.write("#pragma once\n")
            run = lambda: subprocess.run([sys.executable, SCRIPT, top], capture_output=True, text=True)
            clean = run()
            self.assertEqual((clean.returncode, clean.stdout), (0, ""))
            with open(header, "a") as f:
                f.write('#include "host/dbmain.h"\n')
            os.makedirs(os.path.join(top, "host"))
            with open(os.path.join(top, "host", "dbmain.h"), "w") as f:
                f.write("")
            with open(os.path.join(top, "host", "README.md"), "w") as f:
                f.write(rules("nothing"))
            broken = run()
            self.assertEqual(broken.returncode, 1)
            self.assertEqual(broken.stdout,
                             'platform/winreg.h:2: "host/dbmain.h" is not allowed here by platform/README.md\n')
            self.assertIn("1 include(s) break", broken.stderr)


if __name__ == "__main__":
    unittest.main()
