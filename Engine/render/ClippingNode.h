#pragma once

#include "Engine/scene/Node.h"

namespace engine {

/// Shows its children only where the stencil draws, or, inverted, only where it does not. Clipping nodes may nest.
/// The stencil is kept but is no child; it stands in this node's space, and its hidden parts mark nothing.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Only stencil pixels more opaque than this (0 to 1) count. At 1, where it starts, whole boxes count.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void visit(DrawList& list, const Affine& toWindowSpace) override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
