#pragma once

// Wheels that a group of permutations of the numbers maps onto themselves. Such a wheel is a union of
// orbits (a ticket with all its images), so its search picks whole orbits: a problem many times smaller
// than picking tickets one by one, and one whose good answers are often good wheels. They make strong
// starting points for the ticket-by-ticket search.

#include "wheel_verify.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace karvo::play {

// The numbers 0 ... cycle * copies - 1 form `copies` blocks of `cycle` numbers; the group turns every
// block by one place at a time and, with turnCopies, also moves each block onto the next. The numbers
// after the blocks stay where they are.
struct WheelSymmetry
{
    unsigned cycle = 1;
    unsigned copies = 1;
    bool turnCopies = false;

    bool operator==(const WheelSymmetry&) const = default;
};

// The symmetries worth trying for v numbers (at most three of them fixed), the likelier first.
std::vector<WheelSymmetry> wheelSymmetries(unsigned v);

// Every permutation of the group, as the image of each number 0 ... v - 1 (the identity first).
std::vector<std::vector<std::uint8_t>> symmetryGroup(unsigned v, const WheelSymmetry& symmetry);

// The image of a set of numbers under one permutation of the group.
NumberMask permuted(NumberMask set, const std::vector<std::uint8_t>& permutation);

struct SymmetricSearchHooks
{
    std::function<bool(std::uint64_t moves)> stop; // asked now and then: true ends the search
    std::function<void(std::size_t size)> solved;  // told each smaller complete wheel
};

struct SymmetricWheel
{
    std::vector<NumberMask> tickets; // a complete wheel the group maps onto itself; empty when none
    std::uint64_t moves = 0;         // swaps of orbits weighed
};

// Builds a wheel of whole orbits greedily, then shrinks it by annealing over orbits until `hooks.stop`
// says so or the size reaches `floor`. Empty when the problem is too large to enumerate its orbits.
// Deterministic for a given seed and the same answers of `stop`.
SymmetricWheel symmetricWheel(const Guarantee& guarantee, unsigned ticketSize, const WheelSymmetry& symmetry,
                              std::uint64_t seed, std::size_t floor, const SymmetricSearchHooks& hooks);

} // namespace karvo::play
