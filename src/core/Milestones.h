#pragma once

#include <array>

namespace evermarch {

/// A stage, and the step of the beginner guide that asks for it.
struct Milestone {
    int stage;
    int goal;
};

inline constexpr std::array<Milestone, 35> milestones{
    {{10, 5},    {20, 7},    {50, 12},   {100, 23},  {200, 30},  {250, 32},  {300, 33},
     {350, 36},  {400, 37},  {450, 40},  {500, 41},  {550, 43},  {600, 44},  {650, 45},
     {700, 46},  {750, 47},  {800, 48},  {850, 49},  {900, 50},  {950, 51},  {1000, 52},
     {1100, 53}, {1200, 54}, {1300, 55}, {1400, 56}, {1500, 57}, {1750, 58}, {2000, 59},
     {2500, 60}, {3000, 61}, {3500, 62}, {4000, 63}, {4500, 64}, {5000, 65}, {10000, 66}}};

} // namespace evermarch
