#pragma once
// The sites of the establishment ("SITE", module 144): a name of at most 30 characters, unique
// case ignored, and a colour. A new base has the default site, named by the translation of
// "WinEtatNomSiteDefaut", colour 0xC0C0C0; it cannot be renamed, nor deleted unless forced.
// Rooms belong to a site (read through IRessourcesClasses), a course may name its own; the site
// of a course is its own, else that of its first room on the weeks that has one. Deleting a
// site takes it off its courses through the timetable facade (in the order's mode), gives its
// rooms the default site and deletes its travel times.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TNetParametresFusion;
class TResultatParCode;

inline constexpr std::uint32_t ModuleSite = 144;
inline constexpr std::uint32_t LargeurNomSite = 30;
inline constexpr std::uint32_t CouleurSiteParDefaut = 0xC0C0C0;

struct TypeSite {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LargeurNomSite> Nom;
  std::uint32_t Couleur = 0;  // RGB
};
static_assert(offsetof(TypeSite, Couleur) == 40);

extern const TGenreTable GenreSite;  // "SITE"

// Reads of the sites of a base; a number that names no site reads as empty and 0. Reads by
// number keep the table's position.
class TSite {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Lire(TNetBase* base, std::uint32_t site, TypeSite& sortie);
  static bool Existe(TNetBase* base, std::uint32_t site);
  static std::uint32_t Nombre(TNetBase* base);
  // The default site's name: the translation of "WinEtatNomSiteDefaut", cut to 30 characters.
  static std::string NomParDefaut();
  // The site of that name (cut to 30 characters, case ignored); 0 when none.
  static std::uint32_t NumeroDeNom(TNetBase* base, std::string_view nom);
  static std::uint32_t NumeroSiteParDefaut(TNetBase* base);
  // Searches that make the site found current; false (position kept) when none.
  static bool ChercherSiteParDefaut(TNetBase* base);
  static bool ChercherSiteParNom(TNetBase* base, std::string_view nom);
  static bool ChercherSiteParIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t IdentSite(TNetBase* base, std::uint32_t site);
  static std::uint32_t NumeroSiteDIdent(TNetBase* base, std::uint32_t ident);
  static std::string NomSite(TNetBase* base, std::uint32_t site);
  static std::uint32_t CouleurSite(TNetBase* base, std::uint32_t site);
  // The table's current site.
  static std::string NomSiteCourant(TNetBase* base);
  static std::uint32_t CouleurSiteCourant(TNetBase* base);
  // The current site's name is exactly the default site's name.
  static bool EstSiteParDefautCourant(TNetBase* base);
  static bool EstSiteParDefaut(TNetBase* base, std::uint32_t site);
  // Visits the sites in the order of the index (1 ident, 2 position, 3 name) over a snapshot;
  // the visitor answers true to stop (then true).
  static bool PourChaqueSite(TNetBase* base, std::int32_t index,
                             const std::function<bool(std::uint32_t, const TypeSite&)>& visiteur);
  // The site of a course: its own, else the site of its first room (in relation order) whose
  // relation meets the weeks and that has one; 0 otherwise (an empty set meets no room).
  static std::uint32_t SiteDuCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // The same for the course table's current course.
  static std::uint32_t SiteDuCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines);
  // Text dumps ("Site : N°..; Position = ..; Ident = ..; Nom = '..'; Couleur = ..;").
  static std::string TexteSite(TNetBase* base, std::uint32_t site, std::uint32_t champs = ~0u,
                               std::string_view suffixe = {}, std::int32_t retrait = 0);
  static std::string TexteSiteCourant(TNetBase* base, std::uint32_t champs = ~0u, std::string_view suffixe = {},
                                      std::int32_t retrait = 0);
};

// Orders of the kind on a base, run through the order path; true on success (the failure in
// resultat). A created site becomes current.
bool CreerSiteSurModele(TNetBase* base, const TypeSite& modele, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerSite(TNetBase* base, std::uint32_t site, bool forcer, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNomSite(TNetBase* base, std::uint32_t site, std::string_view nom, TResultatParCode** resultat,
                     std::uint8_t mode = 0);
bool CreerSitesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
// A site of that name (cut to 30 characters) and colour; another site of the name gives 37.
bool CreerSite(TNetBase* base, std::string_view nom, std::uint32_t couleur, TResultatParCode** resultat,
               std::uint8_t mode = 0);
bool ModifierCouleurSite(TNetBase* base, std::uint32_t site, std::uint32_t couleur, TResultatParCode** resultat,
                         std::uint8_t mode = 0);
bool SupprimerSites(TNetBase* base, const std::vector<std::uint32_t>& sites, TResultatParCode** resultat,
                    std::uint8_t mode = 0);
bool ModifierCouleurSites(TNetBase* base, const std::vector<std::uint32_t>& sites, std::uint32_t couleur,
                          TResultatParCode** resultat, std::uint8_t mode = 0);

// The destination number of a site of the merged base; false when the merge noted none.
bool TraduireSiteFusion(TNetParametresFusion* parametres, std::uint32_t& site);

void InitialiserModuleSites();

}  // namespace brevanor
