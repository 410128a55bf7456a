#include "Engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveObjects = 0;

std::vector<RefPtr<Ref>>& frameObjects() {
    static auto* objects = new std::vector<RefPtr<Ref>>;
    return *objects;
}

}  // namespace

Ref::Ref() {
    ++liveObjects;
}

Ref::~Ref() {
    if (alive_) *alive_ = false;
    --liveObjects;
}

std::size_t Ref::liveCount() {
    return liveObjects;
}

void Ref::destroy() const {
    // Destructors must not find the object through a weak pointer, nor free it again by holding it briefly.
    if (alive_) *alive_ = false;
    references_ = 1;
    delete this;
}

void keepForFrame(Ref* object) {
    if (object) frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // A destructor may put further objects in.
    while (!frameObjects().empty()) std::exchange(frameObjects(), {}).clear();
}

}  // namespace engine
