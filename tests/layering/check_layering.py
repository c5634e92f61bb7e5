#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The layers of the source tree (layering.py) hold: in the real tree, and the check finds each
kind of breach in a small tree made for it.

    check_layering.py SOURCE_DIR"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layering  # noqa: E402

SOURCE_DIR = None


class RealTree(unittest.TestCase):
    def test_every_include_keeps_to_its_layer(self):
        self.assertEqual(layering.problems(SOURCE_DIR), [])

    def test_the_layers_are_there(self):
        files = list(layering.source_files(SOURCE_DIR))
        for layer in ("calc", "ui/common", "cli", "firmware/include"):
            self.assertTrue(any(layering.layer_of(f) == layer for f in files), layer)


class MadeTree(unittest.TestCase):
    """Each file of FILES includes one thing; BREACHES are those that must be reported."""
    FILES = {
        "calc/core.h": '#include <cstdint>\n#include "calc/core_detail.h"\n',
        "calc/core_detail.h": "#include <string>\n",
        "calc/bad_ui.cpp": '#include "ui/common/rules.h"\n',
        "calc/bad_toolkit.cpp": "#include <QString>\n",
        "calc/bad_platform.cpp": "#include <windows.h>\n",
        "ui/common/rules.h": '#include "calc/core.h"\n',
        "ui/common/bad_test.cpp": '#include "tests/support/model.h"\n',
        "ui/qt/form.cpp": '#include <QWidget>\n#include "ui/common/rules.h"\n',
        "ui/qt/bad_other_front_end.cpp": '  #  include "ui/win32/window.h"\n',
        "ui/win32/window.h": "#include <windows.h>\n",
        "ui/win32/bad_qt.cpp": "#include <QPainter>\n",
        "ui/common/bad_qt_platform.cpp": "#include <qpa/qplatformscreen.h>\n",
        "ui/web/page.cpp": '#include <emscripten/val.h>\n#include "ui/common/rules.h"\n',
        "ui/web/bad_other_front_end.cpp": '#include "ui/qt/form.cpp"\n',
        "app/qt/main.cpp": '#include <qx917/build_info.h>\n#include "ui/qt/form.cpp"\n',
        "app/web/bad_app.cpp": '#include "app/qt/main.cpp"\n',
        "cli/main.cpp": '#include <unistd.h>\n#include "calc/core.h"\n',
        "cli/bad_missing.cpp": '#include "cli/gone.h"\n',
        "firmware/include/qx917/bad_libc.h": "#include <stdint.h>\n#include <string.h>\n",
        "tests/support/model.h": '#include "ui/win32/window.h"\n',
        "newfolder/bad_unknown.cpp": "int x;\n",
    }
    BREACHES = [
        'app/web/bad_app.cpp:1: app/web includes "app/qt/main.cpp", of the layer app/qt',
        "calc/bad_platform.cpp:1: calc includes <windows.h>, a platform header",
        "calc/bad_toolkit.cpp:1: calc includes <QString>, a qt header",
        'calc/bad_ui.cpp:1: calc includes "ui/common/rules.h", of the layer ui/common',
        'cli/bad_missing.cpp:1: cli includes "cli/gone.h", which is no file of the source tree',
        "firmware/include/qx917/bad_libc.h:2: firmware/include includes <string.h>, a standard "
        "header",
        "newfolder/bad_unknown.cpp: in no layer (LAYERS in tests/layering/layering.py)",
        "ui/common/bad_qt_platform.cpp:1: ui/common includes <qpa/qplatformscreen.h>, a qt header",
        'ui/common/bad_test.cpp:1: ui/common includes "tests/support/model.h", which is outside '
        "the product",
        'ui/qt/bad_other_front_end.cpp:1: ui/qt includes "ui/win32/window.h", of the layer '
        "ui/win32",
        'ui/web/bad_other_front_end.cpp:1: ui/web includes "ui/qt/form.cpp", of the layer ui/qt',
        "ui/win32/bad_qt.cpp:1: ui/win32 includes <QPainter>, a qt header",
    ]

    def test_each_breach_is_reported_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as root:
            for path, text in self.FILES.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            # A build folder inside the tree holds no sources of ours.
            os.makedirs(os.path.join(root, "build", "default"))
            with open(os.path.join(root, "build", "default", "moc.cpp"), "w") as f:
                f.write('#include "ui/win32/window.h"\n')
            self.assertEqual(layering.problems(root), self.BREACHES)


def main():
    global SOURCE_DIR
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SOURCE_DIR = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
