#pragma once
// The course list print: its dialog, its printed columns (the texts of the on-screen course
// list), and its rows: a course takes as many page rows as the longest of its teacher, class
// and room lists, stays on one page (a course of a page or more starts at a page top and runs
// on), and keeps blank rows before a page foot for the period boxes; its special cells (the
// lists one item a line, the day and time, the merged "day and times" column, the period
// boxes, the variable mark, the export and co-teaching pictures).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/courses/Cours.h"
#include "print/lists/ListesRessources.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"

namespace brevanor {

// What a course's texts are read from.
struct TLigneColonnesCoursImp {
  TNetBase* Base = nullptr;
  ISourceColonnesCours* Source = nullptr;
  std::uint32_t Cours = 0;
  TypeCours Article;
};

// The 27 course columns and the merged one, last.
inline constexpr std::size_t NombreColonnesListeCours = 28;
extern const std::array<TColonneListeRessource<TLigneColonnesCoursImp>, NombreColonnesListeCours> ColonnesListeCours;
inline constexpr const char* IdentifiantJourEtHoraires = "ColCoursJourEtHoraires";
extern const TDeclarationListeRessource DeclarationListeCours;

// The course list's options, kept with its printable's options: the duration and day columns
// merged when printed side by side, the selected period in the page title (both true by
// default), exchanged after the list's own keys.
inline constexpr const char* CleFusionDate = "FusionDate";
class TOptionsListeCours : public TOptionsImprimableOldListe {
  BV_CLASSE(TOptionsListeCours)

 public:
  bool FusionDate = true;
  bool PeriodeDansLeTitre = true;
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

// Whether the organiser prints the duration and day columns side by side (the merge check box
// is enabled only then).
bool ColonnesDateAdjacentes(IListeParametrable& liste);
// The printable merges the two columns or not.
void FusionnerColonnesDate(TImprimableListeRessources& imprimable, bool fusion);

// The printable of the course list, its options the course list's.
class TImprimableListeCours : public TImprimableListeRessources {
  BV_CLASSE(TImprimableListeCours)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  TOptionsListeCours& OptionsCours() const { return static_cast<TOptionsListeCours&>(Options()); }
  TPossede<TOptionsImprimable> CreerOptionsImprimable() override;
};
// Made on the report (which owns it): with the merge, the duration and day columns side by
// side print as one "Jour et horaires" column.
TImprimableListeCours& CreerImprimableListeCours(TRapport& rapport, IListeParametrable& liste,
                                                 ICatalogueColonnes& catalogue, std::uint8_t mode, bool fusionDate);

// What decides which course columns the dialog offers and prints: the user's preference that
// shows the service-distribution tab and the base's features by key (none: no feature on).
struct TConditionsColonnesCours {
  bool OngletRepartition = false;
  std::function<bool(std::string_view cle)> Fonctionnalite;
};
// What the rules read of the base and the conditions, gathered once per dialog.
struct TEtatColonnesCours {
  bool PlusieursPeriodes = false;
  bool SitesGeres = false;   // the base manages sites and holds at least two
  bool DeuxSites = false;    // the sites table holds at least two
  bool InterClasse = false;  // the morning or the afternoon has an inter-class break
  bool OngletRepartition = false;
  bool CoEnseignement = false, Morvane = false;
  bool STSWEB = false;       // the STSWEB export is on and the base was built from STSWEB
};
TEtatColonnesCours EtatColonnesCours(TNetBase* base, const TConditionsColonnesCours& conditions);
// The columns the catalogue offers for the course print list, and whether a column prints
// (a column no rule names always does).
void PreparerColonnesListeCours(ICatalogueColonnes& catalogue, std::uint8_t mode, const TEtatColonnesCours& etat);
bool ColonneCoursImprimee(const TEtatColonnesCours& etat, std::string_view identifiant);

// What the rows depend on: the printed lists and period boxes, the rows of a page (0: one
// page holds every course) and the base's reserved rows for the period boxes.
struct TMiseEnPageListeCours {
  bool Professeurs = false, Classes = false, Salles = false, Periodes = false;
  std::int32_t LignesParPage = 0;
  std::int32_t LignesReservees = 0;
};
TMiseEnPageListeCours MiseEnPageListeCours(TNetBase* base, IListeParametrable& liste, std::int32_t lignesParPage);
// The rows reserved for the period boxes: for each calendar, one line of at most seven of its
// periods past the first; only the calendars of the displayed period when it is not the whole
// year.
std::int32_t LignesReserveesPeriodes(TNetBase* base);

// The page rows of the courses, in order; courses outside the domain are left out.
std::vector<TLigneListeRessource> LignesListeCours(TNetBase* base, ISourceColonnesCours& source,
                                                   const std::vector<std::uint32_t>& cours,
                                                   const TMiseEnPageListeCours& page);

// The courses of a data choice (0 selection, 1 extraction, 2 all): the selected courses with
// the children of a selected father of normal teaching in expanded mode, the extracted ones,
// or every course of the list, in the list's order.
std::vector<std::uint32_t> CoursAImprimerListe(TNetBase* base, std::int32_t choix,
                                               const std::vector<std::uint32_t>& selection, bool modeDeveloppe);

// The courses in the order of the print's two sort columns (codes of the course column table;
// 0 keeps the list's value of that level): as the course list orders them, each course's values
// computed for it, a child course taking its father's. The course table's current course stays.
std::vector<std::uint32_t> TrierCoursImpression(TNetBase* base, ISourceColonnesCours& source,
                                                const std::vector<std::uint32_t>& cours, std::int32_t code1,
                                                std::int32_t code2);

// The course list dialog's contents.
class TContenuListeCoursImp : public IContenuListeRessource {
 public:
  // selection: the courses selected in the course display; modeDeveloppe: the course list shows
  // the child courses.
  TContenuListeCoursImp(TNetBase* base, ISourceColonnesCours& source, std::vector<std::uint32_t> selection,
                        bool modeDeveloppe, TConditionsColonnesCours conditions = {})
      : Base(base), Source(source), Selection(std::move(selection)), ModeDeveloppe(modeDeveloppe),
        Etat(EtatColonnesCours(base, conditions)) {}
  std::array<std::uint32_t, 3> Comptes() override;
  void PreparerColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, bool noirEtBlanc) override;
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  bool Paginer() const override { return true; }
  const TCaseColonnes* CaseColonnes() const override;
  void AppliquerCaseColonnes(TImprimableListeRessources& imprimable, bool coche) override;
  std::optional<TOptionsDansImprimable> OptionsImprimable() override;
  // Where the print's two sort columns are read (not owned; none: the list's order).
  IServicesColonnesImprimees* ServicesTri = nullptr;

 private:
  TNetBase* Base;
  ISourceColonnesCours& Source;
  std::vector<std::uint32_t> Selection;
  bool ModeDeveloppe;
  TEtatColonnesCours Etat;
  TImprimableListeCours* Imprimable = nullptr;  // owned by the report
  IListeParametrable* Liste = nullptr;           // the dialog's organiser
};

}  // namespace brevanor
