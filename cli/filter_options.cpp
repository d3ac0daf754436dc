#include "filter_options.h"

namespace karvo::cli {

std::vector<OptionSpec> withFilterOptions(std::initializer_list<OptionSpec> own)
{
    std::vector<OptionSpec> options(own);
    for (unsigned k = 0; k < play::kFilterKinds; ++k) {
        const auto kind = static_cast<play::FilterKind>(k);
        options.push_back({play::filterName(kind), kind != play::FilterKind::pastDraw});
    }
    return options;
}

play::TicketFilters filtersFromOptions(const ParsedArguments& parsed)
{
    play::TicketFilters filters;
    for (unsigned k = 0; k < play::kFilterKinds; ++k) {
        const std::string name = play::filterName(static_cast<play::FilterKind>(k));
        const auto value = parsed.value(name);
        if (!value)
            continue;
        if (const Status set = play::setFilter(filters, name, *value); !set)
            throw UsageError("option --" + name + " cannot take \"" + *value + "\" (A-B, or N)");
    }
    return filters;
}

} // namespace karvo::cli
