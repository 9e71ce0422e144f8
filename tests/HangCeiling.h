#pragma once

// How long a test waits for something that takes a fraction of a second on
// an idle machine. Only a real hang reaches it, however busy the machine is,
// so a wait that ends early ends as soon as the awaited event comes.
constexpr int HangCeilingMs = 60000;
