/*
 * Keeps the owner's list and the components' owner pointers in step, whichever side is destroyed
 * first.
 */
#include "vcl/component.h"

#include <algorithm>

namespace tolvira {

TComponent::TComponent(TComponent* owner, Text name) : name_(std::move(name)), owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  for (TComponent* c : components_) c->owner_ = nullptr;
  if (owner_) std::erase(owner_->components_, this);
}

}  // namespace tolvira
