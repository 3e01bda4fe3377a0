#pragma once
// The absence entry drawn on a week timetable, without a widget: the absences of the selected
// resources at each place of the grid week over the chosen weeks (TInfosGrilleAbsence), the
// check of the entry type, the drag from press to release with its erase mode, the reason and
// the look each cell takes, and the entry applied to every selected resource in one base
// transaction.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// A selected resource: its absence genre (0 teacher, 1 group, 2 class, 3 class part) and number.
struct TRessourceAbsence {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  friend bool operator==(const TRessourceAbsence&, const TRessourceAbsence&) = default;
};
using TRessourcesAbsence = std::vector<TRessourceAbsence>;

// The answers of the place queries.
inline constexpr std::int32_t MotifMixte = -1;
inline constexpr std::int32_t RemplacementVariable = -1, RemplacementEnPermanence = -2, RemplacementMaintenuPlace = -3,
                              RemplacementRienAMontrer = -4;

class TInfosGrilleAbsence {
 public:
  // Every absence of each resource (no linked resource) listed at the grid places it covers,
  // once per chosen week it covers them in.
  void Remplir(TNetBase* base, const TRessourcesAbsence& ressources, const TypeDomaineHebdomadaire& semaines);
  bool PlaceLibre(std::uint32_t place) const;
  // 0 none; MotifMixte when the resources or weeks are not all absent there, or for several
  // reasons; else the reason.
  std::int32_t MotifPlace(std::uint32_t place) const;
  // The first absence of the place of that resource meeting the week; 0 when none.
  std::uint32_t AbsencePlaceSemaine(std::uint32_t place, std::int32_t semaine, std::uint8_t genre,
                                    std::uint32_t ressource) const;
  // With one teacher selected, how the course is replaced at the place over the chosen weeks:
  // 0 none, RemplacementEnPermanence, RemplacementMaintenuPlace, the replacing teacher, or
  // RemplacementVariable when the weeks differ.
  std::int32_t EtatRemplacementPlace(std::uint32_t place, std::uint32_t cours) const;
  std::uint32_t NombrePlaces() const { return static_cast<std::uint32_t>(AbsencesParPlace.size()); }
  const TRessourcesAbsence& Ressources() const { return Selection; }
  const TypeDomaineHebdomadaire& Domaine() const { return Semaines; }

 private:
  void AjouterAbsencePlaces(std::uint32_t absence);
  TNetBase* Base = nullptr;
  TGrilleSemaine Grille;
  std::vector<std::vector<std::uint32_t>> AbsencesParPlace;
  TRessourcesAbsence Selection;
  TypeDomaineHebdomadaire Semaines{};
};

// Grid places A and B (in any order) of every resource on the weeks: cleared with `effacer`,
// else marked with the reason; one base transaction, undone whole when one resource's entry
// fails (its refusal then in resultat).
bool AppliquerSaisieAbsence(TNetBase* base, const TRessourcesAbsence& ressources, std::uint32_t motif,
                            std::uint32_t placeA, bool effacer, const TypeDomaineHebdomadaire& semaines,
                            std::uint32_t placeB, TResultatParCode** resultat = nullptr);

// How a cell of the entry grid is painted.
struct TDessinCaseAbsence {
  enum TGenre : std::uint8_t { Rien, HachureFeriee, HachureMixte, Remplie };
  TGenre Genre = Rien;
  std::uint32_t Couleur = 0;  // of a filled cell
};
// The one colour of absent places for a reader who may not see the reasons.
inline constexpr std::uint32_t CouleurAbsenceNeutre = 0xA0A0A0;

// A course of the one selected resource as the entry grid shows it: its cells, its subject's
// code, how it is cancelled for the resource (EtatAnnulationPourRessource's flags) and replaced
// over the chosen weeks (EtatRemplacementPlace's answers).
struct TCarteCoursAbsence {
  std::uint32_t Cours = 0, Place = 0, Duree = 0;
  std::string Matiere;
  std::uint8_t Annulation = 0;
  std::int32_t Remplacement = 0;
};

class TSaisieAbsenceModele {
 public:
  enum TTypeSaisie : std::uint8_t { SaisieAbsences = 0, SaisieRemplacants = 1 };
  enum TPression : std::uint8_t { DragCommence, AucuneSemaine, PlaceFeriee, SaisieInterdite };
  // What a release asks the window to do.
  struct TRelache {
    bool Saisie = false;            // an absence entry was applied
    bool Modifie = false;           // the base changed
    bool ChoixRemplacant = false;   // open the replacement choice over the range
    std::uint32_t Professeur = 0;
    std::uint32_t PremierePlaceAnnuelle = 0, DernierePlaceAnnuelle = 0;
  };

  explicit TSaisieAbsenceModele(TNetBase* base);

  // Consultation: no entry is drawn; reasons hidden: no reason shown, absent places neutral.
  bool Consultation = false;
  bool MotifsVisibles = true;

  void SetRessources(const TRessourcesAbsence& ressources);
  const TRessourcesAbsence& Ressources() const { return Selection; }
  void SetDomaine(const TypeDomaineHebdomadaire& semaines) { Semaines = semaines; }
  const TypeDomaineHebdomadaire& Domaine() const { return Semaines; }
  void SetMotif(std::uint32_t motif) { Motif = motif; }
  std::uint32_t MotifChoisi() const { return Motif; }
  // Bit 0 absences, bit 1 replacements.
  void SetTypesSaisieAutorises(std::uint8_t types) { TypesAutorises = types; }
  std::uint8_t TypesSaisieAutorises() const { return TypesAutorises; }
  bool RadiosVisibles() const { return (TypesAutorises & 3) == 3; }
  void SetTypeSaisie(std::uint8_t type) { Type = type; }
  std::uint8_t TypeSaisie() const { return Type; }
  // Back to the absences entry when replacements cannot be entered; the text to show (empty
  // when nothing is to be said).
  std::string ControlerTypeSaisie();
  // The reasons whose genres with a status meet the selected resources', in label order.
  std::vector<std::uint32_t> MotifsProposes() const;
  bool MotifApplicable() const;
  bool GrilleActive() const { return !Selection.empty() && MotifApplicable(); }
  bool RemplacementPossible() const;

  // Refills the absences per place from the base.
  void Actualiser() { Infos.Remplir(Base, Selection, Semaines); }
  const TInfosGrilleAbsence& InfosGrille() const { return Infos; }

  // ---- The drag
  TPression Presser(std::uint32_t place);
  // True when the current place changed; then the places from `min` to `max` are to repaint.
  bool Deplacer(std::uint32_t place, std::uint32_t& min, std::uint32_t& max);
  TRelache Relacher(std::uint32_t place, TResultatParCode** resultat = nullptr);
  bool EnDrag() const { return PlaceDebut >= 0; }
  std::int32_t PlaceDebutSelection() const { return PlaceDebut; }
  std::int32_t PlaceCouranteSelection() const { return PlaceCourante; }
  // The drag started on a place that shows the chosen reason: it erases.
  bool ModeEffacement() const;

  // ---- What a cell shows
  std::int32_t MotifAffichePlace(std::uint32_t place) const;
  TDessinCaseAbsence DessinCase(std::uint32_t place) const;
  bool EstFeriee(std::uint32_t place) const;
  // The week when exactly one is chosen, else 0.
  std::int32_t SemaineUnique() const;
  const TGrilleSemaine& Grille() const { return GrilleBase; }

  // ---- The courses in the grid
  // With exactly one selected resource and some week chosen, its placed courses of normal
  // teaching meeting the weeks; none otherwise.
  std::vector<TCarteCoursAbsence> CartesCours() const;
  // With exactly one selected resource, how the course is cancelled for it on the weeks; 0
  // otherwise.
  std::uint8_t EtatAnnulationCours(std::uint32_t cours) const;
  // The blink phase while a replacement is being chosen: the cards of the drawn range hide their
  // replacement mark every other tick.
  bool ChoixRemplacantEnCours = false;
  bool Clignotement = false;
  void Clignoter() { Clignotement = !Clignotement; }
  // The grid places of the range whose replacement is being chosen (set by the release).
  bool MarqueMasquee(std::uint32_t place) const;
  std::uint32_t ChoixDebut = 0, ChoixFin = 0;
  // The grid's title: the window's own title with no resource; with one, that title and the
  // resource's label; with several, the title and their count.
  std::string TitreGrille(const std::string& titreFenetre) const;

 private:
  TNetBase* Base;
  TGrilleSemaine GrilleBase;
  TRessourcesAbsence Selection;
  TypeDomaineHebdomadaire Semaines{};
  std::uint32_t Motif = 0;
  std::uint8_t TypesAutorises = 1, Type = SaisieAbsences;
  std::int32_t PlaceDebut = -1, PlaceCourante = -1;
  TInfosGrilleAbsence Infos;
};

}  // namespace brevanor
