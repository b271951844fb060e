#pragma once
// The publisher bridge and the advert sequencer, placed in the first screen; they keep
// themselves across screens, and later copies remove themselves.
namespace engine { class Scene; }

namespace PublisherServices {
void Place(engine::Scene& scene);
}  // namespace PublisherServices
