/*
 * Declares read-only views of the spell, prayer and sign picker tables.
 */
#pragma once

#include <span>
#include <string_view>

namespace ostrogar {

std::span<const std::string_view> SpellCatalogue();
std::span<const std::string_view> PrayerCatalogue();
std::span<const std::string_view> SignCatalogue();

}  // namespace ostrogar
