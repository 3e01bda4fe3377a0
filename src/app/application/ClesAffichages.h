#pragma once
// The keys and display types of the work groups, read without windows: the split of a full
// display key, the translations of the older, flatter layout into the daily-management one,
// the display type a current display stands for, and the program-wide values that follow the
// user's activations (held by the work-group set).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/TablesAffichages.h"

namespace brevanor {

// The keys of the twelve work groups in the order of the work-group bar, which depends on the
// daily-management layout.
std::vector<std::string_view> OrdreGroupesDeTravail(bool gestionQuotidienne);

// The three parts of a full display key ("ZOKANNUEL.PROF.LISTE"); a missing part is empty.
struct TCleAffichage {
  std::string Groupe, Onglet, Affichage;
  bool operator==(const TCleAffichage&) const = default;
};

// The first three parts of the key cut at "."; an empty key gives three empty parts.
TCleAffichage DecouperCleAffichage(std::string_view cle);

// The present display type of an older one (unchanged outside the daily-management layout).
std::uint8_t TypeGroupeDeTravail(const IContexteAffichages& contexte, std::uint8_t type, std::string_view onglet,
                                 std::string_view affichage);
// The present work-group key of an older one (unchanged outside the daily-management layout).
std::string CleGroupeDeTravail(const IContexteAffichages& contexte, std::string_view cle, std::string_view onglet,
                               std::string_view affichage);
// The display type that the current display stands for, given its work group's type and its
// tab and display keys.
std::uint8_t TypeDeLAffichage(const IContexteAffichages& contexte, std::uint8_t typeGroupe, std::string_view onglet,
                              std::string_view affichage);
// The tabs whose lists print labels through the letters action.
bool OngletAvecEtiquettes(std::string_view groupe, std::string_view onglet);

// The values that follow the activations made with notification, 0 at start.
struct TValeursAffichages {
  // The display type of the work group last activated with notification.
  std::uint8_t TypeAffichageCourant = 0;
  // The resource genre of the tab last activated with notification when it has one.
  std::uint8_t GenreOngletCourant = 0;

  void GroupeActive(std::uint8_t typeAffichage, bool notifie) {
    if (notifie) TypeAffichageCourant = typeAffichage;
  }
  void OngletActive(std::uint8_t genreOnglet, bool notifie) {
    if (notifie && genreOnglet != SansGenreOnglet) GenreOngletCourant = genreOnglet;
  }
  static constexpr std::uint8_t SansGenreOnglet = 255;
};

}  // namespace brevanor
