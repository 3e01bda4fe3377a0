#pragma once
// The grids of a timetable print per resource: which grids each chosen resource gets (one for
// the chosen weeks, one per period, one per week, or bands of weeks side by side), their
// titles, band titles, holiday mentions and availability marks, the page each was printed
// on, and the courses each grid holds (for the year, week by week, or the study-hall slots).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/timetables/CoordsGrilleProgramme.h"
#include "print/timetables/CoursDansGrilleProgramme.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

class TNetBase;
class TOptionsImprimableEmploi;
struct ILiensSubstitut;

// The text telling how a course is changed on some weeks (cancelled, replaced, moved), as the
// course list writes it; given by the course lists in the program, faked in tests.
class ITextesModificationCours {
 public:
  virtual ~ITextesModificationCours() = default;
  virtual std::string TexteModificationCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
};

// The bands of a timetable grid: the grid's weeks in ascending order when it has week bands
// (a week set given), else the days used, in their list order.
class TCoordsUtilesEmploi : public TCoordsUtilesGrilleZOK {
  BV_CLASSE(TCoordsUtilesEmploi)

 public:
  TCoordsUtilesEmploi(TNetBase* base, const TypeDomaineHebdomadaire& semainesEnTranches, std::uint32_t placesParJour);
  void TranchesCandidates(const TOptionsImprimableGrille& options, std::vector<std::int32_t>& tranches) override;

 private:
  TypeDomaineHebdomadaire semaines_;
};

// What a grid's course set knows of its grid.
struct TGrilleEmploi {
  std::uint32_t Ressource = 0;
  std::uint8_t Genre = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Periode = 0;
};

// The rules that keep a course on the grid of one resource, shared by the grids per resource
// and the lines of the plannings: its state, the fathers and the single-block prints of a
// class, the grid period's calendar and the resource's own calendar.
class TReglesCoursGrille {
 public:
  // The base read (not owned); the grid's resource, kind, weeks and period.
  TReglesCoursGrille(TNetBase* base, const TGrilleEmploi& grille) : base_(base), grille_(grille) {}

  // The courses a visit through a relation stands for: the course itself, or for a father
  // not printed as one block its children that hold the father's resource of that kind.
  std::vector<std::uint32_t> CandidatsDeVisite(std::uint32_t cours, std::uint8_t genreImp) const;
  // The course that stands (a child's father in a single-block class grid), 0 when left out;
  // `modifie` (none: never) tells a course changed on some of the weeks.
  std::uint32_t CoursRetenu(std::uint8_t filtreCours, std::uint32_t cours, std::uint32_t ressource,
                            std::uint8_t genreRessource, const TypeDomaineHebdomadaire& semaines,
                            const std::function<bool(std::uint32_t)>& modifie = {});

 private:
  TNetBase* base_;  // not owned
  TGrilleEmploi grille_;
  static constexpr std::uint32_t calendrierInconnu = 0xFFFFFFFFu;
  std::uint32_t calendrierRessource_ = calendrierInconnu;  // read on first use
};

// The availability marks of one resource's records into the cells the place gives: `cellule`
// answers the cell (row, column) of a place of the week, or false for a place not shown;
// with `parQuinzaines` a record of one fortnight marks its half of the cell.
void MarquerDisponibilitesImp(TNetBase* base, std::uint8_t marques, std::uint8_t genreRessource,
                              std::uint32_t numero, const TypeDomaineHebdomadaire& semaines, bool parQuinzaines,
                              const std::function<bool(std::uint32_t, std::int32_t&, std::int32_t&)>& cellule,
                              TMatriceDisponibilites& matrice);
// The closed half-days: every cell whose place of the week (`place` answers it, false for a
// cell left as it is) lies in a half-day the school leaves free.
void MarquerDemiJourneesFermeesImp(TNetBase* base, TMatriceDisponibilites& matrice,
                                   const std::function<bool(std::int32_t, std::int32_t, std::uint32_t&)>& place);

// The courses of one grid of a resource over its weeks.
class TCoursDansGrilleEmploi : public TCoursDansGrilleZOK {
  BV_CLASSE(TCoursDansGrilleEmploi)

 public:
  // Keeps its own copy of the resources; week bands when semainesEnTranches.
  TCoursDansGrilleEmploi(TNetBase* base, const TGrilleEmploi& grille, const TTableRessourcesImp& ressources,
                         bool semainesEnTranches);

  void Remplir(const TOptionsImprimableGrille& options, bool test) override;
  void GetRessource(std::uint32_t& numero, std::uint8_t& genreImp) override;
  const TTableRessourcesImp& GetRessourcesImp() override { return ressources_; }

  // The durations of the grid's courses (in week-by-week grids, changed courses not counted).
  std::uint32_t DureeTotale();
  // The groups shown in the grid's blocks, sorted (empty: none).
  std::vector<std::uint32_t> GroupesDesCours();

 protected:
  struct TCoursRetenu {
    std::uint32_t Cours = 0;
    std::uint32_t Jour = 0, Pas = 0, Duree = 0;
  };
  // The record of a kept course (band, place shown, half, first week); false when nothing of it
  // is shown. The week band when not 0.
  bool AjouterCours(const TOptionsImprimableGrille& options, std::uint32_t cours, std::uint32_t jour, std::uint32_t pas,
                    std::uint32_t duree, std::int32_t semaineTranche, std::uint32_t lien);
  // Rules common to both course sets: the state, the fathers, the time shown, the weeks.
  // The course that stands (a child's father in a single-block class grid), 0 when left out.
  std::uint32_t CoursRetenu(const TOptionsImprimableGrille& options, std::uint32_t cours, std::uint32_t ressource,
                            std::uint8_t genreRessource, const TypeDomaineHebdomadaire& semaines, bool parSemaine);
  // The courses a visit through a relation stands for: the course itself, or for a father
  // not printed as one block its children that hold the father's resource of that kind.
  std::vector<std::uint32_t> CandidatsDeVisite(std::uint32_t cours, std::uint8_t genreImp) const;
  bool DansHorairesAffiches(const TOptionsImprimableGrille& options, std::uint32_t jour, std::uint32_t pas,
                            std::uint32_t duree) const;
  bool UneSemaine() const { return grille_.Semaines.Compter() == 1; }
  const TGrilleEmploi& Grille() const { return grille_; }
  std::uint32_t PlacesParJour() const { return placesParJour_; }
  bool SemainesEnTranches() const { return semainesEnTranches_; }
  ILiensSubstitut* Liens() const;
  // The course is changed (cancelled or substituted) on some of the weeks.
  bool EstModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) const;
  std::vector<std::uint32_t> CoursModifies;  // records of changed courses (not counted)
  bool Arret = false;

 private:
  TGrilleEmploi grille_;
  TTableRessourcesImp ressources_;
  bool semainesEnTranches_;
  std::uint32_t placesParJour_;
  TReglesCoursGrille regles_;
};

// The courses of one grid week by week: normal, replacement, cancelled and study-hall courses,
// a changed course by the runs its replacements and moves leave (with AvecCoursAnnules), and
// the change text across the top of a block.
class TCoursDansGrilleEmploiParSemaine : public TCoursDansGrilleEmploi {
  BV_CLASSE(TCoursDansGrilleEmploiParSemaine)

 public:
  // The change texts are not owned (none: no band).
  TCoursDansGrilleEmploiParSemaine(TNetBase* base, const TGrilleEmploi& grille, const TTableRessourcesImp& ressources,
                                   bool semainesEnTranches, ITextesModificationCours* textes);
  void Remplir(const TOptionsImprimableGrille& options, bool test) override;
  void DessinerEtiquettes(TCanevasImp& c, const TRect& r, TFormatteurContenu::TypeCoins& coins,
                          const TOptionsImprimableGrille& options) override;
  // The change band's text colour: red for a normal course, blue for statuses 2 to 4, silver
  // for a council when the blocks are coloured, black otherwise.
  static TColor CouleurTexteModification(std::uint8_t statut, std::uint8_t couleurCours);
  // The change text as a band across the top of the block: white, framed in black, the
  // course font at the size that fits, wrapped on spaces into the lines that fit in the block's
  // height divided by its length in places (at least 4); its size goes into corner 1.
  static void DessinerBandeModification(TCanevasImp& c, const TRect& r, TFormatteurContenu::TypeCoins& coins,
                                        const TOptionsImprimableGrille& options, const TConvertisseurUnitesImp& conv,
                                        std::uint32_t duree, TColor couleur, std::string_view texte);

 private:
  void VisiterSemaines(const TOptionsImprimableGrille& options, const TypeDomaineHebdomadaire& semaines,
                       std::int32_t semaineTranche);
  ITextesModificationCours* textes_;
};

// The grids of a print per resource.
class TRessourcesGrilles : public TSourcesGrillesZOK {
  BV_CLASSE(TRessourcesGrilles)

 public:
  // The print kind of the resources; the change texts not owned (none: no change band).
  TRessourcesGrilles(TNetBase* base, std::uint8_t genreImp, ITextesModificationCours* textes = nullptr);

  std::int32_t Debuter(const TOptionsImprimableGrille& options) override;
  void Terminer() override;
  TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille& options) override;
  std::uint32_t Courante() override;
  void Suivante() override;
  // A record that does not exist leaves the walk where it was.
  void AllerA(std::uint32_t cle) override;
  void NoterPage(std::int32_t page) override;
  TypeDomaineHebdomadaire GetSemaines() override;
  std::string TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) override;
  std::string LibelleTranche(std::int32_t tranche, bool longue, const TOptionsImprimableGrille& options) override;
  std::string TexteTravers(std::int32_t tranche, std::uint32_t jour, const TOptionsImprimableGrille& options) override;
  TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                       TCoordsUtilesGrille& coords) override;

  // Appends the grids of the resource under the options.
  void AjouterGrillesDeRessource(std::uint32_t ressource, std::uint8_t genreImp,
                                 const TOptionsImprimableEmploi& options);
  // The resource has a course on the week.
  bool RessourceAUneSemaine(std::uint32_t ressource, std::uint8_t genreImp, std::int32_t semaine,
                            const TOptionsImprimableEmploi& options);
  // The resource's title by kind, under the title complements.
  std::string TitreDeRessourceImp(std::uint32_t ressource, std::uint8_t genreImp, std::uint8_t complement);

  struct TGrille {
    std::uint32_t Ressource = 0;
    std::uint8_t Genre = 0;
    std::unique_ptr<TTableRessourcesImp> Ressources;
    TypeDomaineHebdomadaire Semaines;
    std::uint32_t Periode = 0;
    std::int32_t Page = 0;
    TPossede<TObject> Objet;
  };
  std::int32_t NombreGrilles() const { return static_cast<std::int32_t>(grilles_.size()); }
  // Grid n (from 1).
  const TGrille& Grille(std::uint32_t n) const { return grilles_.at(n - 1); }

  // After a run: the grids printed on a page and what they show.
  std::vector<std::uint32_t> GrillesDePage(std::int32_t page) const;
  std::vector<std::uint32_t> RessourcesDePage(std::int32_t page) const;
  std::vector<std::uint8_t> GenresDePage(std::int32_t page) const;
  std::vector<std::uint32_t> PeriodesDePage(std::int32_t page) const;
  std::vector<TypeDomaineHebdomadaire> SemainesDePage(std::int32_t page) const;
  // The resource of a grid of that page, else of the nearest page below; false when none.
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genreImp) const;
  std::vector<std::uint32_t> GrillesDeRessource(std::uint32_t ressource) const;
  std::uint32_t GetRessourceCourante() const;
  TNetBase* GetBase() const { return base_; }
  std::uint8_t GetGenreCourant() const;

  // Records, for every grid and each calendar of its period (once without calendar for periods
  // 0 and 1), that the resource's timetable was printed or published at the date, for the
  // publication genres of the set (bit 0 printed, 1 published, 2 published week by week), on
  // the grid's weeks 1 to 52; all in one transaction: a refused record leaves nothing
  // recorded and answers false.
  bool MemoriserImpression(std::uint8_t genresPublication, double date);

  // The availability marks of the grid.
  void MarquerIndisponibilitesFermees(TMatriceDisponibilites& matrice, TCoordsUtilesGrille& coords);
  void MarquerDisponibilites(const TOptionsImprimableGrille& options, TMatriceDisponibilites& matrice,
                             TCoordsUtilesGrille& coords);

 protected:
  TNetBase* Base() const { return base_; }
  std::vector<TGrille> grilles_;
  std::size_t courante_ = 0;
  // The current grid's week bands.
  bool EnTranches(const TOptionsImprimableGrille& options) const;
  void Positionner(std::size_t indice);

 private:
  TNetBase* base_;
  std::uint8_t genre_;
  ITextesModificationCours* textes_;
};

// The study-hall slots of a grid.
class TCoursDansGrilleEmploiPermanence : public TCoursDansGrilleEmploi {
  BV_CLASSE(TCoursDansGrilleEmploiPermanence)

 public:
  using TCoursDansGrilleEmploi::TCoursDansGrilleEmploi;
  void Remplir(const TOptionsImprimableGrille& options, bool test) override;
  void Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) override;
  void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) override;
  void DessinerEtiquettes(TCanevasImp&, const TRect&, TFormatteurContenu::TypeCoins&,
                          const TOptionsImprimableGrille&) override {}

 private:
  std::vector<TCreneauPermanence> creneaux_;  // by record key - 1
};

// The one grid of the study-hall print.
class TRessourcesGrillesPermanence : public TRessourcesGrilles {
  BV_CLASSE(TRessourcesGrillesPermanence)

 public:
  TRessourcesGrillesPermanence(TNetBase* base, std::uint8_t genreImp) : TRessourcesGrilles(base, genreImp) {}
  std::int32_t Debuter(const TOptionsImprimableGrille& options) override;
  TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille& options) override;
  std::string TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) override;
  TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille&, TCoordsUtilesGrille&) override {
    return {};
  }
};

}  // namespace brevanor
