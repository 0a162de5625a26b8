#pragma once

namespace Testing {

/// The first of `count` ports in a row that are free for both TCP and UDP. No other test, in this process or another,
/// is given them while this process lives.
int FreePort(int count = 1);

}  // namespace Testing
