#pragma once
// The site pairs of the school parameters' sites page: a temporary record table of every
// ordered pair (first site, second site) of distinct sites, with the journey recorded for it,
// sorted by the first site's name, then the second's (locale order, case ignored). (A, B) and
// (B, A) are two rows, each with its own journey when one exists. The table belongs to the
// state that holds it (the displays' module of the application) and goes with it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/orders/Genres.h"
#include "model/reference/Sites.h"

namespace brevanor {

class TNetBase;

// A row: the two names cut to 30 characters (Windows-1252, so never inside a character), the
// journey flag, the journey record's number and its duration (a stored duration, days).
struct TypePaireSites {
  TTexteCourt<LargeurNomSite> PremierSite;
  TTexteCourt<LargeurNomSite> SecondSite;
  std::uint8_t AvecTrajet = 0;
  std::uint8_t Reserve1 = 0;
  std::uint32_t Trajet = 0;
  std::uint32_t Reserve2 = 0;
  double DureeTrajet = 0;
};
static_assert(offsetof(TypePaireSites, SecondSite) == 31);
static_assert(offsetof(TypePaireSites, AvecTrajet) == 62);
static_assert(offsetof(TypePaireSites, Trajet) == 64);
static_assert(offsetof(TypePaireSites, DureeTrajet) == 72);
static_assert(sizeof(TypePaireSites) == 80);

// The table's one index: first name, then second name.
inline constexpr std::int32_t IndexPairesSitesNoms = 1;

// Who holds the table; freed when it goes. Not copied.
struct TEtatPairesSites {
  TEtatPairesSites() = default;
  ~TEtatPairesSites();
  TEtatPairesSites(const TEtatPairesSites&) = delete;
  TEtatPairesSites& operator=(const TEtatPairesSites&) = delete;
  void* Table = nullptr;  // the record table's handle; nil until built
};

// Frees any former table and builds it again from the base's sites (in the order of their names)
// and journeys; the journey table's position kept. No site or one: an empty table.
void ConstruirePairesSites(TEtatPairesSites& etat, TNetBase* base);
// The rows; 0 without a table.
std::uint32_t NombrePairesSites(const TEtatPairesSites& etat);
void LibererPairesSites(TEtatPairesSites& etat);
// The row at the position (from 1) in the names' order; false (row zeroed) when none is there.
bool LirePaireSites(const TEtatPairesSites& etat, std::uint32_t position, TypePaireSites& ligne);
// A row's names (UTF-8) and its journey's duration in hours and minutes (empty without journey).
std::string PremierSitePaire(const TypePaireSites& ligne);
std::string SecondSitePaire(const TypePaireSites& ligne);
std::string TexteDureePaire(const TypePaireSites& ligne);

}  // namespace brevanor
