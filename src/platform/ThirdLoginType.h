#pragma once
// The provider of a third-party login.
enum class ThirdLoginType : int { Facebook = 0, AppleId = 1 };
