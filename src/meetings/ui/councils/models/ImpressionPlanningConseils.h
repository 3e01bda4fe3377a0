#pragma once
// The rules of the council planning print dialog, without its window: whether it opens, the
// targets it offers, the resource choice, the date and slot ranges and the days they print,
// the layouts and the boxes they enable, the values kept in its property bag (each read on its
// own and bounded), the e-mail defaults of each participant kind, the resources of a run, and
// the run values set for a run and given back whatever way it ends.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

class TNetBase;
class TProprietes;

// The targets: 1 printer, 2 e-mail, 3 PDF, 4 HTML publication.
inline constexpr std::uint8_t CiblePlanningImprimante = 1, CiblePlanningEmail = 2, CiblePlanningPDF = 3,
                              CiblePlanningHTML = 4;
// The print kind of council participants and sessions in a run's resource table.
inline constexpr std::uint8_t GenreImpParticipantConseil = 6;

// The eight layouts (X, Y).
inline constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> DispositionsPlanningConseils = {
    {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 2}, {2, 3}, {3, 2}}};

// What the dialog keeps in its bag, with its defaults.
struct TValeursPlanningConseils {
  std::int32_t NumeroOngletFiche = 0;
  std::int32_t ChoixDonnees = 0;  // 0 the selected rows, 2 all
  std::int32_t CibleCourante = CiblePlanningImprimante;
  std::int32_t NombreJoursParGrille = 5;
  std::string CommentaireTitre, PiedGrilles;
  std::int32_t X = 1, Y = 1;
  // The three states remembered outside the run values.
  bool SautPage = false, Repeter = false, Maximiser = false;
};

// The run values of the grid printable.
struct TValeursExecutionPlanning {
  bool AutoriserRepetitionGrilles = false, AutoriserSautPageAnticipe = false, OptimiserNbGrillesParPage = false;
  std::int32_t NbGrillesMaxParPage = 1, RepetitionGrille = 1;
  std::int32_t NombreJoursParGrille = 5;  // 0: as many days a grid as the range holds
};

// The e-mail defaults of a participant kind by display genre (2 teachers, 4 students, 17
// guardians, 18 staff): recipient kind, tag, the key of the "about" phrase and the insert mask.
struct TEmailParticipantsPlanning {
  std::uint8_t Genre = 2, Balise = 1;
  const char* CleTexte = "";
  std::uint8_t Masque = 2;
};
TEmailParticipantsPlanning EmailParticipantsPlanning(std::uint8_t genreAffichage);

class TModeleImpressionPlanningConseils {
 public:
  // The dialog over the base's current session: the general planning (councils tab) or a
  // participant planning, the HTML definition or not.
  TModeleImpressionPlanningConseils(TNetBase* base, bool general, bool html);

  // The refusal's key when there is nothing to print (no current session); empty otherwise.
  std::string Refus() const;
  std::vector<std::uint8_t> Cibles() const;
  bool ChoixRessourcesVisible() const { return !General; }
  bool General, Html;

  // The bag read, each value on its own (absent or out of bounds: the default stays), and written.
  void Lire(TProprietes& sac);
  void Ecrire(TProprietes& sac) const;
  TValeursPlanningConseils Valeurs;

  // Opening with the list's selected rows and rows: all when nothing is selected.
  void Ouvrir(std::uint32_t selectionnees, std::uint32_t lignes);
  bool SelectionPossible() const { return Selectionnees > 0; }
  bool ToutPossible() const { return Lignes > 0; }

  // The dates printed, within the session; the slots of the session's day.
  double PremiereDate = 0, DerniereDate = 0;
  void DefinirPremiereDate(double date);
  void DefinirDerniereDate(double date);
  std::int32_t PremierCreneau = 0, DernierCreneau = 0;
  void DefinirPremierCreneau(std::int32_t c);
  void DefinirDernierCreneau(std::int32_t c);
  // The labels of the session's slots, one a slot of its day: their start times or their end
  // times; a slot without a time of its own is counted from the session's first one with the
  // length of a slot, and its number ("3") stands when the session has no time at all.
  std::vector<std::string> LibellesCreneaux(bool fins) const;
  // The school-week index of every open date of the range, in date order.
  std::vector<std::uint32_t> JoursAImprimer() const;

  // The layouts offered (only 1 x 1 for HTML) and the choice of one; the boxes it enables.
  std::vector<std::pair<std::int32_t, std::int32_t>> Dispositions() const;
  void ChoisirDisposition(std::int32_t x, std::int32_t y);
  bool RepeterActif() const { return Valeurs.X * Valeurs.Y > 1; }
  bool SautEtMaximiserActifs() const { return Valeurs.X * Valeurs.Y >= 2 && !Valeurs.Repeter; }

  // The resources of a run: the session alone for the general planning; the participants of
  // all rows or of the selected rows (numbers given in the list's order) otherwise.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Ressources(const std::vector<std::uint32_t>& participantsListe,
                                                                 const std::vector<std::uint32_t>& lignesSelectionnees) const;

  // The run values while a run lasts, the user's back when it ends (also by an exception). With
  // the days made as large as the page allows, the grid printable is handed 0 days per grid.
  TValeursExecutionPlanning Preparer(bool optimiserJours) const;
  TValeursExecutionPlanning Restaurer() const;

 private:
  TNetBase* Base;
  std::uint32_t Session = 0;
  double DebutSession = 0, FinSession = 0;
  std::int32_t CreneauxSession = 0;
  std::uint32_t Selectionnees = 0, Lignes = 0;
};

// Holds the run values while a run lasts and gives the user's back on every exit.
class TExecutionPlanningConseils {
 public:
  TExecutionPlanningConseils(const TModeleImpressionPlanningConseils& modele, TValeursExecutionPlanning& valeurs,
                             bool optimiserJours)
      : Valeurs(valeurs), Apres(modele.Restaurer()) {
    Valeurs = modele.Preparer(optimiserJours);
  }
  ~TExecutionPlanningConseils() { Valeurs = Apres; }
  TExecutionPlanningConseils(const TExecutionPlanningConseils&) = delete;
  TExecutionPlanningConseils& operator=(const TExecutionPlanningConseils&) = delete;

 private:
  TValeursExecutionPlanning& Valeurs;
  TValeursExecutionPlanning Apres;
};

}  // namespace brevanor
