// What the scene says about one screen: its identifier and whether the scene starts with it shown.
#pragma once

#include <string>
#include <utility>

namespace Kestrum::UI {

struct ViewData {
    std::string m_viewId;      // matched exactly, letter case included
    bool m_isDefault = false;  // shown when the scene starts

    ViewData() = default;
    ViewData(std::string viewId, bool isDefault) : m_viewId(std::move(viewId)), m_isDefault(isDefault) {}
};

}  // namespace Kestrum::UI
