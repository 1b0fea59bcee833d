/*
 * Times the engine's basic operations one by one: stepping a tree that is empty, full of nodes or
 * waited on by coroutines, emitting a signal to callbacks or to a coroutine, and encrypting and
 * decrypting 32 KB of text. Each benchmark builds its own tree, signal or sealed text before its
 * loop, so the setup is not timed and no state passes between them. Where an iteration serves many
 * listeners, the item count is multiplied to give the rate for one.
 */
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SecureFile.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_EmptyFrame(benchmark::State& state) {
    engine::SceneTree tree;
    for (auto _ : state) tree.step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyFrame);

struct Busy : engine::Node {
    Busy() : Node("Busy") {
        setProcess(true);
        setPhysicsProcess(true);
    }
    void process(double delta) override { sum += delta; }
    void physicsProcess(double delta) override { sum += delta; }
    double sum = 0.0;
};

// A screen's worth of nodes, a third of them with callbacks.
void BM_FrameWithNodes(benchmark::State& state) {
    engine::SceneTree tree;
    auto* scene = tree.getRoot().createChild<engine::Node>("Scene");
    // Every third node is Busy, starting with the first: 300 nodes give 100 Busy and 200 plain,
    // 1000 give 334 and 666.
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 3 == 0) scene->addChild(std::make_unique<Busy>());
        else scene->createChild<engine::Node>("Plain");
    }
    for (auto _ : state) tree.step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithNodes)->Arg(300)->Arg(1000);

void BM_SignalEmit(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Signal<int> signal;
    int sum = 0;
    for (int i = 0; i < 8; ++i) signal.connect(&tree.getRoot(), [&sum](int v) { sum += v; });
    for (auto _ : state) {
        signal.emit(1);
        benchmark::DoNotOptimize(sum);
    }
    // Eight callbacks run for each emission, so an item is one callback, not one emit.
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_SignalEmit);

// The coroutine keeps signal and sum as references, so both must outlive its last resumption. Its
// loop has no exit of its own, and waits again after adding each value.
engine::Task<> listen(engine::Node* owner, engine::Signal<int>& signal, long& sum) {
    (void)owner;
    for (;;) sum += co_await signal;
}

void BM_CoroutineResume(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Signal<int> signal;
    long sum = 0;
    listen(&tree.getRoot(), signal, sum);
    for (auto _ : state) signal.emit(1);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoroutineResume);

void BM_CoroutineIdleFrame(benchmark::State& state) {
    engine::SceneTree tree;
    struct Loop {
        static engine::Task<> run(engine::Node* owner, long& n) {
            (void)owner;
            for (;;) {
                co_await engine::nextIdleFrame();
                ++n;
            }
        }
    };
    long n = 0;
    // All 100 coroutines add to the same n, and the item count below is one resumption each per
    // step.
    for (int i = 0; i < 100; ++i) Loop::run(&tree.getRoot(), n);
    for (auto _ : state) tree.step();
    benchmark::DoNotOptimize(n);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CoroutineIdleFrame);

// A gladiator save is some tens of kilobytes of JSON.
void BM_SecureEncrypt(benchmark::State& state) {
    std::string plain(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(engine::SecureFile::encrypt(plain, "pass phrase"));
}
BENCHMARK(BM_SecureEncrypt)->Arg(32 * 1024)->Unit(benchmark::kMillisecond);

void BM_SecureDecrypt(benchmark::State& state) {
    // Sealed once outside the loop, so that only decryption is timed.
    auto sealed = *engine::SecureFile::encrypt(std::string(32 * 1024, 'x'), "pass phrase");
    for (auto _ : state) benchmark::DoNotOptimize(engine::SecureFile::decrypt(sealed, "pass phrase"));
}
BENCHMARK(BM_SecureDecrypt)->Unit(benchmark::kMillisecond);

}  // namespace
