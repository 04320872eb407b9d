/*
 * Keeps the process-wide list of sorting layers and turns layer names into the indices that draw
 * order sorts by. Changes to the list or to a renderable's sorting are reported as a world
 * structure change, which makes the render system sort again.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine::render {

namespace {
const std::vector<std::string> kDefaultLayers = {"Default", "Background", "Game", "UI", "Top"};

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = kDefaultLayers;
    return layers;
}

StaticReset resetLayers([] { Layers() = kDefaultLayers; });
}  // namespace

void Renderable::NoteOrderChanged() { World::NoteStructureChange(); }

int Renderable::sortingLayerIndex() const { return SortingLayers::IndexOf("Default"); }

// Position in `names` is the draw order, earlier layers being drawn first.
void SortingLayers::Set(std::vector<std::string> names) {
    // "Default" always exists: a renderer on an unknown layer lands there.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
    // The same name may now have another index, so a kept draw order is stale.
    World::NoteStructureChange();
}

int SortingLayers::IndexOf(const std::string& name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // With the default list "UI" gives 3 and an unknown name gives 0. Set keeps "Default" present,
    // so this second search finds it.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

const std::vector<std::string>& SortingLayers::names() { return Layers(); }

}  // namespace engine::render
