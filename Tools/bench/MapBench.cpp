// The level map: building it, and listing one frame of it, with few levels and with many.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "Engine/Engine.h"
#include "Engine/render/DrawList.h"
#include "Scenes/CCLevelsScene.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

/// The dearest map is that of a player who has every level's stars.
void loadSave(int levels) {
    files::setRoots(RESOURCES_FOLDER, std::filesystem::temp_directory_path().string());
    sheets::add(res::kGenericSheet);
    store::close();
    store::set(keys::kLevelCount, levels);
    store::set(keys::kHighestLevel, levels);
    for (int level = 1; level < levels; ++level) store::set(keys::levelStars(level), 1 + level % 3);
}

void MapBuild(benchmark::State& state) {
    loadSave(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CCLevelsScene::GetScene());
        state.PauseTiming();
        director::runFrame(0);  // Releases the map.
        state.ResumeTiming();
    }
}
// The first visit also lays out every level's number. Later visits find up to about a thousand of them laid out.
BENCHMARK(MapBuild)->Name("MapFirstBuild")->Iterations(1)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(MapBuild)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

/// Hidden buttons add no quads; the larger map has a few more only for its longer numbers.
void MapFrame(benchmark::State& state) {
    loadSave(static_cast<int>(state.range(0)));
    director::replaceScene(CCLevelsScene::GetScene());
    director::runFrame(0);
    DrawList list;
    for (auto _ : state) director::buildFrame(list);
    state.counters["quads"] = static_cast<double>(list.quads().size());
    director::shutDown();
}
BENCHMARK(MapFrame)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
