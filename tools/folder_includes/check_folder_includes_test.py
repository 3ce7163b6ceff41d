#!/usr/bin/env python3
"""The check of the folders' includes, run over small trees made for each case: an include that
breaks the order is told by its file, line and include, and so is each step of a circle."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_folder_includes as check  # noqa: E402

# A tree whose folders include only downward, the shape of the real one.
SOUND = {
    "platform/text/unicode.h": "#pragma once\n",
    "platform/fs/paths.h": '#pragma once\n#include "platform/text/unicode.h"\n',
    "platform/gis/engine/files.h": '#pragma once\n#include "platform/fs/paths.h"\n',
    "platform/gis/host/main.cpp": '#include "engine/files.h"\n#include <string>\n',
    "_common/xml.h": '#pragma once\n#include "platform/fs/paths.h"\n',
    "reference/devices.h": "#pragma once\n",
    "reference/devices.cpp": '#include "_common/xml.h"\n',
    "loader/upload.cpp": '#include "_common/xml.h"\n',
    "reports/report.h": '#pragma once\n#include "_common/xml.h"\n',
    "reports/report.cpp": '#include "reports/report.h"\n#include "title.h"\n',
    "reports/title.h": "#pragma once\n",
    "parcels/zu_info.h": '#pragma once\n#include "reference/devices.h"\n',
    "exchange/writer.h": "#pragma once\n",
    "exchange/writer.cpp": '#include "reports/report.h"\n#include "exchange/map_plan_v01.h"\n',
    "boundary_plan/plan.h": "#pragma once\n",
    "boundary_plan/plan.cpp": '#include "reports/report.h"\n#include "parcels/zu_info.h"\n',
    "land_management/map_plan.cpp": '#include "exchange/writer.h"\n// #include "boundary_plan/plan.h"\n',
}


class FolderIncludesTest(unittest.TestCase):
    def run_check(self, files):
        """The check's exit code and printed lines over SOUND changed by `files`."""
        with tempfile.TemporaryDirectory() as src:
            for name, text in {**SOUND, **files}.items():
                path = os.path.join(src, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                code = check.main([src])
        return code, printed.getvalue().splitlines()

    def test_a_tree_that_includes_only_downward_passes(self):
        self.assertEqual(self.run_check({}), (0, []))

    def test_each_include_against_the_order_is_named_by_file_line_and_include(self):
        cases = [
            ("the report engine reaching into a document folder",
             {"reports/title.cpp": '#include "platform/fs/paths.h"\n#include "boundary_plan/plan.h"\n'},
             ['src/reports/title.cpp:2: #include "boundary_plan/plan.h": reports includes boundary_plan, '
              "which builds on it"]),
            ("the same by a path from the file's own folder",
             {"reports/title.cpp": '#include "../exchange/writer.h"\n'},
             ['src/reports/title.cpp:1: #include "../exchange/writer.h": reports includes exchange, '
              "which builds on it"]),
            ("a header the build makes",
             {"parcels/list.cpp": '#include "exchange/map_plan_v02.h"\n'},
             ['src/parcels/list.cpp:1: #include "exchange/map_plan_v02.h": parcels includes exchange, '
              "which builds on it"]),
            ("the common services reaching into the platform's user, in angle brackets",
             {"_common/gis/map_info.h": "#pragma once\n#include <reports/report.h>\n"},
             ['src/_common/gis/map_info.h:2: #include "reports/report.h": _common includes reports, '
              "which builds on it"]),
            ("one document folder including the other",
             {"land_management/plan_copy.cpp": '#include "boundary_plan/plan.h"\n'},
             ['src/land_management/plan_copy.cpp:1: #include "boundary_plan/plan.h": land_management includes '
              "boundary_plan, a folder beside it"]),
            ("a folder the order does not know",
             {"drafts/sketch.cpp": '#include "reports/report.h"\n'},
             ["src/drafts: a folder with no place in the order of folders (drafts/sketch.cpp:1)"]),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                code, printed = self.run_check(files)
                self.assertEqual(code, 1)
                for line in expected:
                    self.assertIn(line, printed)
                self.assertIn("platform < _common < import, loader, reference < reports", printed[-1])

    def test_a_circle_is_told_by_the_include_of_each_step(self):
        code, printed = self.run_check({"reports/title.h": '#pragma once\n#include "boundary_plan/plan.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn(
            'circle boundary_plan -> reports -> boundary_plan: src/boundary_plan/plan.cpp:1: '
            '#include "reports/report.h"; src/reports/title.h:2: #include "boundary_plan/plan.h"', printed)

    def test_the_platform_layers_may_include_one_another_but_not_in_a_circle(self):
        code, printed = self.run_check({"platform/text/unicode.h": '#pragma once\n#include "platform/gis/engine/files.h"\n'})
        self.assertEqual(code, 1)
        self.assertEqual(printed[:-1], [
            "circle platform/fs -> platform/text -> platform/gis -> platform/fs: "
            'src/platform/fs/paths.h:2: #include "platform/text/unicode.h"; '
            'src/platform/text/unicode.h:2: #include "platform/gis/engine/files.h"; '
            'src/platform/gis/engine/files.h:2: #include "platform/fs/paths.h"'])


if __name__ == "__main__":
    unittest.main()
