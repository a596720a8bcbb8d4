/*
 * Forwards name, tag and transform requests to the owning game object; only GetName allows for a
 * component that has no owner yet.
 */
#include "platform/scene/Component.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name; }
std::string Component::GetName() const { return owner ? owner->name : std::string(); }
bool Component::CompareTag(const std::string& tag) const { return owner->CompareTag(tag); }

const std::string& Component::TypeName() const { return ComponentRegistry::NameOf(*this); }
