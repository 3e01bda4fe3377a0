#pragma once
// The rules that look at the other courses of a resource: the attraction of the weeks in
// which the course's classes are least loaded and of the places of the other parts of a
// class, the balance of same-subject fortnight courses, the non-simultaneity of a resource
// and the capacity of a room that takes several courses at once.
#include <array>
#include <memory>
#include <vector>

#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/ReglesCours.h"

namespace brevanor {

class TContrainteRepartitionSemaine : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{2, TypeDiagnostics::De({DiagAucun}), 0, GenresTous};
  TContrainteRepartitionSemaine() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  // Adds to Somme, week by week, the loads of the course's classes and parts (less its own steps).
  void Charges(const TCoursMoteur& c, TMotSemaines semaines);
  std::array<std::int64_t, 52> Somme{};
  bool Sommees = false;  // whether a load was added to Somme
  // What Somme was summed for: the sums depend on the course and the weeks alone, not on the
  // resource evaluated, and hold for every resource of one evaluation.
  bool SommeFaite = false;
  std::uint64_t EvaluationSommee = 0;
  std::uint32_t ElementSomme = 0, CoursSomme = 0;
  std::uint8_t LienSomme = 0;
  TMotSemaines SemainesSommees = 0;
};

class TContrainteRegroupementCoursDePartie : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{2, TypeDiagnostics::De({DiagAucun}), 0, 1 << GenreMoteurPartie};
  TContrainteRegroupementCoursDePartie() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  std::vector<std::uint32_t> Parties;
  std::vector<ISourceCours::TRelationLue> Lues;
};

class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
 public:
  static constexpr TDeclarationRegle Declaration{3, TypeDiagnostics::De({DiagRepartitionQuinzaine}), 0, GenresClasses};
  TContrainteRepartitionQuinzaineMemeMatiere()
      : TContrainteIndirecteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  std::array<std::int32_t, 52> Charges{};
  std::vector<std::uint32_t> MatieresGenant;
};

class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
 public:
  static constexpr TDeclarationRegle Declaration{
      3, TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure}), 0,
      GenresProfesseur | GenresClasses | GenresSalle};
  // Its refusals name no violation: its violable stays as the walk set it.
  TContrainteNonSimultaneiteRessource()
      : TContrainteIndirecteCours(Declaration.Causes, Declaration.Diagnostic, nullptr, true) {}
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  // Its refusals take the course in the way's place and weeks, never its domain.
  bool LitDomaineGenant() const override { return false; }

 protected:
  // The walk of the courses in the way with Appliquer called directly.
  void AppliquerLusSansPose(std::span<const TContexteContraintesCours::TGenantLu> lus, TValeursPlaces& valeurs,
                            TMotSemaines semaines) override;

 private:
  // Appliquer for any course in the way (out of line: the others' walk saves fewer registers).
  [[gnu::noinline]] void AppliquerGeneral(TValeursPlaces& valeurs, TMotSemaines semaines);
  // What Appliquer's walk of nearly every course in the way reads beside the course: the rule's
  // settings that Preparer reads, the evaluation's flags and the grid. None changes along the
  // resource's courses in the way (their walk reads it once) nor between two calls of the rule
  // outside such a walk (Appliquer reads it at each).
  struct TLecture {
    bool General = false;  // every course in the way to the general walk
    bool SansPotentielles = false;
    bool PlaceUnique = false;
    std::array<TMotSemaines, 2> Quinzaines{};  // the weeks of the fortnights A and B
    TMotSemaines Masquees = 0;
    std::uint32_t Places = 0, PlacesParJour = 0, JourPlace = 0, Duree = 0;
  };
  TLecture Lire() const;
  // Appliquer with what it reads so given, for the course in the way h; designer() designates
  // it before any call that may read the designated course (all but a run the values know).
  // JourVu: the caller has already passed over a course on another day than the one place
  // evaluated (the day's test is then not made again).
  template <bool JourVu, class FDesigner>
  [[gnu::always_inline]] void AppliquerLu(TValeursPlaces& valeurs, const TCoursMoteur& h, TMotSemaines semaines,
                                          const TLecture& lu, FDesigner&& designer);
  // The walk of AppliquerLusSansPose made for its flags: one place evaluated on a grid of days,
  // the potential weeks of the courses in the way read or their own.
  template <bool UnePlace, bool Potentielles>
  void ParcourirLus(std::span<const TContexteContraintesCours::TGenantLu> lus, TValeursPlaces& valeurs,
                    TMotSemaines semaines, const TLecture& lecture);
  // Read once for the resource's courses in the way, along which the evaluation's flags and
  // services and the resource's mask stay the same: whether a course on the move is refused
  // at the other starts of its day (values without filter, a mask, the courses on the move
  // known), and the mask with the weeks on which it leaves out an offset of the course (read
  // by Preparer; where none ran, at the first course in the way that reaches it): a course in
  // the way on none of them is refused without the mask.
  void LireMasque();
  ICoursEnDeplacement* Deplacements = nullptr;
  bool AutresDebuts = false;
  bool MasqueConnu = false;
  TMotSemaines SemainesMasquees = 0;
  const TMasqueCours* MasqueSemaines = nullptr;
};

// Made in group 3 for a room and in group 4 for each room group around it.
class TContrainteNonSimultaneiteGroupeDeSalles : public TContrainteIndirecteCours {
 public:
  static constexpr TypeDiagnostics CausesSalles =
      TypeDiagnostics::De({DiagPicOccupation, DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure});
  static constexpr TDeclarationRegle Declaration{3, CausesSalles, DiagPicOccupation, GenresSalle};
  static constexpr TDeclarationRegle DeclarationGroupe{4, CausesSalles, DiagPicOccupation, GenresSalle};
  TContrainteNonSimultaneiteGroupeDeSalles();
  ~TContrainteNonSimultaneiteGroupeDeSalles() override;
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  // Its counts and consumptions take the course in the way's place and weeks, never its domain.
  bool LitDomaineGenant() const override { return false; }

 private:
  // The weeks of each occupation cause met at each place (the courses' states: occupied,
  // always placed, imposed), cleared at the places written only; counted, the two locked
  // causes only.
  class TOccupations {
   public:
    void Dimensionner(std::uint32_t places);
    void Ajouter(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause);
    // Ajouter for weeks of the year only, not empty, and an occupation cause (47 to 49).
    void AjouterCause(TMotSemaines semainesAnnee, std::uint32_t place, std::uint32_t cause) {
      if (place >= Places) return;
      std::array<TMotSemaines, 3>& ici = Semaines[place];
      if ((ici[0] | ici[1] | ici[2]) == 0) Touchees.push_back(place);
      ici[cause - DiagOccupe] |= semainesAnnee;
    }
    TMotSemaines SemainesDeCause(std::uint32_t place, std::uint32_t cause) const {
      return Semaines[place][cause - DiagOccupe];
    }
    // The strongest occupation cause met at the place on the week (none: DiagAucun).
    std::uint32_t LaPlusForte(std::int32_t semaine, std::uint32_t place) const;
    // The places met since the last clearing, each once.
    const std::vector<std::uint32_t>& PlacesMarquees() const { return Touchees; }
    void Vider();

   private:
    std::vector<std::array<TMotSemaines, 3>> Semaines;
    std::uint32_t Places = 0;  // Semaines.size()
    std::vector<std::uint32_t> Touchees;
  };
  // Per place, how many courses in the way hold it on each week, in bit planes (plane k holds
  // the weeks whose count has bit k), cleared at the places written only.
  class TComptes {
   public:
    void Dimensionner(std::uint32_t places);
    // One course more on the weeks at each place from the first to before the end, in turn,
    // each place handed with the weeks among them whose count is at least the number to the
    // function, which leaves the counts alone. The end is within the places dimensioned; the
    // threshold is the number's (SeuilDuNombre). The planes and heights are held along the
    // places.
    template <class FAtteintes>
    void AjouterSurPlaces(std::uint32_t debut, std::uint32_t fin, TMotSemaines semaines, std::int64_t nombre,
                          std::uint32_t seuil, FAtteintes&& atteintes);
    void Vider();

   private:
    // The weeks whose count is at least the number, from the place's planes below the height.
    static TMotSemaines AuMoins(const TMotSemaines* plans, std::uint32_t hauteur, std::int64_t nombre);
    static constexpr std::uint32_t Plans = 32;
    std::vector<TMotSemaines> Bits;  // Plans per place
    std::vector<std::uint8_t> Hauteurs;
    std::vector<std::uint32_t> Touchees;
  };
  // The bit width of a number of 1 or more, 0 for the others: the least height of a count
  // that may reach it.
  static std::uint32_t SeuilDuNombre(std::int64_t nombre);
  std::uint32_t Salle() const;
  bool EnBloc() const;
  // Counted, the consumption at a place where the course in the way brings some weeks' count to
  // what the room leaves (kept out of the walk of the places, which seldom comes to it).
  [[gnu::noinline]] void ConsommerComptee(std::uint32_t place, TMotSemaines annee, TMotSemaines atteintes,
                                          TMotSemaines semaines);
  TOccupations Rencontrees;
  // A course evaluated alone with plain values counts the courses in the way per place and
  // week, and writes the intermediate line of a place only where its consumption refuses.
  TComptes Comptes;
  bool ParComptes = false;
  // Counted, whether the owner's step is known empty: set where the rule starts a new step for
  // a place whose count reaches nothing, cleared by each consumption and at each Preparer (the
  // step then holds what ran before). Only the rule writes the step along its courses in the
  // way, so an empty step is not started again.
  bool EtapeVide = false;
  // Read once for the courses in the way, along which the evaluation's kind and the
  // intermediate values stay the same: whether the consumptions refuse (not a block
  // evaluation), whether they go over the weeks at once without counts.
  bool Appliquant = false;
  bool Groupee = false;
  std::int32_t Laisse = 0;  // how many courses in the way the room leaves the course
  // Its threshold, set with it by Preparer: the counts' walk of each course in the way reads it.
  std::uint32_t SeuilComptes = 0;
  TGenantsPlaces Bloquants;
  std::uint32_t PlacesBloquants = 0;
  TMasqueCours MasqueSalle;
  std::vector<std::uint32_t> Tampon;
  // Scratch of the end of a block evaluation: the course's greatest presence at each offset,
  // the least capacity of each place, over the weeks; the starts that may exceed a capacity.
  std::vector<std::int64_t> PresencesMax, CapacitesMin;
  // The course's presence at each offset on each week of the end (week w at w * the duration).
  std::vector<std::int32_t> PresencesSemaines;
  std::vector<std::uint32_t> Debordants;
};

}  // namespace brevanor
