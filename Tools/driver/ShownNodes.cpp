/*
 * Flattens the running scene and then the overlay into one list of visible nodes, each with its
 * window box and a map of facts. Searches by name filter a newly built list, so their results
 * describe the current frame only.
 */
#include "Tools/driver/ShownNodes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>

#include "Engine/scene/Director.h"

using namespace engine;

namespace {

/// Without its namespaces.
const std::string& className(const Node& node) {
    // Demangling is done once for each type; later calls return a reference to the stored name,
    // which stays valid as the map grows.
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
        name = readable;
        std::free(readable);
        // "engine::Node" becomes "Node". Without a colon, npos + 1 wraps to 0 and nothing is
        // erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

ShownNode describe(Node& node) {
    ValueMap facts{{"class", className(node)}};
    node.describe(facts);
    if (node.getTag() != Node::kNoTag) facts["tag"] = node.getTag();
    return {&node, node.getWindowBox(), std::move(facts)};
}

// A parent is drawn between its children of negative z-order and the rest, and the list keeps that
// order. The first loop stops at the first child that is not negative, so it relies on children
// sorted by z-order. An invisible node hides its whole subtree.
void collect(Node& node, std::vector<ShownNode>& shown) {
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collect(**child, shown);
    shown.push_back(describe(node));
    for (; child != children.end(); ++child) collect(**child, shown);
}

}  // namespace

ValueMap ShownNode::toMap() const {
    ValueMap map = facts.asMap();
    map["box"] = ValueVector{box.origin.x, box.origin.y, box.size.width, box.size.height};
    return map;
}

std::vector<ShownNode> shownNodes() {
    std::vector<ShownNode> shown;
    if (Scene* scene = director::runningScene()) collect(*scene, shown);
    for (Node* node : director::overlay()->getChildren()) collect(*node, shown);
    return shown;
}

std::vector<ShownNode> findShown(const std::string& name) {
    std::vector<ShownNode> found = shownNodes();
    std::erase_if(found, [wanted = Value(name)](const ShownNode& shown) {
        const Value& facts = shown.facts;
        const bool isNamed = facts["picture"] == wanted || facts["text"] == wanted || facts["class"] == wanted;
        // A node without height still counts when it is asked for by class, since a plain
        // container may have no size of its own.
        return !isNamed || !shown.box.intersects({{}, windowSize()}) || shown.node->getScaleY() == 0 ||
               (facts["class"] != wanted && shown.box.size.height == 0);
    });
    return found;
}

// Empty when no scene runs or the scene has no children.
std::string screenName() {
    const Scene* scene = director::runningScene();
    return scene && !scene->getChildren().empty() ? className(*scene->getChildren().front()) : std::string();
}
