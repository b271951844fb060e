#pragma once
// The game's own commands of the headless driver: `state`, `tapcard`, `dragcard`, `whatsnew`.
namespace engine { class HeadlessDriver; }

namespace GameDriverCommands {
void Register(engine::HeadlessDriver& driver);
}  // namespace GameDriverCommands
