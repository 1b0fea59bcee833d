#pragma once

// What a skill routine's blow does when it lands, in place of the standard damage: one function
// per effect, handed to the attack through nextFunctionAfterAttack.

namespace game {

class Gladiator;

using OnHit = void (*)(Gladiator&);

}  // namespace game
