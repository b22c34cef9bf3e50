/*
 * Turns picture paths into sprites, an empty path into none, and plays the click sound.
 */
#include "shell/Shell.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Sprite.h"

namespace Core {

SpritePtr SpriteOf(std::string_view picture) {
    return picture.empty() ? nullptr : Sprite::Load(picture);
}

void PlayClickSound() {
    Audio::Play2D("GUI (1)");
}

}  // namespace Core
