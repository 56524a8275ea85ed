// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/family.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "champ/canvas.h"
#include "plot/plot.h"
#include "trace/messages.h"
#include "trace/output.h"
#include "trace/palette.h"
#include "trace/speeds.h"
#include "trace/stop_signals.h"
#include "trace/summary.h"
#include "trace/trace.h"

// A WebAssembly build without threads runs every family on its one thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define ORBLINE_FAMILY_THREADS 0
#else
#define ORBLINE_FAMILY_THREADS 1
#endif

namespace trace {

namespace {

// The orbits' colours in the order of the speeds.
constexpr std::array<CPColor, 8> orbitColours = {
    palette::orange,     palette::skyBlue,       palette::bluishGreen, palette::blue,
    palette::vermillion, palette::reddishPurple, palette::yellow,      palette::black,
};

// A stream buffer that takes everything and keeps nothing: a summary run writes no rows.
class Discard final : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Makes run index of the plan; a run that throws is a run that failed, with the reason.
FamilyRun makeSafely(const FamilyPlan& plan, size_t index, const std::function<bool()>& stopAsked) {
    try {
        return plan.makeRun(index, stopAsked);
    } catch (const std::bad_alloc&) {
        FamilyRun failed;
        failed.failure = std::strerror(ENOMEM);
        return failed;
    } catch (const std::exception& e) {
        FamilyRun failed;
        failed.failure = e.what();
        return failed;
    }
}

// Reports one finished run; true when it gave its row.
bool report(const FamilyRun& run, float speed, std::ostream& out, std::ostream& err) {
    if (!run.row.empty()) {
        out << run.row;
        out.flush();
        return true;
    }
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
    //: %1 is the launch speed, %2 why the run failed (the system's reason).
    err << "orbline-trace: "
        << message(TRACE_MESSAGE("the run at %1 km/s failed: %2"),
                   {shortestText(speed), run.failure})
        << '\n';
    err.flush();
    return false;
}

// The family on the calling thread, one run after the other.
void runInOrder(const FamilyPlan& plan, std::ostream& out, std::ostream& err,
                const StopSignals* stops, const std::function<void(size_t, FamilyRun&)>& taken,
                FamilyEnd& end) {
    const std::function<bool()> stopAsked = [stops] { return stops && stops->received() != 0; };
    for (size_t i = 0; i < plan.speeds.size(); ++i) {
        FamilyRun run = makeSafely(plan, i, stopAsked);
        if (stopAsked()) {
            end.signal = stops->received();
            return;
        }
        end.reported[i] = report(run, plan.speeds[i], out, err);
        if (taken) taken(i, run);
        if (!out) {
            end.outputFailed = true;
            return;
        }
    }
}

#if ORBLINE_FAMILY_THREADS
// The family on up to jobs threads, which take the runs in the order of the speeds; this
// thread reports each run as soon as those before it have been reported. Returns false,
// having run nothing, when not even one thread could be started.
bool runOnThreads(const FamilyPlan& plan, int jobs, std::ostream& out, std::ostream& err,
                  const StopSignals* stops, const std::function<void(size_t, FamilyRun&)>& taken,
                  FamilyEnd& end) {
    const size_t n = plan.speeds.size();
    std::mutex mutex;
    std::condition_variable finished, reported;
    std::vector<std::optional<FamilyRun>> runs(n);
    size_t next = 0, told = 0;
    std::atomic<bool> stop = false;
    const std::function<bool()> stopAsked = [&stop] {
        return stop.load(std::memory_order_relaxed);
    };

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            reported.wait(lock, [&] { return stop || next >= n || next - told < plan.ahead; });
            if (stop || next >= n) return;
            const size_t i = next++;
            lock.unlock();
            FamilyRun run = makeSafely(plan, i, stopAsked);
            lock.lock();
            runs[i] = std::move(run);
            finished.notify_one();
        }
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < jobs; ++k) {
        // Fewer threads than asked for still make every run.
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (threads.empty()) return false;

    std::unique_lock lock(mutex);
    while (told < n) {
        // A stop signal is looked for a few times a second while the runs compute.
        if (stops && stops->received() != 0) {
            end.signal = stops->received();
            break;
        }
        if (!runs[told]) {
            finished.wait_for(lock, std::chrono::milliseconds(20));
            continue;
        }
        FamilyRun run = std::move(*runs[told]);
        runs[told].reset();
        const size_t i = told++;
        lock.unlock();
        reported.notify_all();
        end.reported[i] = report(run, plan.speeds[i], out, err);
        if (taken) taken(i, run);
        lock.lock();
        if (!out) {
            end.outputFailed = true;
            break;
        }
    }
    stop = true;
    lock.unlock();
    reported.notify_all();
    for (std::thread& thread : threads) thread.join();
    return true;
}
#endif

} // namespace

int familyJobs(int64_t requested, size_t runs) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int64_t jobs = std::min<int64_t>(requested > 0 ? requested : cores, maxFamilyJobs);
    return int(std::clamp<int64_t>(jobs, 1, std::max<int64_t>(int64_t(runs), 1)));
}

CPColor familyColour(size_t index) { return orbitColours[index % orbitColours.size()]; }

int familyWidening(size_t index) { return int(index / orbitColours.size()); }

Options runOptions(const Options& family, float speed) {
    Options options = family;
    options.speed = speed;
    options.speeds.clear();
    options.summary = true;
    options.picture.clear();
    options.plot.clear();
    options.keplerPicture.clear();
    return options;
}

FamilyRun familyRun(const Options& family, size_t index, bool paths,
                    const std::function<bool()>& stopAsked) {
    const float speed = family.speeds[index];
    const Options options = runOptions(family, speed);
    FamilyRun result;
    const Scale* scale = &scaleOf(options.largeScale);
    if (paths) {
        result.path = std::make_unique<CPCanvas>(pictureWidth, pictureHeight);
        if (family.speeds.size() == 1) {
            scale = &drawSceneOf(*result.path, options.largeScale);
        } else {
            useScale(*result.path, *scale);
            result.path->clear(CPColor::toRGB(15));
            result.path->penColor(familyColour(index));
        }
    }
    Summary summary(speed);
    Discard discard;
    std::ostream none(&discard);
    const Outcome outcome = traceOrbit(
        result.path.get(), *scale, options, none,
        [&summary](const Orbit& orbit) { summary.observe(orbit); }, stopAsked);
    std::ostringstream row;
    summary.writeRow(row, nameOf(outcome.reason), outcome.calls);
    result.row = row.str();
    return result;
}

FamilyPlan familyPlan(const Options& options, bool paths) {
    FamilyPlan plan;
    plan.speeds = options.speeds;
    plan.jobs = familyJobs(options.jobs, options.speeds.size());
    // Two finished paths per thread waiting for their turn keep every thread busy.
    if (paths) plan.ahead = size_t(2 * plan.jobs + 2);
    plan.makeRun = [options, paths](size_t index, const std::function<bool()>& stopAsked) {
        return familyRun(options, index, paths, stopAsked);
    };
    return plan;
}

FamilyEnd runFamily(const FamilyPlan& plan, std::ostream& out, std::ostream& err,
                    const StopSignals* stops,
                    const std::function<void(size_t, FamilyRun&)>& taken) {
    FamilyEnd end;
    end.reported.assign(plan.speeds.size(), false);
    writeSummaryHeader(out);
    out.flush();
    if (!out) {
        end.outputFailed = true;
        return end;
    }
#if ORBLINE_FAMILY_THREADS
    if (plan.jobs > 1 && runOnThreads(plan, plan.jobs, out, err, stops, taken, end)) return end;
#endif
    runInOrder(plan, out, err, stops, taken, end);
    return end;
}

Ending endingOf(const FamilyEnd& end, const StopSignals* stops, const std::ostream& out,
                std::ostream& err) {
    if (end.signal != 0) return {1, end.signal};
    if (end.outputFailed) {
        if (readerGone(out)) return {1, stops && stops->pipeSignalWasDefault() ? SIGPIPE : 0};
        err << "orbline-trace: " << cannotWriteRows(true, writeError(out)) << "\n";
        return {1, 0};
    }
    const bool all =
        std::all_of(end.reported.begin(), end.reported.end(), [](bool ok) { return ok; });
    return {all ? 0 : 1, 0};
}

Ending executeFamily(const Options& options, std::ostream& out, std::ostream& err,
                     const StopSignals* stops) {
    const FamilyEnd end = runFamily(familyPlan(options), out, err, stops);
    return endingOf(end, stops, out, err);
}

} // namespace trace
