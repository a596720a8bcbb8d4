#pragma once
// The published instance of a scene-wide component: `This` points at the live one
// while it exists. The component publishes itself at its creation and withdraws at
// its destruction only while it is still the published one, so a newer instance is
// never cleared by an older one going away. Every new run starts with none.

#include "platform/core/Ref.h"
#include "platform/core/RunReset.h"

template <class T>
class SceneInstance {
public:
    static inline Ref<T> This;
    [[nodiscard]] static T* Get() { return This.Get(); }

protected:
    static void Publish(T* self) {
        (void)reset;
        This = self;
    }
    static void Withdraw(const T* self) {
        if (This.Raw() == self) This.Reset();
    }

private:
    static inline const bool reset = RunReset::Register([] { This.Reset(); });
};

// A component of base `Base` that publishes itself as T::This from its creation to
// its destruction.
template <class T, class Base>
class Published : public Base, public SceneInstance<T> {
public:
    void OnCreated() override {
        SceneInstance<T>::Publish(static_cast<T*>(this));
        Base::OnCreated();
    }
    void OnDestroyed() override {
        SceneInstance<T>::Withdraw(static_cast<T*>(this));
        Base::OnDestroyed();
    }
};
