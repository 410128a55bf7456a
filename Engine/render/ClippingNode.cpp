#include "Engine/render/ClippingNode.h"

#include "Engine/render/DrawList.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

// The stencil comes on and off the stage with its node, so that its actions run.
void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ && isOnStage()) stencil_->onExit();
    keepForFrame(stencil_);
    stencil_ = stencil;
    if (stencil_ && isOnStage()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(DrawList& list, const Affine& toWindowSpace) {
    const auto addStencil = [&] {
        if (stencil_) list.addNode(*stencil_, toWindowSpace);
    };
    list.clipped(inverted_, alphaThreshold_, addStencil, [&] { Node::visit(list, toWindowSpace); });
}

}  // namespace engine
