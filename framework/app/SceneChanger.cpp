#include "framework/app/SceneChanger.h"

#include "framework/data/LibraryBase.h"

void SceneChanger::ON(SceneLevel nSceneIndex, const Callback& func, Var wParam, Var lParam) {
    LibraryBase::LoadScene(nSceneIndex, func, wParam, lParam);
}

void SceneChanger::ON(const Callback& func, Var wParam, Var lParam) {
    if (func.IsSet()) func(wParam, lParam);
}

void SceneChanger::OFF() {}
