/*
 * Flips each stored volume between 0 and its default, then redraws both switches from those stored
 * volumes, so no separate on/off flag has to be kept in step.
 */
#include "game/interface/SfxMusicOnOff.h"

#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/app/MyDef.h"
#include "game/interface/SwitchPicture.h"

void SfxMusicOnOff::RefreshLabels() {
    const GDManager* gd = GDManager::Instance();
    SwitchPicture::Show(sfxButton, gd->SfxVolume() > 0, spriteOn, spriteOff);
    SwitchPicture::Show(musicButton, gd->musicVolume > 0, spriteOn, spriteOff);
}

void SfxMusicOnOff::OnSoundButtonPressed() {
    GDManager* gd = GDManager::Instance();
    // Any level above 0 counts as on: 0.1 goes to 0, and the next press gives the default, not
    // 0.1.
    gd->SetSfxVolume(gd->SfxVolume() > 0 ? 0 : MyDef::defaultSfxVolume);
    RefreshLabels();
}

void SfxMusicOnOff::OnMusicButtonPressed() {
    GDManager* gd = GDManager::Instance();
    if (gd->musicVolume > 0) {
        gd->musicVolume = 0;
        GSManager::Instance()->StopMusic(false);
    } else {
        gd->musicVolume = MyDef::defaultMusicVolume;
        GSManager::PlaySceneMusic();
    }
    RefreshLabels();
}
