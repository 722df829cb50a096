// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/FileRun.h"

#include <exception>
#include <memory>

#include "asmfile/FileNames.h"
#include "asmfile/LoadReport.h"
#include "batch/ConsolePlatform.h"
#include "batch/FileOpening.h"
#include "batch/JsonWriter.h"
#include "batch/RegisterInit.h"
#include "run/TraceJsonLine.h"
#include "ui/CPU_6811/Session.h"

namespace hc11::batch {

namespace {

// Without a run asked for, `end` is not looked at, so whatever the runner holds as its last end
// cannot show.
const char* endName(bool runAsked, RunEnd end) {
    if (!runAsked) return "not-run";
    switch (end) {
        case RunEnd::Done: return "done";
        case RunEnd::LineBudget: return "max-lines";
        case RunEnd::Stop:
        case RunEnd::Interrupted: return "stop";  // nobody interrupts here: every box takes its first button
        case RunEnd::NotRun: break;
    }
    return "not-run";  // an empty list, or no START line
}

class FileSession {
public:
    FileSession(const BatchOptions& options, const std::string& path, ResultText asText)
        : options_(options), path_(path), asText_(asText), platform_(options.seed),
          session_(OpenWindowSession(platform_)) {
        // Nobody steps back here.
        session_->keepStepBackHistory(false);
        // What OUTA prints, whatever the status box shows besides; a clearing is not output.
        session_->output().printed.connect([this](char c) { output_.push_back(c); });
        session_->reading().lineRead.connect([this](int line) { readerLine_ = line; });
    }

    FileOutcome run(std::ostream* trace, const RunHooks& hooks) {
        const std::string& path = path_;
        try {
            session_->startUp();
            session_->chooseFlagRules(options_.cpuFlags);
            session_->setLineBudget(options_.maxLines);
            for (const RegisterSetting& setting : options_.init) CommitRegister(*session_, setting);
            phase_ = Phase::Loading;
            const auto why = options_.import ? Import(*session_, platform_, path) : OpenAsNew(*session_, platform_, path);
            if (why) return failure(kExitUsage, *why);
            readAsSource_ = options_.import || !ReadsAsProgramFile(path);
            if (hooks.beforeRun) {
                if (const auto refused = hooks.beforeRun(*session_)) return failure(kExitFailed, *refused);
            }
            phase_ = Phase::Running;
            if (trace) traceTo(*trace);
            if (options_.run) start();
            if (hooks.afterRun) hooks.afterRun(*session_);
            return result();
        } catch (const NeedsPerson& question) {
            return needsPerson(question.what());
        } catch (const std::exception& problem) {
            // Out of memory, say: this file fails, and the others still run.
            return failure(kExitUsage, std::string("could not be run: ") + problem.what());
        }
    }

private:
    enum class Phase { StartUp, Loading, Running };

    void start() {
        switch (options_.from) {
            case RunFrom::First: session_->run(RunEntry::FirstLine); break;
            case RunFrom::Current: session_->run(RunEntry::CurrentLine); break;
            case RunFrom::Start: session_->run(RunEntry::StartLine); break;
        }
    }

    // The trace window's export writes the same lines.
    void traceTo(std::ostream& out) {
        session_->onLineProcessed([this, &out](int line) {
            traced_.take(line, session_->machine().state(), session_->selectedLine());
            traced_.text = session_->programLine(line);
            traceText_.clear();
            AppendTraceJsonLine(traceText_, traced_);
            out << traceText_;
        });
    }

    // The result or the failure, as text or as a Json, from one writing of its members.
    template <typename Write>
    FileOutcome outcome(int status, std::string error, Write write) const {
        FileOutcome outcome{status, {}, {}, std::move(error)};
        if (asText_.wanted) {
            JsonWriter out(outcome.text, options_.pretty, asText_.printTo);
            out.beginObject();
            if (options_.files.size() > 1) {
                out.key("file");
                out.value(path_);
            }
            write(out);
            out.endObject();
            out.finish();
        } else {
            JsonTreeWriter out(outcome.object);
            out.beginObject();
            write(out);
            out.endObject();
        }
        return outcome;
    }

    template <typename Out>
    static void writeTexts(Out& out, std::string_view name, const std::vector<std::string>& texts) {
        out.key(name);
        out.beginArray();
        for (const std::string& text : texts) out.text(text);
        out.endArray();
    }

    // A load report's finding: line, text, what and instruction_line (-1 for none), member
    // by member: a report of millions of rows makes no value of each to dump, and renders
    // each wording into `wording`, one buffer for them all.
    template <typename Out>
    static void writeFinding(Out& out, const LoadReportEntry& entry, std::string& wording) {
        out.beginObject();
        out.key("line");
        out.number(entry.sourceLine);
        out.key("text");
        out.text(entry.sourceText);
        out.key("what");
        wording.clear();
        entry.what.appendText(wording);
        out.text(wording);
        out.key("instruction_line");
        out.number(entry.instructionLine);
        out.endObject();
    }

    FileOutcome result() const {
        Json run = Json::object();
        run["lines"] = session_->linesProcessed();
        run["ended"] = endName(options_.run, session_->lastRunEnd());
        if (platform_.boxesNotRecorded() > 0) run["boxesNotRecorded"] = platform_.boxesNotRecorded();
        return outcome(kExitDone, {}, [&](auto& out) {
            out.key("registers");
            out.value(RegistersJson(session_->machine(), session_->selectedLine()));
            out.key("flags");
            out.value(session_->machine().FlagsString());
            if (options_.cpuFlags == FlagRules::Real) {
                out.key("cpu_flags");
                out.text(FlagRulesName(FlagRules::Real));
            }
            out.key("ram");
            out.text(RamHex(session_->machine()));
            writeTexts(out, "lines", session_->programLines());
            writeTexts(out, "labels", session_->addressLabels());
            writeTexts(out, "equates", session_->equates());
            out.key("output");
            out.text(output_);
            out.key("status");
            out.text(session_->statusText());
            out.key("messages");
            out.value(BoxesJson(platform_.boxes()));
            out.key("run");
            out.value(run);
            out.key("boards");
            out.value(BoardsJson(session_->boards()));
            if (readAsSource_) {
                out.key("load_report");
                out.beginArray();
                std::string wording;
                for (const LoadReportEntry& entry : session_->loadReport()) writeFinding(out, entry, wording);
                out.endArray();
            }
        });
    }

    FileOutcome failure(int status, const std::string& why, const Json& more = Json::object()) const {
        return outcome(status, why, [&](auto& out) {
            out.key("error");
            out.value(why);
            out.key("status");
            out.value(status);
            out.members(more);
        });
    }

    // Where the question came: the source line the reader was at, or the running line.
    FileOutcome needsPerson(const std::string& what) {
        switch (phase_) {
            case Phase::Loading: {
                // An import replays its translation: the line is the source line it comes from.
                const int line = options_.import ? session_->importedSourceLine(readerLine_) : readerLine_;
                Json more = Json::object();
                more["line"] = line;
                return failure(kExitNeedsPerson, "line " + std::to_string(line) + ": " + what, more);
            }
            case Phase::Running:
                return failure(kExitNeedsPerson,
                               "instruction line " + std::to_string(session_->selectedLine()) + ": " + what);
            case Phase::StartUp: break;
        }
        return failure(kExitNeedsPerson, "at start-up: " + what);
    }

    const BatchOptions& options_;
    const std::string& path_;
    ResultText asText_;
    ConsolePlatform platform_;
    std::unique_ptr<Session> session_;
    std::string output_;
    int readerLine_ = 0;  // the line the last reading was at, 1 for its first
    Phase phase_ = Phase::StartUp;
    bool readAsSource_ = false;  // replayed through the reader: the result has a load report
    TracedLine traced_;          // the line being traced, and its JSON line
    std::string traceText_;
};

}  // namespace

FileOutcome RunFile(const std::string& path, const BatchOptions& options, std::ostream* trace, const RunHooks& hooks,
                    ResultText asText) {
    // The core is big enough to keep off a worker thread's stack.
    auto session = std::make_unique<FileSession>(options, path, asText);
    return session->run(trace, hooks);
}

}  // namespace hc11::batch
