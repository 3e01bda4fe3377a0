#pragma once
// Travel times between two sites ("TRAJETSITE", module 151): one record per ordered pair of
// sites (A, B), (B, A) being another, with the time as a duration. A site's travel times are
// made with a zero duration when the site is made, and go with it. Bases below 13 stored the
// time as a count of minutes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

struct TypeTrajetSite {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t SiteA = 0;
  std::uint32_t SiteB = 0;
  double DureeTrajet = 0;  // days
  // Working fields: the site of the order creating a site's travel times, the minutes of the
  // older layout.
  std::uint32_t Site = 0;
  std::uint32_t MinutesAnciennes = 0;
};
static_assert(offsetof(TypeTrajetSite, DureeTrajet) == 16);

inline constexpr std::uint32_t ModuleTrajetSite = 151;
inline constexpr std::uint32_t TailleReseauTrajetSite = 24;
// Codes of the kind: departure site missing, arrival site missing, a site unreachable while
// making travel times.
inline constexpr std::uint32_t CodeSiteDepartInexistant = 133;
inline constexpr std::uint32_t CodeSiteArriveeInexistant = 134;
inline constexpr std::uint32_t CodeErreurCreationTrajets = 135;
extern const TGenreTable GenreTrajetSite;
void InitialiserTrajetsSites();

TNetGenre* TableTrajetsSites(TNetBase* base);
// The record; a zeroed one when missing.
TypeTrajetSite LireTrajetSite(TNetBase* base, std::uint32_t trajet);
// The table positioned on the travel time of the ordered pair (index 3), or of that ident;
// true when found.
bool ChercherTrajetSite(TNetBase* base, std::uint32_t siteA, std::uint32_t siteB);
bool ChercherTrajetSiteParIdent(TNetBase* base, std::uint32_t ident);
// The travel times that start at the site, then those that end there (index 3, then 4).
std::vector<std::uint32_t> TrajetsDuSite(TNetBase* base, std::uint32_t site);
// Calls the routine on each travel time of the site (made current) until it answers true;
// the position kept. True when a call answered true.
bool PourChaqueTrajetDuSite(TNetBase* base, std::uint32_t site, const std::function<bool(std::uint32_t)>& routine);
// The travel time in hours and minutes; empty for a missing record.
std::string TexteDureeTrajet(TNetBase* base, std::uint32_t trajet);

// The procedures (true on success, the error in resultat). A creation makes the new record
// current.
bool CreerTrajetSite(TNetBase* base, std::uint32_t siteA, std::uint32_t siteB, double duree,
                     TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerTrajetSiteSurModele(TNetBase* base, const TypeTrajetSite& modele, TResultatParCode** resultat,
                              std::uint8_t mode = 0);
// The travel times of the site table's current site to and from every other site.
bool CreerTrajetsDuSiteCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerTrajetsDuSite(TNetBase* base, std::uint32_t site, TResultatParCode** resultat, std::uint8_t mode = 0);
// Every missing ordered pair of the existing sites.
bool CreerTrajetsDesSitesExistants(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerTrajetSite(TNetBase* base, std::uint32_t trajet, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerTrajetsSite(TNetBase* base, const std::vector<std::uint32_t>& trajets, TResultatParCode** resultat,
                          std::uint8_t mode = 0);
bool ModifierDureeTrajet(TNetBase* base, std::uint32_t trajet, double duree, TResultatParCode** resultat,
                         std::uint8_t mode = 0);
bool ModifierDureeTrajets(TNetBase* base, const std::vector<std::uint32_t>& trajets, double duree,
                          TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
