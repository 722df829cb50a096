# SPDX-License-Identifier: GPL-3.0-or-later
"""The speed page against the native benchmark, in one run.

Runs bench/run_loop_bench's free run of the counting loop (lines per second, headless),
then the site's speed page in headless Chromium, which free-runs the same loop through
the whole page; prints both, the ratio and the page's first paint. The page runs as
Chromium loads it (the engine suspends the core for its waits), then on the Asyncify
build that browsers without that suspension load, for comparison. Exits 1 when a run
left a wrong state, when the page as loaded runs slower than a quarter of the native
rate, or when its first paint comes later than a second after the load.

    /usr/bin/python3 bench/web_speed.py [build/bench/run_loop_bench] [build-web/site]
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "web"))
import browser  # noqa: E402

from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

TARGET_SHARE = 0.25
FIRST_PAINT_MS = 1000
# The page's rate is the best of these runs: the browser compiles the module's hot code
# better while the first runs go on, later the more the machine is loaded.
PAGE_RUNS = 5


def native_rate(bench):
    result = subprocess.run([bench, "--benchmark_filter=BM_FreeRunCountingLoop", "--benchmark_format=json"],
                            capture_output=True, text=True, check=True)
    runs = json.loads(result.stdout)["benchmarks"]
    if not runs or "error_message" in runs[0]:
        raise SystemExit(f"the native benchmark failed: {runs}")
    return runs[0]["lines_per_second"]


def page_rate(site_folder, suspend):
    site = browser.Site(site_folder)
    driver = browser.start_browser()
    try:
        driver.get(site.url("speed.html", "engine") + f"?runs={PAGE_RUNS}&suspend={suspend}")
        return WebDriverWait(driver, 180, 0.2).until(lambda d: d.execute_script("return window.hc11Speed"))
    finally:
        driver.quit()
        site.close()


def main():
    root = browser.ROOT
    bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "bench", "run_loop_bench")
    site = sys.argv[2] if len(sys.argv) > 2 else browser.SITE
    native = native_rate(bench)
    page = page_rate(site, "engine")
    fallback = page_rate(site, "asyncify")
    share = page["linesPerSecond"] / native

    def runs(result):
        return ", ".join(f"{r:,.0f}" for r in result["runs"])

    print(f"native headless: {native:,.0f} lines/s")
    print(f"browser page:    {page['linesPerSecond']:,.0f} lines/s (runs: {runs(page)}), {share:.1%} of native"
          f" ({page['suspension']})")
    print(f"asyncify build:  {fallback['linesPerSecond']:,.0f} lines/s (runs: {runs(fallback)}), "
          f"{fallback['linesPerSecond'] / native:.1%} of native")
    print(f"first paint:     {page['firstPaintMs']:.0f} ms after the load")
    failed = False
    if page["suspension"] != "engine":
        print("the browser did not load the build its engine suspends")
        failed = True
    for result in (page, fallback):
        if result["fault"]:
            print(f"a run of the {result['suspension']} build left a wrong state: {result['fault']}")
            failed = True
    if share < TARGET_SHARE:
        print(f"below the target of {TARGET_SHARE:.0%} of native")
        failed = True
    if page["firstPaintMs"] is None or page["firstPaintMs"] > FIRST_PAINT_MS:
        print(f"first paint later than {FIRST_PAINT_MS} ms")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
