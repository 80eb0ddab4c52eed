#pragma once

/// What the application says about itself.
namespace soma::product {

inline constexpr const char* Name = "Soma";
inline constexpr const char* Identifier = "org.soma.player";
inline constexpr const char* Company = "Soma";
inline constexpr const char* Version = "1.0.0";
inline constexpr const char* EngineVersion = "Soma Engine 1.0";

} // namespace soma::product
