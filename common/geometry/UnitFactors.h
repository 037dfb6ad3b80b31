// Factors between the two unit systems a project may be kept in.
#pragma once

namespace units {

// kN in one tf (kN.m in one tf.m): the factor by which the routines that
// work in SI take a gravitational force.
inline constexpr double kKiloNewtonPerTonneForce = 9.80665;

}  // namespace units
