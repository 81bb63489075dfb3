// The sound effects the game asks for by name against the clips the build synthesises.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "glimora/rategame/RateGameManager.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"

namespace {

using Kestrum::Word::Assembling::Constants;

// A name without a clip would be silently ignored by the effects manager: nothing would sound.
TEST(GameSoundsTest, EveryEffectTheGameNamesIsAClipOfTheBuild) {
    const std::filesystem::path folder = std::filesystem::path(GLIMORA_TEST_ASSETS_DIR) / "audio" / "sfx";
    for (const char* name : {Constants::SfxCling, Constants::SfxWordRevealed, Constants::SfxShuffleLetters,
                             Constants::SfxButton, Constants::SfxWordCompleted, Constants::SfxEnding,
                             Constants::SfxFireworks, Constants::SfxWrongWord,
                             Kestrum::Word::Assembling::WAWordAssembler::kSfxConnect,
                             RateGameSystem::RateGameManager::kPressSound}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto bytes = Platform::Files::ReadBytes(folder / (std::string(name) + ".wav"), &error);
        ASSERT_TRUE(bytes) << error;
        const auto wav = Platform::ParseWav(*bytes, &error);
        ASSERT_TRUE(wav) << error;
        EXPECT_GT(wav->Length(), 0.05);
    }
}

}  // namespace
