// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Grading.h"

#include <algorithm>

#include "batch/FileRun.h"
#include "batch/RegisterInit.h"
#include "ui/CPU_6811/Session.h"

namespace hc11::batch {

namespace {

// Grades one submission by running it once per test case and judging each run's checks against the
// run's JSON and the program's symbols. RunFile gets two hooks per case: the one before the run
// sets the case's registers and RAM, and the one after it copies the equates and labels out while
// the session still exists. Checks, run ends and errors from the cases gather in one grade, whose
// status is the highest that came up.
SubmissionSymbols symbolsOf(const Session& session) {
    const SymbolTables& tables = session.symbols();
    SubmissionSymbols symbols;
    for (int row = 0; row < tables.rows(kEquates); ++row) {
        symbols.equates.emplace(tables.rowName(kEquates, row), tables.equateValue(row));
    }
    for (int row = 0; row < tables.rows(kAddressLabels); ++row) {
        symbols.labels.insert(tables.rowName(kAddressLabels, row));
    }
    return symbols;
}

// The case's registers, then its RAM, as the register boxes and the RAM grid would set them.
std::optional<std::string> presetCase(Session& session, const TestCase& testCase, const std::string& expectPath) {
    for (const RegisterSetting& setting : testCase.init) CommitRegister(session, setting);
    // Symbols serve just to resolve RAM places, so a case without RAM skips copying the tables.
    if (testCase.ram.empty()) return std::nullopt;
    const SubmissionSymbols symbols = symbolsOf(session);
    for (const RamPreset& preset : testCase.ram) {
        const auto address = ResolveRamPlace(preset.place, static_cast<int>(preset.bytes.size()), symbols);
        // The result holds either an address or the reason there is none. A reason ends the case
        // before its run starts, and RunFile turns it into a kExitFailed outcome.
        if (const auto* why = std::get_if<std::string>(&address)) {
            return expectPath + ": " + preset.where + ": " + *why;
        }
        // The bytes go to consecutive addresses: two bytes resolved to address 16 land at 16 and
        // 17.
        int at = std::get<int>(address);
        for (const std::uint8_t byte : preset.bytes) {
            session.writeRamByte(at, byte);
            ++at;
        }
    }
    return std::nullopt;
}

Json caseObject(const std::string& name, Json members) {
    Json object = Json::object();
    object["case"] = name;
    for (auto& [member, value] : members.items()) object[member] = std::move(value);
    return object;
}

// Just a completed run has a "run" member; the object of a failure holds "error" and "status"
// instead.
std::string endOf(const FileOutcome& outcome) {
    if (outcome.status != kExitDone) return outcome.error;
    return outcome.object["run"]["ended"];
}

}  // namespace

SubmissionGrade GradeSubmission(const std::string& path, const BatchOptions& options, const Assignment& assignment,
                                std::ostream* trace) {
    SubmissionGrade grade;
    grade.file = path;
    const std::string expectPath = options.expectPath.value_or("");
    Json cases = Json::array();
    int runStatus = kExitDone;
    for (const TestCase& testCase : assignment.cases) {
        // Lives outside the hook because the session is gone once RunFile returns. It stays empty
        // when the run never reaches afterRun.
        SubmissionSymbols symbols;
        RunHooks hooks;
        hooks.beforeRun = [&](Session& session) { return presetCase(session, testCase, expectPath); };
        hooks.afterRun = [&](const Session& session) { symbols = symbolsOf(session); };
        FileOutcome outcome = RunFile(path, options, trace, hooks);

        // The checks read outcome.object, so they must come before it is moved into the cases
        // below.
        std::vector<CheckResult> checks = outcome.status == kExitDone ? CheckRun(testCase, outcome.object, symbols)
                                                                      : FailEveryCheck(testCase, outcome.error);
        for (const CheckResult& check : checks) {
            if (!check.unresolved.empty()) grade.errors.push_back(expectPath + ": " + check.unresolved);
        }
        // A file that cannot be read fails alike in each case, so the same error is listed once.
        if (outcome.status != kExitDone &&
            std::find(grade.errors.begin(), grade.errors.end(), outcome.error) == grade.errors.end()) {
            grade.errors.push_back(outcome.error);
        }
        grade.checks.insert(grade.checks.end(), checks.begin(), checks.end());
        grade.ends.push_back(endOf(outcome));
        // The list is empty just in the first pass, so this must stay ahead of the push_back and
        // its move.
        if (cases.empty()) grade.loadReport = outcome.object.contains("load_report") ? outcome.object["load_report"] : Json();
        runStatus = std::max(runStatus, outcome.status);
        cases.push_back(assignment.hasCases ? caseObject(testCase.name, std::move(outcome.object)) : std::move(outcome.object));
    }

    const bool passed = std::all_of(grade.checks.begin(), grade.checks.end(), [](const CheckResult& c) { return c.passed; });
    grade.status = std::max(runStatus, passed ? kExitDone : kExitFailed);
    if (assignment.hasCases) {
        grade.object = Json::object();
        grade.object["cases"] = std::move(cases);
    } else {
        // Without "cases" the single run's object becomes the grade's own, which needs
        // assignment.cases to hold an entry.
        grade.object = std::move(cases[0]);
    }
    grade.object["expect"] = ExpectJson(grade.checks, assignment.hasCases);
    return grade;
}

}  // namespace hc11::batch
