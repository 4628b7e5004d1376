#pragma once

// What a building slot's special handler is asked to do.
enum class SpecialHandleType : int { Create = 0, Update = 1, Delete = 2 };
