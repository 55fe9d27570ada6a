#pragma once
// TComponent: a named model with an owner and one observer callback for a front end.

#include <functional>
#include <vector>

#include "platform/text.h"
#include "vcl/types.h"

namespace tolvira {

/// The owner lists the components it owns but does not delete them: a window holds its
/// controls as members. Destroying either side unlinks it from the other. Not copyable.
class TComponent {
 public:
  explicit TComponent(TComponent* owner = nullptr, Text name = {});
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const Text& name() const { return name_; }
  void setName(Text name) { name_ = std::move(name); }
  TComponent* owner() const { return owner_; }
  const std::vector<TComponent*>& components() const { return components_; }

  /// Tells the front end that something it shows changed. Set by the front end; one per model.
  std::function<void()> onChanged;

 protected:
  void changed() {
    if (onChanged) onChanged();
  }
  /// Stores value and notifies when it differs; returns whether it changed.
  template <class T, class U>
  bool assign(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    changed();
    return true;
  }

 private:
  Text name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};

}  // namespace tolvira
