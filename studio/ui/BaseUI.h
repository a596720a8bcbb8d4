#pragma once
// An abstract host of screens on a canvas: clones its screen templates onto the
// canvas at creation and finds them by class.

#include "platform/content/ComponentRegistry.h"
#include "studio/ui/BaseScreen.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

class Canvas;

class BaseUI : public Behaviour {
public:
    std::vector<Ref<GameObject>> screenTemplates;   // each carries a BaseScreen
    std::vector<Ref<BaseScreen>> screens;           // the clones, in template order
    std::map<std::string, Ref<BaseScreen>> screenList;

    [[nodiscard]] ::Canvas* Canvas() const { return canvas.Get(); }
    void SetScreensActive(bool value);
    // Each screen's Init, then hides it.
    void Init();
    // The back key goes to the last active screen in template order.
    virtual void OnClickBackButton();

    template <class T>
    T* GetScreen() {
        const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(T)));
        if (!type) return nullptr;
        const auto it = screenList.find(type->name);
        return it == screenList.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
    }
    template <class T>
    void ShowScreen() {
        if (T* screen = GetScreen<T>()) screen->Show();
    }

protected:
    BaseUI() = default;
    void OnCreated() override;

private:
    Ref<::Canvas> canvas;
};
