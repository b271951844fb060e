#pragma once
// A loaded screen: a named root node whose children are the screen's top-level objects.
#include <memory>
#include <string>

namespace engine {

class Node;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& Name() const { return _name; }
    Node* Root() const { return _root.get(); }

private:
    std::string _name;
    std::shared_ptr<Node> _root;
};

}  // namespace engine
