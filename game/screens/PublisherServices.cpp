/*
 * Creates two nodes under the scene's root, one with the ZelkManager, which is handed the consent
 * screen's template, and one with the AdManager.
 */
#include "game/screens/PublisherServices.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/publisher/AdManager.h"
#include "game/publisher/ZelkManager.h"
#include "game/screens/ConsentScreen.h"

void PublisherServices::Place(engine::Scene& scene) {
    engine::Node* zelk = scene.Root()->CreateChild("ZelkManager");
    zelk->AddComponent<ZelkManager>()->GDPRcanvasTemplate = ConsentScreen::Template();
    scene.Root()->CreateChild("AdManager")->AddComponent<AdManager>();
}
