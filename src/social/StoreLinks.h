#pragma once
/// The store addresses the game opens: the maker's developer page and the details pages of three promoted apps.
#include <string>

class StoreLinks {
public:
    /// The store's developer page of the game's maker.
    static inline std::string developerPage = "https://store.example/dev?id=BrimlyGames";
    /// The store's app-details address; an app's identifier follows it.
    static inline std::string detailsAddress = "https://store.example/details?id=";
    /// Identifiers of the three promoted apps.
    static inline std::string promoAppA = "com.brimly.promo.a";
    static inline std::string promoAppB = "com.brimly.promo.b";
    static inline std::string promoAppC = "com.brimly.promo.c";

    /// The details page of an app: detailsAddress followed by its identifier.
    static std::string Details(const std::string& appId);
};
