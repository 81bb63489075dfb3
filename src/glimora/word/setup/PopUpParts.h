// The pop-up views of the game and the menu: a hidden full-screen view that fades in and out, the
// rounded panel over a dimmed screen, and the panel's labels and colours.
#pragma once

#include <string>

#include "glimora/word/setup/SetupParts.h"
#include "kestrum/ui/views/CScreen.h"

namespace Glimora::Word {

inline constexpr const char* kShowTweenId = "onshowscreen";
inline constexpr const char* kHideTweenId = "onhidescreen";
inline constexpr float kShowSeconds = 0.3f;
inline constexpr float kHideSeconds = 0.2f;

inline constexpr Color kDim{0.04f, 0.05f, 0.14f, 0.72f};
inline constexpr Color kPanelInk{0.45f, 0.24f, 0.07f, 1.0f};
inline constexpr Color kPanelTitle{0.90f, 0.42f, 0.10f, 1.0f};
inline constexpr Color kPanelMuted{0.50f, 0.38f, 0.28f, 1.0f};

// A hidden full-screen view: its screen, and a fade of the whole view in and out.
SceneObject& View(SceneObject& canvas, const std::string& name, const std::string& viewId, Kestrum::UI::CScreen*& screen);

// The rounded panel of a pop-up view over a dimmed screen, which takes every touch around it. The
// panel pops as the view shows and sinks a little as it hides.
SceneObject& PopUpPanel(SceneObject& view, const Platform::SpriteStore& sprites, Vector2 size);

// A line of bold text, as wide as a panel.
Platform::Text& Label(SceneObject& parent, const std::string& name, Vector2 position, const std::string& text,
                      int fontSize, Color color);

// Lets a pop-up panel change its height later: its pictures follow its size.
void LetPanelGrow(SceneObject& panel);

// Keeps a label of a growing panel at the panel's top edge, its position counted from there.
Platform::Text& AtTopEdge(Platform::Text& text);

}  // namespace Glimora::Word
