/*
 * Times three costs of the coroutine base: invoking an event on a dispatcher with three
 * subscribers, awaiting tasks that complete without suspending, and resuming tasks parked on the
 * frame clock. The last two also report a rate per item.
 */
#include "base/Awaitables.h"
#include "base/CompletionSource.h"
#include "base/Dispatcher.h"

#include <benchmark/benchmark.h>

namespace {

struct IBenchEvent : base::IDispatchableEvent {};
struct Tapped : IBenchEvent {
    int value = 0;
    void Reset() override { value = 0; }
};
struct Listening : base::Listener {};

void DispatchToSynchronousHandlers(benchmark::State& state) {
    base::Dispatcher<IBenchEvent> bus("Bench", base::EventTypes<Tapped>{});
    Listening listeners[3];
    long sum = 0;
    for (auto& listener : listeners) {
        // Each of the three subscriptions adds the value 1, so a dispatch that reaches them all
        // raises `sum` by 3.
        bus.Subscribe<Tapped>(listener, [&sum](Tapped& tapped) { sum += tapped.value; });
    }
    for (auto _ : state) {
        Tapped* tapped = bus.Get<Tapped>();
        tapped->value = 1;
        base::Task<> dispatch = bus.Invoke(tapped);
        benchmark::DoNotOptimize(dispatch.IsDone());
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(DispatchToSynchronousHandlers);

base::Task<int> Completed(int value) {
    co_return value;
}

base::Task<long> AwaitCompleted(long count) {
    long sum = 0;
    for (long i = 0; i < count; ++i) {
        sum += co_await Completed(1);
    }
    co_return sum;
}

void AwaitCompletedTasks(benchmark::State& state) {
    for (auto _ : state) {
        base::Task<long> task = AwaitCompleted(1000);
        benchmark::DoNotOptimize(task.Result());
    }
    // One iteration awaits 1000 tasks, so this factor has to match the argument of
    // `AwaitCompleted` for the rate to read as awaits per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(AwaitCompletedTasks);

base::Task<> WaitOneFrame() {
    co_await base::NextFrame();
}

void WaitForFrames(benchmark::State& state) {
    std::vector<base::Task<>> waiting;
    for (auto _ : state) {
        // Destroys the previous round's tasks but keeps the vector's capacity, so only the first
        // round pays for its growth.
        waiting.clear();
        for (int i = 0; i < 100; ++i) {
            waiting.push_back(WaitOneFrame());
        }
        base::FrameClock::Main().Advance(std::chrono::milliseconds(16));
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(WaitForFrames);

} // namespace

BENCHMARK_MAIN();
