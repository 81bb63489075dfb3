// The adapters that read and write a property of a scene object's UI components, and the factory
// that picks one by target type.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include "kestrum/tween/core/TweenData.h"
#include "kestrum/tween/core/TweenTargetData.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kestrum::Tween {

// The image element: position, rotation and scale of its rectangle, and its colour.
class TargetImage final : public ITweenTarget<TweenMoveData>,
                          public ITweenTarget<TweenRotationData>,
                          public ITweenTarget<TweenScaleData>,
                          public ITweenTarget<TweenFadeData>,
                          public ITweenTarget<TweenColorData> {
public:
    explicit TargetImage(Platform::SceneObject& object) : m_image(object.GetComponent<Platform::Image>()) {}

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(TweenScaleData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(TweenColorData& data) override;

private:
    Platform::Image* m_image;  // none: the object had no image when the tween was made
};

// The bare rectangle of the object's UI element.
class TargetElementRect final : public ITweenTarget<TweenMoveData>,
                                public ITweenTarget<TweenRotationData>,
                                public ITweenTarget<TweenScaleData> {
public:
    explicit TargetElementRect(Platform::SceneObject& object) : m_elementRect(&object.Rect()) {}

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(TweenScaleData& data) override;

private:
    Platform::ElementRect* m_elementRect;
};

// The group component of the subtree (added when the object has none): its alpha, and with it
// whether the subtree takes input.
class TargetElementGroup final : public ITweenTarget<TweenFadeData> {
public:
    explicit TargetElementGroup(Platform::SceneObject& object);

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(TweenFadeData& data) override;

private:
    Platform::ElementGroup* m_elementGroup;
};

// The text element: a number shown as text, and the text colour.
class TargetText final : public ITweenTarget<TweenNumberData>,
                         public ITweenTarget<TweenColorData>,
                         public ITweenTarget<TweenFadeData> {
public:
    explicit TargetText(Platform::SceneObject& object) : m_text(object.GetComponent<Platform::Text>()) {}

    TweenNumberData& GetTargetData(TweenNumberData& data) override;
    void SetTargetData(TweenNumberData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(TweenColorData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(TweenFadeData& data) override;

private:
    Platform::Text* m_text;
};

// A number as the text shows it: rounded to a whole number (halves away from zero), no separators.
std::string FormatWholeNumber(float value);

template <class T>
class TweenTargetFactory {
public:
    using Creator = std::function<std::unique_ptr<ITweenTarget<T>>(Platform::SceneObject&)>;

    TweenTargetFactory() {
        m_targets[TargetType::Image] = &CreateTargetImage;
        m_targets[TargetType::ElementGroup] = &CreateTargetElementGroup;
        m_targets[TargetType::ElementRect] = &CreateTargetElementRect;
        m_targets[TargetType::Text] = &CreateTargetText;
    }

    // The adapter for the target type, or nullptr when that adapter cannot drive this property.
    std::unique_ptr<ITweenTarget<T>> Create(TargetType targetType, Platform::SceneObject& object) const {
        const auto it = m_targets.find(targetType);
        return it == m_targets.end() ? nullptr : it->second(object);
    }

    static std::unique_ptr<ITweenTarget<T>> CreateTargetImage(Platform::SceneObject& object) {
        return CreateIfHandled<TargetImage>(object);
    }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetElementGroup(Platform::SceneObject& object) {
        return CreateIfHandled<TargetElementGroup>(object);
    }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetElementRect(Platform::SceneObject& object) {
        return CreateIfHandled<TargetElementRect>(object);
    }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetText(Platform::SceneObject& object) {
        return CreateIfHandled<TargetText>(object);
    }

private:
    template <class Adapter>
    static std::unique_ptr<ITweenTarget<T>> CreateIfHandled(Platform::SceneObject& object) {
        if constexpr (std::is_base_of_v<ITweenTarget<T>, Adapter>) return std::make_unique<Adapter>(object);
        else return nullptr;
    }

    std::map<TargetType, Creator> m_targets;
};

}  // namespace Kestrum::Tween
