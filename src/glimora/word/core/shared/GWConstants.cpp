/*
 * Defines the one colour whose value the header leaves out.
 */
#include "glimora/word/core/shared/GWConstants.h"

namespace Glimora::Word {

const Platform::Color GWConstants::LevelContentTextInactive(0.63f, 0.63f, 0.51f, 1.0f);

}  // namespace Glimora::Word
