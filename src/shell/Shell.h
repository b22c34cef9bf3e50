#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "rules/Rules.h"

namespace Engine {

class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class Image;
class Label;
class Material;
class RectTransform;
class ScrollView;
class Slider;
class Sprite;
class Toggle;
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine

/// The game's scene components, from the shell up to the shop. This is where the engine and the rules meet.
namespace Core {

using namespace Engine;
using namespace ConcreteSharedLogic;

/// The sprite of one of the rules' pictures, such as `item.LoadIcon()`. None for an empty path.
SpritePtr SpriteOf(std::string_view picture);

/// The sound of a pressed button.
void PlayClickSound();

}  // namespace Core
