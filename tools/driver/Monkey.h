#pragma once

namespace driver {

class Driver;

/// Does that many random things that a player could do: taps, double taps, drags, waits, pauses and resumes. It leaves
/// the app running and the finger lifted. The driver's seed decides what it does.
void Monkey(Driver& driver, int actions);

}  // namespace driver
