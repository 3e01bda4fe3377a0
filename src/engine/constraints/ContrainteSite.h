#pragma once
// The site rule: the people who go from one site to another need the travel time between
// two courses, may change site only at the breaks (transition mode 2), and change site at
// most a number of times a day.
#include <array>
#include <vector>

#include "engine/constraints/ReglesCours.h"

namespace brevanor {

// The code of a site array: 0 empty, the site itself for one, -1 for several.
std::int32_t CodeSites(std::span<const std::uint32_t> sites);
// Sites incompatible: neither empty, and not one and the same single site (two courses of
// several sites each are incompatible even on equal sites).
bool SitesDifferents(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);
bool CodesSitesDifferents(std::int32_t x, std::int32_t y);

class TContrainteSite : public TContrainteIndirecteCours {
 public:
  static constexpr TDeclarationRegle Declaration{
      3,
      TypeDiagnostics::De({DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                           DiagSitesIncompatiblesNbTransitions}),
      DiagSitesIncompatiblesHeureTransition, GenresProfesseur | GenresClasses};
  TContrainteSite();
  ~TContrainteSite() override;
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  // The two courses of the violation, the earlier one first.
  void DefinirCoursSuccessifs(std::uint32_t premier, std::uint32_t second);
  // The sites of a course seen from the evaluated resource on the weeks (the evaluated
  // course's own site being the context's).
  void SitesDuCours(const TCoursMoteur& c, TMotSemaines semaines, std::vector<std::uint32_t>& sites);

 private:
  struct TSitesSemaine {
    std::vector<std::uint32_t> SitesDebut, SitesFin;
    std::uint32_t PremierPasAvecSite = 0, FinPremierBloc = 0, DebutDernierBloc = 0, DernierPasAvecSite = 0;
    std::uint32_t TransitionsInternes = 0;
  };
  struct TGenantSite {
    std::int32_t Code = 0;
    bool IncompatibleDebut = false, IncompatibleFin = false;
    std::uint32_t Duree = 0;
  };
  bool BornesTransition(std::uint32_t& premier, std::uint32_t& dernier) const;
  // The largest travel time in steps between the sites (equal sites skipped); false when a
  // pair has no travel record. Each time is clamped to the steps of a day.
  bool Trajet(std::span<const std::uint32_t> depart, std::span<const std::uint32_t> arrivee, std::uint32_t& pas) const;
  void Refuser(TValeursPlaces& valeurs, std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t cause);
  TGenantSite& Genant(std::uint32_t place, std::int32_t semaine) {
    return Genants[std::size_t{place} * 52 + static_cast<std::size_t>(semaine - 1)];
  }

  std::vector<std::uint32_t> SitesCours, Sites, SitesPartie;
  std::array<TSitesSemaine, 52> SitesSemaine;
  std::vector<std::int32_t> CodesSitesEtapes;  // step x 52 + week - 1
  std::vector<TGenantSite> Genants;            // place x 52 + week - 1
  std::vector<std::uint32_t> Couts;            // per step of the day
  TGenreNumeroMoteur LieesPour;
  TMotSemaines SemainesLiees = 0;
  bool LieesConnues = false;
};

}  // namespace brevanor
