// SPDX-License-Identifier: GPL-3.0-or-later
// The grades page as a browser shows it: headless Chromium loads the page of the example
// assignment, runs its script (a sort the address asks for) and dumps the document, which
// must hold the table with the failing row saying why. A browser that cannot start fails
// the test.

#include "Hc11runRig.h"

namespace {

using namespace hc11run_rig;

class ReportInBrowser : public Hc11run {
protected:
    // The document after the page's script ran; empty, with `why` saying so, when the
    // browser gave none.
    std::string dumpDom(const fs::path& page, const std::string& fragment, std::string& why) const {
        const fs::path dom = scratch_ / "dom.html", log = scratch_ / "browser.log";
        // As root the browser needs --no-sandbox; a profile of its own keeps it off $HOME.
        const std::string command = "timeout 120 " + quoted(CHROMIUM) +
                                    " --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir=" +
                                    quoted((scratch_ / "profile").string()) + " --dump-dom " +
                                    quoted("file://" + page.string() + fragment) + " >" + quoted(dom.string()) + " 2>" +
                                    quoted(log.string()) + " </dev/null";
        const int raw = std::system(command.c_str());
        const std::string text = slurp(dom);
        if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0 || text.empty()) {
            why = std::string("the browser ") + CHROMIUM + " could not start or show the page (status " +
                  std::to_string(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1) + "): " + slurp(log);
            return "";
        }
        return text;
    }
};

// The row of the table that names `file`, from its <tr> to its </tr>.
std::string rowOf(const std::string& dom, const std::string& file, std::size_t& at) {
    at = dom.find("<td>" + file + "</td>");
    if (at == std::string::npos) return "";
    const std::size_t start = dom.rfind("<tr", at);
    return dom.substr(start, dom.find("</tr>", at) - start);
}

TEST_F(ReportInBrowser, TheTableIsThereSortedAndTheFailingRowSaysWhy) {
    const fs::path html = scratch_ / "grades.html";
    const std::string dir = example("add-two-bytes/submissions/");
    const Ran ran = run({"--seed", "1", "--expect", example("add-two-bytes/expect.json"), "--report", html.string(),
                         dir + "hard_coded.asm", dir + "adds.asm"});
    ASSERT_EQ(ran.status, 1) << ran.err;

    for (const bool descending : {false, true}) {
        std::string why;
        const std::string dom = dumpDom(html, descending ? "#sort=points-desc" : "#sort=points", why);
        ASSERT_FALSE(dom.empty()) << why;
        EXPECT_NE(dom.find("<table id=\"grades\">"), std::string::npos) << dom;
        // The script ran: the points heading shows the sort, and the rows are in its order.
        EXPECT_NE(dom.find(std::string("data-key=\"points\" data-numeric=\"\" aria-sort=\"") +
                           (descending ? "descending" : "ascending") + "\""),
                  std::string::npos)
            << dom;
        std::size_t failingAt = 0, passingAt = 0;
        const std::string failing = rowOf(dom, dir + "hard_coded.asm", failingAt);
        const std::string passing = rowOf(dom, dir + "adds.asm", passingAt);
        ASSERT_FALSE(failing.empty()) << dom;
        ASSERT_FALSE(passing.empty()) << dom;
        EXPECT_EQ(failingAt < passingAt, !descending) << "11 points before 15 when ascending";
        EXPECT_NE(failing.find("<td class=\"fail\">failed</td>"), std::string::npos) << failing;
        EXPECT_NE(failing.find("<td data-sort=\"11\">11 / 15</td>"), std::string::npos) << failing;
        EXPECT_NE(failing.find("carry: registers.A: expected $2c, actual $0c"), std::string::npos) << failing;
        EXPECT_NE(passing.find("<td class=\"pass\">passed</td>"), std::string::npos) << passing;
        EXPECT_EQ(passing.find("class=\"mark fail\""), std::string::npos) << passing;
    }
}

}  // namespace
