#pragma once
// The order forms that the alternation, calendar and student kinds complete: their published
// parameters and the cuts of their texts (an alternation's code to 3 characters, a calendar's
// label to 25). Their Traiter comes with each kind; until then they run nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/OrdresDB.h"

namespace brevanor {

inline constexpr std::uint32_t LargeurCodeAlternance = 3;
inline constexpr std::uint32_t LargeurLibelleCalendrier = 25;
// A text held to its first N characters (Windows-1252), as a short text keeps it.
std::string TexteCoupe(std::string_view texte, std::uint32_t largeur);

// A unit order, then an array order, carrying the school year (a year genre) to which the
// change of a student's field applies (published "_GenreAnnee").
class TOrdreDBReseauUnitaireModifierGenreAnnee : public TOrdreDBReseauUnitaire {
  BV_CLASSE(TOrdreDBReseauUnitaireModifierGenreAnnee)

 public:
  TOrdreDBReseauUnitaireModifierGenreAnnee() = default;
  TOrdreDBReseauUnitaireModifierGenreAnnee(TNetQo* table, std::uint8_t mode, std::uint32_t genreAnnee);
  // The parameters given at creation, published once constructed.
  void Construire() override;

 private:
  std::uint32_t GenreAnnee = 0;
};
class TOrdreDBReseauTableauModifierGenreAnnee : public TOrdreDBReseauTableau {
  BV_CLASSE(TOrdreDBReseauTableauModifierGenreAnnee)

 public:
  TOrdreDBReseauTableauModifierGenreAnnee() = default;
  TOrdreDBReseauTableauModifierGenreAnnee(TArrayOfNumero* positions, std::uint8_t mode, std::uint32_t genreAnnee,
                                          TNetQo* table);
  // The parameters given at creation, published once constructed.
  void Construire() override;

 private:
  std::uint32_t GenreAnnee = 0;
};

// Creation of an alternation: Code (at most 3 characters), Numerateur, _ChoixFrequence,
// _DomaineAlternance (the week set's seven bytes in an Int64).
class TCustomOrdreCreerAlternance : public TOrdreDBReseauCreation {
  BV_CLASSE(TCustomOrdreCreerAlternance)

 public:
  TCustomOrdreCreerAlternance() = default;
  TCustomOrdreCreerAlternance(TNetQo* table, std::string_view code, std::uint8_t mode,
                              const TypeDomaineHebdomadaire& semaines, std::uint32_t choixFrequence,
                              std::uint32_t numerateur);
  // The parameters given at creation, published once constructed.
  void Construire() override;

 private:
  std::string Code;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t ChoixFrequence = 0, Numerateur = 0;
};
// A new code for the current alternation (at most 3 characters).
class TCustomOrdreModifierCodeAlternance : public TOrdreDBReseauUnitaire {
  BV_CLASSE(TCustomOrdreModifierCodeAlternance)

 public:
  TCustomOrdreModifierCodeAlternance() = default;
  TCustomOrdreModifierCodeAlternance(TNetQo* table, std::string_view code, std::uint8_t mode);
  // The parameters given at creation, published once constructed.
  void Construire() override;

 private:
  std::string Code;
};
// Creation of a calendar: Libelle (at most 25 characters), _Modele, Rang.
class TCustomOrdreCreerCalendrier : public TOrdreDBReseauCreation {
  BV_CLASSE(TCustomOrdreCreerCalendrier)

 public:
  TCustomOrdreCreerCalendrier() = default;
  TCustomOrdreCreerCalendrier(TNetQo* table, std::string_view libelle, std::uint8_t mode, std::uint32_t rang,
                              std::uint32_t modele);
  // The parameters given at creation, published once constructed.
  void Construire() override;

 private:
  std::string Libelle;
  std::uint32_t Rang = 0, Modele = 0;
};
// A new label for the current calendar (at most 25 characters).
class TCustomOrdreModifierLibelleCalendrier : public TOrdreDBReseauUnitaire {
  BV_CLASSE(TCustomOrdreModifierLibelleCalendrier)

 public:
  TCustomOrdreModifierLibelleCalendrier() = default;
  TCustomOrdreModifierLibelleCalendrier(TNetQo* table, std::string_view libelle, std::uint8_t mode);
  // The parameters given at creation, published once constructed.
  void Construire() override;

 private:
  std::string Libelle;
};

}  // namespace brevanor
