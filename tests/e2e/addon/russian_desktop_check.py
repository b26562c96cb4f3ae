"""The same drawing as the session in whole millimetres leaves: judged by its check."""
import os
import runpy

runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "whole_millimetres_check.py"),
               run_name="__main__")
