/*
 * Registers one driver command that can first queue a simulated plug-in event, then answers with a
 * JSON snapshot of the simulator's counters, the recorded addresses and the clipboard text.
 */
#include "engine/app/PublisherSimCommands.h"

#include "engine/app/HeadlessDriver.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PublisherSim.h"

namespace engine {

void AddPublisherSimCommands(HeadlessDriver& driver, PublisherSim& sim) {
    // The handler keeps a reference to `sim`, so the simulator must outlive the command.
    driver.AddCommand("publisher", [&sim](const std::vector<std::string>& args) -> nlohmann::json {
        const std::string what = args.empty() ? "" : args[0];
        if (what == "consent") sim.SendConsentRequest();
        else if (what == "ready") sim.SendInterstitialLoaded();
        else if (!what.empty()) throw HeadlessDriver::CommandError("usage: publisher [consent|ready]");
        // An unknown word throws above, so it gets no snapshot.
        return {{"plugin", sim.HasPlugin()},
                {"localeCalls", sim.LocaleCalls()},
                {"interstitialsRequested", sim.InterstitialsRequested()},
                {"interstitialsShown", sim.InterstitialsShown()},
                {"opened", AddressOpener::Recorded()},
                {"clipboard", Clipboard::Text()}};
    });
}

}  // namespace engine
