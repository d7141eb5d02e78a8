// A widget's reference to another component that survives cloning: a target inside the widget's own
// subtree is found again in the clone by its child indices; a target elsewhere stays shared. A target
// that has been deleted reads as null.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/Transform.h"

#include <optional>
#include <vector>

template <class T> class ComponentLink {
public:
    ComponentLink() = default;
    ComponentLink(T* target) { Point(target); } // NOLINT: links read like plain pointers

    /// The copy for a clone of originalOwner's object.
    static ComponentLink ForClone(const ComponentLink& other, const GameObject& originalOwner) {
        ComponentLink link;
        T* target = other.Get(originalOwner);
        if (target == nullptr) {
            return link;
        }
        std::vector<int> path;
        for (const Transform* t = &target->gameObject().transform(); t != nullptr; t = t->parent()) {
            if (t == &originalOwner.transform()) {
                link.path_.emplace(path.rbegin(), path.rend());
                return link;
            }
            path.push_back(t->GetSiblingIndex());
        }
        link.Point(target);
        return link;
    }

    T* Get(const GameObject& owner) const {
        if (path_) {
            const Transform* t = &owner.transform();
            for (int index : *path_) {
                if (index < 0 || index >= t->childCount()) {
                    t = nullptr;
                    break;
                }
                t = t->GetChild(index);
            }
            Point(t != nullptr ? t->gameObject().template GetComponent<T>() : nullptr);
            // While a clone is being built its children come after its components: try again later.
            if (target_ != nullptr) {
                path_.reset();
            }
        }
        if (target_ != nullptr && !lifetime_.alive()) {
            target_ = nullptr;
        }
        return target_;
    }

private:
    void Point(T* target) const {
        target_ = target;
        lifetime_ = target != nullptr ? target->lifetime() : LifetimeToken::Watch();
    }

    mutable T* target_ = nullptr;
    mutable LifetimeToken::Watch lifetime_;
    mutable std::optional<std::vector<int>> path_;
};
