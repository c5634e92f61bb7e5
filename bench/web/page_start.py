#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The web page's size and start-up, a benchmark (not a test): qx917calc.html's bytes, plain and
gzipped, and the time from navigation to the first frame that shows the drawn form in headless
Chromium, against plain_form.html (the fifteen components as plain HTML, no script), and the
time to each page's first contentful paint, which a form drawn before the module runs would bring
forward. Both pages are loaded from file:// alternately in one browser, each into a fresh tab;
medians are printed.

Usage: page_start.py [--runs N] PAGE"""

import argparse
import gzip
import os
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

HERE = os.path.dirname(os.path.abspath(__file__))
# The time of an entry (the mark each page sets once the form is drawn, or the browser's first
# contentful paint, which it may report a little later), from the start of navigation.
DRAWN = """
const done = arguments[arguments.length - 1];
const wait = () => {
  const mark = performance.getEntriesByName(arguments[0])[0];
  if (mark) done(mark.startTime); else setTimeout(wait, 5);
};
wait();
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("page")
    args = parser.parse_args()
    data = open(args.page, "rb").read()
    print(f"qx917calc.html: {len(data)} bytes, {len(gzip.compress(data, 9))} gzipped (-9)")

    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(30)
    pages = {"qx917calc.html": ("file://" + os.path.abspath(args.page), "qx917-form-drawn"),
             "plain_form.html": ("file://" + os.path.join(HERE, "plain_form.html"), "form-drawn")}
    times = {name: [] for name in pages}
    first_paints = {name: [] for name in pages}
    ready = []
    try:
        for run in range(args.runs + 1):
            for name, (url, mark) in pages.items():
                driver.switch_to.new_window("tab")
                driver.get(url)
                ms = driver.execute_async_script(DRAWN, mark)
                if run > 0:  # the first round warms the disk cache and the browser
                    times[name].append(ms)
                    first_paints[name].append(
                        driver.execute_async_script(DRAWN, "first-contentful-paint"))
                    if name == "qx917calc.html":
                        ready.append(driver.execute_script(
                            "return [performance.getEntriesByName('qx917-module-ready')[0]"
                            ".startTime, performance.getEntriesByType('navigation')[0]"
                            ".domInteractive]"))
                driver.close()
                driver.switch_to.window(driver.window_handles[0])
    finally:
        driver.quit()
    page, plain = (statistics.median(times[n]) for n in pages)
    print(f"navigation to the drawn form, median of {args.runs}: qx917calc.html {page:.1f} ms, "
          f"plain_form.html {plain:.1f} ms, ratio {page / plain:.2f}")
    page_paint, plain_paint = (statistics.median(first_paints[n]) for n in pages)
    print(f"navigation to the first contentful paint, median of {args.runs}: qx917calc.html "
          f"{page_paint:.1f} ms, plain_form.html {plain_paint:.1f} ms, "
          f"ratio {page_paint / plain_paint:.2f}")
    print(f"qx917calc.html: its document parsed at {statistics.median(r[1] for r in ready):.1f} ms"
          f", its module running at {statistics.median(r[0] for r in ready):.1f} ms (medians)")
    print("qx917calc.html runs: " + " ".join(f"{t:.0f}" for t in times["qx917calc.html"]))
    print("plain_form.html runs: " + " ".join(f"{t:.0f}" for t in times["plain_form.html"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
