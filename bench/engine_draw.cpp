// CPU time of one headless frame of drawing: 2,000 sprites, 50 rich-text labels and 1,000
// particles, stepped and drawn through the software renderer.

#include "BenchStage.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Textures.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

void buildStage(engine::SceneTree& tree, bool rotated) {
    engine::Node& root = tree.getRoot();
    const char* pictures[] = {"graphics/bench/rock_a.png", "graphics/bench/shield_b.png", "graphics/bench/helm_c.png",
                              "graphics/ui/icons/icon_bench.png"};
    for (int i = 0; i < 2000; ++i) {
        auto* s = root.createChild<engine::Sprite>("S" + std::to_string(i));
        s->setTexture(engine::loadTexture(pictures[i % 4]));
        s->setPosition({static_cast<float>((i * 37) % 1280), static_cast<float>((i * 53) % 720)});
        if (rotated) s->setRotation(static_cast<float>(i % 7) * 0.1f);
        s->setScale({i % 2 ? -0.5f : 0.5f, 0.5f});
    }
    for (int e = 0; e < 10; ++e) {
        auto* p = root.createChild<engine::Particles>("P" + std::to_string(e));
        p->setPosition({100.0f + 110.0f * static_cast<float>(e), 300});
        p->setAmount(100);
        p->setLifetime(1.0f);
        p->setInitialVelocity(40, 120);
        p->setDirection({0, -1});
        p->setSpread(60);
    }
    auto* hud = root.createChild<engine::CanvasLayer>("Hud", 1);
    for (int i = 0; i < 50; ++i) {
        auto* t = hud->createChild<engine::RichTextLabel>("T" + std::to_string(i));
        t->setPosition({static_cast<float>(20 + (i % 5) * 250), static_cast<float>(20 + (i / 5) * 70)});
        t->setSize({240, 60});
        t->setFontSize(16);
        t->setText("[color=#47b9f5]Fighter " + std::to_string(i) + ":[/color] strikes for [color=#ffd47e]" +
                   std::to_string(i * 3) + "[/color] damage [img]graphics/ui/misc/green_up_arrow.png[/img]");
    }
}

void BM_DrawFrame(benchmark::State& state) {
    engine::Renderer renderer;
    if (!openBenchRenderer(renderer, state)) return;
    engine::SceneTree tree;
    buildStage(tree, state.range(0) != 0);
    for (int i = 0; i < 60; ++i) tree.step();  // particles reach their steady count
    measureFrames(state, tree, renderer);
}
// Argument 1: most sprites turned (the software renderer's slow case); 0: all upright.
BENCHMARK(BM_DrawFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Ten effect bursts of textured particles that grow over their lives, so every particle is
// drawn at its own size each frame (argument 1), against the same bursts at one size (0).
void BM_TexturedParticles(benchmark::State& state) {
    engine::Renderer renderer;
    if (!openBenchRenderer(renderer, state)) return;
    engine::SceneTree tree;
    for (int e = 0; e < 10; ++e) {
        auto* p = tree.getRoot().createChild<engine::Particles>("P" + std::to_string(e));
        p->setTexture(engine::loadTexture("graphics/bench/particle_puff.png"));
        p->setPosition({100.0f + 110.0f * static_cast<float>(e), 300});
        p->setAmount(40);
        p->setLifetime(1.0f);
        p->setInitialVelocity(40, 120);
        p->setSpread(60);
        if (state.range(0) != 0) {
            p->setScale(0.4f, 1.0f);
            p->setScaleEnd(1.8f);
        } else {
            p->setScale(0.75f, 0.75f);
        }
    }
    for (int i = 0; i < 60; ++i) tree.step();
    measureFrames(state, tree, renderer);
}
BENCHMARK(BM_TexturedParticles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The arena's command ring turning: its band of a 600 x 600 picture, mostly clear, blended as
// one mesh of thin triangles each frame at a new angle.
void BM_TurningRing(benchmark::State& state) {
    engine::Renderer renderer;
    if (!openBenchRenderer(renderer, state)) return;
    engine::SceneTree tree;
    auto* ring = tree.getRoot().createChild<engine::TextureRect>("Ring");
    ring->setTexture(engine::loadTexture("graphics/ui/battle/circular_swoosh.png"));
    ring->setRect({{340, 60}, {600, 600}});
    ring->setPivotOffset({300, 300});
    ring->setRingOnly(true);
    float turn = 0;
    measureFrames(state, tree, renderer, [&] { ring->setRotation(turn += 0.013f); });
}
BENCHMARK(BM_TurningRing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_CollectOnly(benchmark::State& state) {
    engine::SceneTree tree;
    buildStage(tree, true);
    for (auto _ : state) benchmark::DoNotOptimize(engine::collectCanvas(tree.getRoot()));
}
BENCHMARK(BM_CollectOnly)->Unit(benchmark::kMillisecond);

}  // namespace
