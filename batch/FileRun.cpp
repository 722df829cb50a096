#include "batch/FileRun.h"

#include <exception>
#include <memory>

#include "asmfile/FileNames.h"
#include "batch/ConsolePlatform.h"
#include "batch/FileOpening.h"
#include "batch/RegisterInit.h"
#include "ui/CPU_6811/Session.h"

namespace hc11::batch {

namespace {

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
    explicit FileSession(const BatchOptions& options)
        : options_(options), platform_(options.seed), session_(OpenWindowSession(platform_)) {
        // What OUTA prints, whatever the status box shows besides; a clearing is not output.
        session_->output().printed.connect([this](char c) { output_.push_back(c); });
        session_->reading().lineRead.connect([this](int line) { readerLine_ = line; });
    }

    FileOutcome run(const std::string& path, std::ostream* trace, const RunHooks& hooks) {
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

    void traceTo(std::ostream& out) {
        session_->onLineProcessed([this, &out](int line) {
            Json step = Json::object();
            step["index"] = line;
            step["text"] = TextOf(session_->programLine(line));
            step["registers"] = RegistersJson(session_->machine(), session_->selectedLine());
            step["flags"] = session_->machine().FlagsString();
            out << step.dump() << '\n';
        });
    }

    FileOutcome result() const {
        Json run = Json::object();
        run["lines"] = session_->linesProcessed();
        run["ended"] = endName(options_.run, session_->lastRunEnd());
        if (platform_.boxesNotRecorded() > 0) run["boxesNotRecorded"] = platform_.boxesNotRecorded();

        Json object = Json::object();
        const Machine& machine = session_->machine();
        object["registers"] = RegistersJson(machine, session_->selectedLine());
        object["flags"] = machine.FlagsString();
        if (options_.cpuFlags == FlagRules::Real) object["cpu_flags"] = std::string(FlagRulesName(FlagRules::Real));
        object["ram"] = RamHex(machine);
        object["lines"] = TextsJson(session_->programLines());
        object["labels"] = TextsJson(session_->addressLabels());
        object["equates"] = TextsJson(session_->equates());
        object["output"] = TextOf(output_);
        object["status"] = TextOf(session_->statusText());
        object["messages"] = BoxesJson(platform_.boxes());
        object["run"] = std::move(run);
        object["boards"] = BoardsJson(session_->boards());
        if (readAsSource_) object["load_report"] = LoadReportJson(session_->loadReport());
        return FileOutcome{kExitDone, std::move(object), {}};
    }

    static FileOutcome failure(int status, const std::string& why) {
        Json object = Json::object();
        object["error"] = why;
        object["status"] = status;
        return FileOutcome{status, std::move(object), why};
    }

    // Where the question came: the source line the reader was at, or the running line.
    FileOutcome needsPerson(const std::string& what) {
        switch (phase_) {
            case Phase::Loading: {
                // An import replays its translation: the line is the source line it comes from.
                const int line = options_.import ? session_->importedSourceLine(readerLine_) : readerLine_;
                FileOutcome outcome = failure(kExitNeedsPerson, "line " + std::to_string(line) + ": " + what);
                outcome.object["line"] = line;
                return outcome;
            }
            case Phase::Running:
                return failure(kExitNeedsPerson,
                               "instruction line " + std::to_string(session_->selectedLine()) + ": " + what);
            case Phase::StartUp: break;
        }
        return failure(kExitNeedsPerson, "at start-up: " + what);
    }

    const BatchOptions& options_;
    ConsolePlatform platform_;
    std::unique_ptr<Session> session_;
    std::string output_;
    int readerLine_ = 0;  // the line the last reading was at, 1 for its first
    Phase phase_ = Phase::StartUp;
    bool readAsSource_ = false;  // replayed through the reader: the result has a load report
};

}  // namespace

FileOutcome RunFile(const std::string& path, const BatchOptions& options, std::ostream* trace, const RunHooks& hooks) {
    // The core is big enough to keep off a worker thread's stack.
    auto session = std::make_unique<FileSession>(options);
    return session->run(path, trace, hooks);
}

}  // namespace hc11::batch
