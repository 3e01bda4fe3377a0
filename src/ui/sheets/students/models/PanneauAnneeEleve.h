#pragma once
// The student school-year panel of the identity window without its window, for one year kind
// (0 the current year, 1 the previous one). With one student: the texts of his year (class,
// class parts, regime, exit regime, status, transport, schooling dates, training, options) and
// the title. With several: the analysis of the selection, the lists of the multiple face with
// the item each one shows, the class and dates in common, the title with the repeating
// students counted, the options grid (rank → subject → the students that have it) and the
// changes sent to the whole selection. Each change runs in one base transaction: a refusal shows
// its own message and rolls everything it started back, so a selection is never half changed.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/orders/Genres.h"
#include "ui/resources/models/MultiSelectionEleves.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TNetBase;

// ---- Title

// The calendar years of the first and last dates of the school year, both one less for year
// kind 1.
struct TAnneesTitreEleve {
  std::int32_t Debut = 0, Fin = 0;
};
TAnneesTitreEleve AnneesTitreEleve(double debutAnnee, double finAnnee, std::uint8_t genreAnnee);
// Read from the base's settings (0 and 0 without them).
TAnneesTitreEleve AnneesTitreEleve(TNetBase* base, std::uint8_t genreAnnee);
// One student: "FicAffInfosEleveIdentAnneeEnCours" S[/E][ - Redoublant].
std::string TitreAnneeUnEleve(const TAnneesTitreEleve& annees, bool redoublant);
// Several: "Année" S[/E][ (1 redoublant)| (N redoublants)].
std::string TitreAnneeSelection(const TAnneesTitreEleve& annees, std::size_t redoublants);

// ---- One student

struct TVueAnneeEleve {
  bool Existe = false;
  bool Redoublant = false, Transport = false;
  std::string Classe, Regime, RegimeSortie;
  std::string Statut;  // empty: the status row hidden
  std::string Scolarite;  // "Scolarisé du d1 au d2", empty unless both dates are set
  std::string LibelleFormation, Formation;  // Formation empty: the training row hidden
  std::string LibelleOptions;  // empty without option of the year kind
  std::vector<std::string> Options, Parties;
};
// The class of year kind 0 is the class the student belongs to, of year kind 1 the name kept
// in the record; the options are the labels of the ranks 1 to 12 in order (the empty subject
// left out); the class parts are named in format 1.
TVueAnneeEleve LireVueAnneeEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee);

// ---- Several students

// The four lists of the multiple face, by their tag.
enum class ListeAnneeMulti : std::uint8_t { Formation = 1, Regime, RegimeSortie, Statut };
inline constexpr ListeAnneeMulti ListesAnneeMulti[] = {ListeAnneeMulti::Formation, ListeAnneeMulti::Regime,
                                                       ListeAnneeMulti::RegimeSortie, ListeAnneeMulti::Statut};

class TModelePanneauAnnee {
 public:
  static constexpr std::int32_t NombreRangs = 12;
  TModelePanneauAnnee(TNetBase* base, std::uint8_t genreAnnee);

  const std::uint8_t AnneeEdition;
  std::vector<std::uint32_t> Selection;
  THandleMultiSelIdentEleve MultiSelection;

  // The lists filled, the selection analysed, the items, class and dates in common set, the
  // options of the selection loaded.
  void AnalyserSelection(const std::vector<std::uint32_t>& selection);
  // "Tel quel" first in each list: the training list then has an empty item (no training) and
  // the MEFs; the regime lists every regime (the empty one as "Sans régime..."); the status
  // list "Aucun statut" and the statuses.
  const TListeGenre& Liste(ListeAnneeMulti liste) const { return Listes[Indice(liste)]; }
  // Item 0 when the students differ; otherwise the item of the first student's value (item 1
  // for none).
  int Item(ListeAnneeMulti liste) const { return Items[Indice(liste)]; }
  // The first item of that text, -1 when none.
  int ItemDeTexte(ListeAnneeMulti liste, const std::string& texte) const;
  // "Tel quel" when the class names of the year differ, else the common name.
  std::string Classe;
  // The common date, 0 when the students differ or have none.
  double DateDebut = 0, DateFin = 0;
  std::string Titre(const TAnneesTitreEleve& annees) const { return TitreAnneeSelection(annees, Redoublants); }
  // The three-state boxes applied (0 none, 1 all, 2 each its value of the last analysis, which
  // is kept so that the grey state still gives those values back); the repeating students of
  // the title counted after the choice.
  void AppliquerRedoublant(std::int32_t choix);
  void AppliquerTransport(std::int32_t choix) { (void)MultiSelection.AppliquerTransport(choix); }  // a refusal is shown

  // An item chosen: nothing for item 0 or no item; otherwise its value sent to the selection
  // (true when sent and accepted).
  bool ChoisirItem(ListeAnneeMulti liste, int item);
  // A class name typed: nothing for "Tel quel" (or nothing typed to a selection without a
  // common name); cut to 16 characters.
  bool AppliquerClasse(const std::string& texte);
  bool AppliquerDateDebut(double date);
  bool AppliquerDateFin(double date);

  // The options grid: for each rank 1 to 12, subject → the selected students that have it.
  std::array<std::map<std::uint32_t, std::set<std::uint32_t>>, NombreRangs> OptionsSelection;
  void ChargerOptionsSelection();
  // Empty, the subject's code (its label) when every student of the rank has the same one,
  // "+++" ("Multiple") when they differ.
  std::string CodeOption(std::int32_t rang) const;
  std::string IntituleOption(std::int32_t rang) const;
  // Subject S given rank r for the whole selection: the links of S at another rank moved, the
  // links at rank r deleted (when S moved there) or changed to S, links created for the
  // others; the empty subject only deletes rank r. One transaction; the options reloaded.
  bool AffecterOptionSelection(std::uint32_t matiere, std::int32_t rang);

  static constexpr std::size_t LongueurClasse = 16;

 private:
  static std::size_t Indice(ListeAnneeMulti liste) { return static_cast<std::size_t>(liste) - 1; }
  bool Envoyer(const TEnvoisCadre& envois);
  TNetBase* Base;
  std::array<TListeGenre, 4> Listes;
  std::array<int, 4> Items{};
  std::size_t Redoublants = 0;
};

// The orders an option assignment needs, in their order (built on the base as it is).
struct TAffectationOptions {
  std::vector<std::uint32_t> Supprimer, Deplacer, Changer, ACreer;  // links, links, links, students
};
TAffectationOptions PreparerAffectationOptions(TNetBase* base, const std::vector<std::uint32_t>& eleves,
                                               std::uint8_t genreAnnee, std::uint32_t matiere, std::int32_t rang);

}  // namespace brevanor

namespace brevanor {
// The base's preference of managing the students (off without settings).
bool GestionElevesPanneauAnnee(TNetBase* base);
}  // namespace brevanor
