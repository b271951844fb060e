#pragma once
// The driver's view of the simulated publisher plug-in, with --publisher-sim:
//   publisher              what the app asked of it, and the addresses it had opened
//   publisher consent      the plug-in asks for consent (delivered at the next frame)
//   publisher ready        the plug-in reports an interstitial ready
namespace engine {

class HeadlessDriver;
class PublisherSim;

void AddPublisherSimCommands(HeadlessDriver& driver, PublisherSim& sim);

}  // namespace engine
