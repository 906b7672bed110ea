/*
 * Runs a batch of simulations, in this process or spread over forked workers, and returns the
 * results in the order of the runs. Each worker takes a fixed share of the run indexes and sends
 * every result as one line of JSON through its own pipe; the parent polls the pipes, cuts the
 * bytes into lines and stores each parsed result under its index. The two JSON functions mirror
 * each other, so a field has to be added to both. Once all pipes have ended, the parent collects
 * the workers' exit statuses and throws if one failed or a result is absent.
 */
#include "tools/sim/SimJobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Error.h"
#include "core/Singleton.h"

namespace {

using json = nlohmann::json;

json SnapshotJson(const SimSnapshot& s) { return {{"taken", s.taken}, {"cash", s.cash}, {"assets", s.assets}}; }
SimSnapshot SnapshotOf(const json& j) {
    return {j.at("taken").get<bool>(), j.at("cash").get<std::int64_t>(), j.at("assets").get<std::int64_t>()};
}

// Writes all of `text`, however the pipe takes it.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // Interrupted by a signal before a byte was taken, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        // The nonzero status is what tells the parent of the failure.
        if (n <= 0) _exit(2);
        done += static_cast<std::size_t>(n);
    }
}

// One worker's life: the runs i with i % jobs == worker, each result sent as "<index> <json>\n".
[[noreturn]] void Work(const Config& config, const std::vector<SimRunOptions>& runs, int jobs, int worker, int fd) {
    Singletons::ResetAll();  // the parent's state is not this worker's
    // With 3 jobs and 8 runs, worker 1 does runs 1, 4 and 7: the shares never overlap and need no
    // coordination.
    for (std::size_t i = static_cast<std::size_t>(worker); i < runs.size(); i += static_cast<std::size_t>(jobs))
        WriteAll(fd, fmt::format("{} {}\n", i, SimRunResultToJson(RunSimulation(config, runs[i]))));
    ::close(fd);
    Singletons::ResetAll();
    // The child must not go on into the caller's code, and _exit also skips the exit handlers and
    // stdio buffers copied from the parent.
    _exit(0);
}

}  // namespace

std::string SimRunResultToJson(const SimRunResult& r) {
    // The key is a pair of areas, so each route is flattened: from area 2 to area 0, three times,
    // becomes [2,0,3].
    json journeys = json::array();
    for (const auto& [route, times] : r.journeys)
        journeys.push_back({EnumValue(route.first), EnumValue(route.second), times});
    json prestigeDay = json::array();
    for (const auto& [level, day] : r.prestigeDay) prestigeDay.push_back({level, day});
    // Indent -1 keeps the text on one line and newlines inside strings are escaped, which the
    // line-by-line pipe format relies on. Invalid UTF-8 is replaced instead of throwing.
    return json{{"seed", r.seed},
                {"area", EnumValue(r.area)},
                {"failed", r.failed},
                {"failure", r.failure},
                {"breaches", r.breaches},
                {"breachCount", r.breachCount},
                {"negativeCashDays", r.negativeCashDays},
                {"firstNegativeCash", r.firstNegativeCash},
                {"month1", SnapshotJson(r.month1)},
                {"year1", SnapshotJson(r.year1)},
                {"end", SnapshotJson(r.end)},
                {"prestige", r.prestige},
                {"prestigeDay", prestigeDay},
                {"fame", r.fame},
                {"settled", r.settled},
                {"timeSand", r.timeSand},
                {"days", r.days},
                {"actions", r.actions},
                {"refusals", r.refusals},
                {"journeys", journeys},
                {"counts", r.counts},
                {"wallSeconds", r.wallSeconds}}
        .dump(-1, ' ', false, json::error_handler_t::replace);
}

// Throws on malformed JSON or an absent key, so an incomplete result is not taken for one full of
// zeros.
SimRunResult SimRunResultFromJson(const std::string& line) {
    const json j = json::parse(line);
    SimRunResult r;
    r.seed = j.at("seed").get<std::uint64_t>();
    r.area = static_cast<AreaName>(j.at("area").get<int>());
    r.failed = j.at("failed").get<bool>();
    r.failure = j.at("failure").get<std::string>();
    r.breaches = j.at("breaches").get<std::vector<std::string>>();
    r.breachCount = j.at("breachCount").get<std::int32_t>();
    r.negativeCashDays = j.at("negativeCashDays").get<std::int32_t>();
    r.firstNegativeCash = j.at("firstNegativeCash").get<std::string>();
    r.month1 = SnapshotOf(j.at("month1"));
    r.year1 = SnapshotOf(j.at("year1"));
    r.end = SnapshotOf(j.at("end"));
    r.prestige = j.at("prestige").get<std::int32_t>();
    for (const auto& entry : j.at("prestigeDay")) r.prestigeDay[entry.at(0).get<std::int32_t>()] = entry.at(1).get<std::int32_t>();
    r.fame = j.at("fame").get<std::int32_t>();
    r.settled = j.at("settled").get<bool>();
    r.timeSand = j.at("timeSand").get<std::int32_t>();
    r.days = j.at("days").get<std::int32_t>();
    r.actions = j.at("actions").get<std::int64_t>();
    r.refusals = j.at("refusals").get<std::int64_t>();
    for (const auto& entry : j.at("journeys"))
        r.journeys[{static_cast<AreaName>(entry.at(0).get<int>()), static_cast<AreaName>(entry.at(1).get<int>())}] =
            entry.at(2).get<std::int32_t>();
    r.counts = j.at("counts").get<std::map<std::string, std::int64_t>>();
    r.wallSeconds = j.at("wallSeconds").get<double>();
    return r;
}

std::vector<SimRunResult> RunSimulations(const Config& config, const std::vector<SimRunOptions>& runs, int jobs,
                                         const std::function<void(std::size_t, const SimRunResult&)>& finished) {
    // Sized up front because parallel results arrive in any order; finished is then called in
    // order of arrival, not of index.
    std::vector<SimRunResult> results(runs.size());
    if (jobs <= 1 || runs.size() <= 1) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            results[i] = RunSimulation(config, runs[i]);
            if (finished) finished(i, results[i]);
        }
        return results;
    }
    // A worker beyond the number of runs would have an empty share.
    jobs = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(jobs), runs.size()));
    std::fflush(nullptr);  // nothing buffered twice
    // The parent's end of one worker: fd is the pipe's read end, -1 once closed, and pending holds
    // the start of a line still to be completed.
    struct Worker {
        pid_t pid = -1;
        int fd = -1;
        std::string pending;
    };
    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) throw PlainError(fmt::format("cannot make a pipe for worker {}", w));
        const pid_t pid = ::fork();
        if (pid < 0) throw PlainError(fmt::format("cannot start worker {}", w));
        if (pid == 0) {
            ::close(fds[0]);
            // Inherited read ends are closed, so the parent stays the only reader of each pipe.
            for (int earlier = 0; earlier < w; ++earlier) ::close(workers[static_cast<std::size_t>(earlier)].fd);
            Work(config, runs, jobs, w, fds[1]);
        }
        ::close(fds[1]);
        // The parent's write end is closed before the next fork, so no later worker inherits it
        // and the pipe ends when this worker does.
        workers[static_cast<std::size_t>(w)] = {pid, fds[0], {}};
    }
    std::size_t received = 0;
    std::vector<bool> got(runs.size(), false);
    // One read may bring several lines or stop inside one: complete lines are consumed, the rest
    // waits for more bytes.
    auto takeLines = [&](Worker& worker) {
        for (std::size_t end; (end = worker.pending.find('\n')) != std::string::npos;) {
            const std::string line = worker.pending.substr(0, end);
            worker.pending.erase(0, end + 1);
            const std::size_t space = line.find(' ');
            const std::size_t index = std::stoul(line.substr(0, space));
            // Refusing duplicates keeps received equal to the number of distinct results, as the
            // final check needs.
            if (index >= runs.size() || got[index]) throw PlainError("a worker sent a result twice or out of range");
            results[index] = SimRunResultFromJson(line.substr(space + 1));
            got[index] = true;
            ++received;
            if (finished) finished(index, results[index]);
        }
    };
    for (std::size_t open = workers.size(); open > 0;) {
        std::vector<pollfd> watched;
        for (const Worker& worker : workers)
            if (worker.fd >= 0) watched.push_back({worker.fd, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw PlainError("waiting for the workers failed");
        }
        for (const pollfd& p : watched) {
            // A hang-up can come with bytes still in the pipe, so it leads to a read too; only a
            // read without data closes the pipe.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& worker = *std::find_if(workers.begin(), workers.end(), [&](const Worker& w) { return w.fd == p.fd; });
            char buffer[65536];
            const ssize_t n = ::read(worker.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                worker.pending.append(buffer, static_cast<std::size_t>(n));
                takeLines(worker);
            } else {
                ::close(worker.fd);
                // Takes the worker out of the next poll, and out of the search by descriptor.
                worker.fd = -1;
                --open;
            }
        }
    }
    bool allWell = true;
    // Waiting comes after the pipes are drained, since a worker blocked on a full pipe would never
    // exit. All are collected, even after one has failed.
    for (const Worker& worker : workers) {
        int status = 0;
        if (::waitpid(worker.pid, &status, 0) != worker.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            allWell = false;
    }
    if (!allWell || received != runs.size())
        throw PlainError(fmt::format("the workers sent {} of {} results", received, runs.size()));
    return results;
}
