#pragma once

#include "formats/Record.h"

/// The rules of the game: one folder for each topic, each module beside its state record.
///
/// In a state record, time stamps are those of `SharedTime`, enumerations are stored by value and never renumbered, and
/// a member's initialiser is what a save that holds nil there gets.
namespace ConcreteSharedLogic {

using namespace SharedLogic;

}  // namespace ConcreteSharedLogic
