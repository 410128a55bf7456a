#pragma once

#include "Engine/scene/Node.h"

namespace engine {

/// Shows its children only where the stencil draws, or, inverted, only where it does not. Clipping nodes may nest.
/// The stencil is kept but is no child; it stands in this node's space, and its hidden parts mark nothing.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* getStencil() const;
    void setInverted(bool inverted);
    /// Only stencil pixels more opaque than this (0 to 1) count. At 1, where it starts, whole boxes count.
    void setAlphaThreshold(float threshold);

    void visit(DrawList& list, const Affine& toWindowSpace) override;
};

}  // namespace engine
