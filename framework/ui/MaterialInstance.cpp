/*
 * Does its work once in OnCreated. A graphic on the default UI material keeps sharing it, and the
 * component removes itself even when there is nothing to copy.
 */
#include "framework/ui/MaterialInstance.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

void MaterialInstance::OnCreated() {
    if (Graphic* graphic = GetComponent<Graphic>(); graphic && !LibraryBase::IsDefaulUIMaterial(graphic->material.Get()))
        graphic->material = LibraryBase::Instance(graphic->material.Get());
    LibraryBase::Destroy(this);
}

REGISTER_COMPONENT(MaterialInstance, Behaviour);
