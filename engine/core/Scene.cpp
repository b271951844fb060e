/*
 * Creates a scene's root node, named after the scene, and marks it as such.
 */
#include "engine/core/Scene.h"

#include "engine/core/Node.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)), _root(Node::New(_name)) { _root->MarkSceneRoot(this); }

Scene::~Scene() = default;

}  // namespace engine
