#pragma once

// The ticket filter options every command that judges or makes tickets takes: --total A-B, --odd A-B,
// --low A-B, --run N, --same-digit N, --decade N, --repeats A-B, --birthday N, --not-drawn.

#include "cli_support.h"
#include "play/ticket_filter.h"

#include <initializer_list>
#include <vector>

namespace karvo::cli {

// The options in a command's synopsis (a literal, so that it joins the synopsis texts of main.cpp).
#define KARVO_FILTER_SYNOPSIS                                                                                  \
    "[--total A-B] [--odd A-B] [--low A-B] [--run N] [--same-digit N] [--decade N] [--repeats A-B] "         \
    "[--birthday N] [--not-drawn]"

// The command's own options followed by the filter options.
std::vector<OptionSpec> withFilterOptions(std::initializer_list<OptionSpec> own);

// The filters the options ask for (none given: no filter). UsageError for a value a filter cannot take.
play::TicketFilters filtersFromOptions(const ParsedArguments& parsed);

} // namespace karvo::cli
