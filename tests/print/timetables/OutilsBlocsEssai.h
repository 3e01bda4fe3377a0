/*
 * Sets up what a course block test needs, from the school's database to the printed page. The
 * fixture's SetUp opens a base, builds the school and creates two subjects; its helpers then add
 * courses and resources to that school. A test can take the content of one course directly,
 * through a throwaway grid, or go through the printing framework with a source that serves that
 * same kind of grid once. Both ways rest on CoursEssai, which is handed its course instead of
 * searching for it. The helpers that touch the school need SetUp to have succeeded.
 */
#pragma once
// Shared by the tests of the course blocks: a school built through the orders with two
// subjects of known colours, placed courses of given resources, a grid of one resource whose
// courses the test gives, and a printable of one such grid.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/JoursOuvres.h"
#include "kernel/Traduire.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/OrdresParametres.h"
#include "model/people/Salles.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Periodes.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "print/framework/ImpressionUnites.h"
#include "print/framework/OutilsGrilleImprimable.h"
#include "print/framework/OutilsImpression.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/CoordsGrilleProgramme.h"
#include "print/timetables/CoursDansGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace brevanor::essai {

// The bands are the days used, as a grid of days shows them.
class CoordsEssai : public TCoordsUtilesGrilleZOK {
 public:
  using TCoordsUtilesGrilleZOK::TCoordsUtilesGrilleZOK;
  // Adds one band per day used, in the order of JoursUtiles, after whatever the list already
  // holds. Days 0, 2 and 4 give three bands numbered 0, 2 and 4.
  void TranchesCandidates(const TOptionsImprimableGrille& o, std::vector<std::int32_t>& t) override {
    for (std::uint32_t j : o.RenduGrille->JoursUtiles) t.push_back(static_cast<std::int32_t>(j));
  }
};

// A grid of one resource whose courses are given.
class CoursEssai : public TCoursDansGrilleZOK {
 public:
  CoursEssai(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint32_t ressource, std::uint8_t genre)
      : TCoursDansGrilleZOK(base, semaines), ressource_(ressource), genre_(genre) {
    // The coordinates get an empty set of weeks, while the grid itself keeps the weeks it was
    // given.
    Coords = CreerPossede<CoordsEssai>(base, TypeDomaineHebdomadaire{}, 20);
    RessourcesDeLaGrilleEssai();
  }
  // Courses come in through Placer, so a request to fill the grid adds nothing and leaves them as
  // they are.
  void Remplir(const TOptionsImprimableGrille&, bool) override {}
  void GetRessource(std::uint32_t& numero, std::uint8_t& genre) override { numero = ressource_, genre = genre_; }
  // Refers to the grid's own table, so the result must not be kept longer than the grid.
  const TTableRessourcesImp& GetRessourcesImp() override { return table_; }
  // The length is the one passed here and is not looked up from the course, so a test with courses
  // of another length has to give it.
  void Placer(std::uint32_t cours, std::uint32_t duree = 2) {
    TypeCoursDansGrille c;
    c.Cours = cours, c.Duree = duree;
    Ajouter(c);
    // Rewinding and then stepping once leaves the grid standing on a course, ready for Contenu to
    // be called without any loop by the test.
    Rembobiner();
    (void)Suivant();
  }
  TTableRessourcesImp table_;

 private:
  void RessourcesDeLaGrilleEssai() { table_.Ajouter(ressource_, genre_); }
  std::uint32_t ressource_;
  std::uint8_t genre_;
};

// Keeps the order of the items, repeated and empty texts included, so a test can compare the whole
// content with one list.
inline std::vector<std::string> Textes(const TypeInfosCours& c) {
  std::vector<std::string> t;
  for (const TypeInfoCours& i : c) t.push_back(i.Texte);
  return t;
}

class TEcoleBlocsEssai : public ::testing::Test {
 protected:
  // The order matters: the school is built in the opened base before the timetable and the engine
  // are fetched for that base's number, and the subjects come after. A failed ASSERT ends SetUp,
  // and the test body is then not run.
  void SetUp() override {
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "blocs.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, Description, ecole))
        << ecole.Erreur;
    edt = TEmploiDuTemps::Instance(contexte, base->GetNumero());
    ASSERT_NE(edt, nullptr);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    // The red has its 0xFF in the lowest byte, so red is the low byte here and not the high one as
    // in web notation.
    rouge = Matiere("MA", "Maths", 0x0000FF);
    blanche = Matiere("FR", "Français", 0xFFFFFF);
    annee = TypeDomaineHebdomadaire::AnneeEntiere();
  }
  // Returns the number of the new subject, or 0 when the order fails. The failure is reported with
  // EXPECT because ASSERT can't be used in a function that returns a value, so the test goes on
  // with that 0.
  std::uint32_t Matiere(const char* code, const char* libelle, std::uint32_t couleur) {
    TypeMatiere m;
    detail::ecoleOrdresZero(m);
    // The defaults go in after the record is zeroed and before the fields are set; run later, they
    // could overwrite the code, label or colour given.
    TMatiere::InitialiserArticle(base, m);
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Libelle, 30, libelle);
    m.CouleurMatiere = couleur;
    const std::uint32_t n = detail::ecoleOrdresCreer(base, "MATIERE", "TOrdreCreerMatiereSurModele", m, ecole);
    EXPECT_NE(n, 0u) << ecole.Erreur;
    return n;
  }
  // A course of the subject with the teachers, then the other resources by genre, placed on
  // a place of its own.
  std::uint32_t Cours(std::uint32_t matiere, std::vector<std::uint32_t> professeurs,
                      std::vector<std::pair<std::uint8_t, std::uint32_t>> autres = {},
                      std::int32_t frequence = FC_Hebdomadaire, std::uint32_t calendrier = 0) {
    const std::uint32_t c =
        CreerUnCoursSimple(*edt, 1, frequence, annee, DureeCours, matiere, calendrier, GenreProfesseur, professeurs);
    EXPECT_NE(c, 0u);
    for (const auto& [genre, n] : autres) {
      const std::uint32_t cible[] = {c};
      // One resource is added per call and none removed, so a refusal points to the genre at fault
      // in its message.
      const auto refus = ModifierRessourcesCours(*edt, cible, genre, {}, {n}, annee);
      for (const auto& r : refus) EXPECT_EQ(r.Nombre, 0u) << "genre " << int(genre);
    }
    // FC_Quinzaine1 goes on week A alone; whatever other frequency is passed takes both weeks.
    const std::uint8_t periode = frequence == FC_Quinzaine1 ? PS_SemaineA : PS_SemaineAB;
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, c, place, periode, annee, 0, 3)));
    // Moves past the course just placed so that the next one does not overlap it. With a length of
    // 2 the courses start at places 0, 2, 4 and so on.
    place += DureeCours;
    return c;
  }
  // The half-day (0 morning, 1 afternoon) of that day left free by the school, through its order.
  void DemiJourneeLibre(std::int32_t jour, std::uint32_t demi) {
    // Being a void function, this can use ASSERT, but a failure leaves only the helper and the
    // calling test carries on. Parameters are set by number: 1 the flag, 2 the day, 3 the
    // half-day. Executer gives back null on success.
    TPossede<TOrdreParametre> libre(CreerOrdreParametre(&contexte, "TOrdreModifierDemiJoursLibres"));
    ASSERT_NE(libre.get(), nullptr);
    libre->SetBooleen(1, true);
    libre->SetEntier(2, jour);
    libre->SetCardinal(3, demi);
    ASSERT_EQ(libre->Executer(), nullptr);
  }
  // Uses the fixture's options as they stand at the time of the call, so a test changes Rendu()
  // first and asks for the content afterwards. The grid lives only for the call; the content is
  // returned by value.
  TypeInfosCours Contenu(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                         const TypeDomaineHebdomadaire& semaines) {
    CoursEssai grille(base, semaines, ressource, genre);
    grille.Placer(cours);
    TypeInfosCours c;
    grille.Contenu(options, c);
    return c;
  }
  TRenduCoursZOK& Rendu() { return options.Rendu(); }

  // The school built (a subclass may change it in its constructor) and the length of the
  // courses Cours makes.
  TDescriptionEcole Description = DescriptionEcoleSimple(0, 1, 3, 2, 3);
  // Also the step by which place advances, so it should be set before the first course is made.
  std::uint32_t DureeCours = 2;
  // Declared before contexte, hence built first and destroyed after it: the temporary settings
  // outlast the context that works with them.
  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  TEmploiDuTemps* edt = nullptr;
  std::uint32_t rouge = 0, blanche = 0;
  // The place the next course will start at. It only moves forward during a test, and each test
  // starts again at 0 with its own fixture object.
  std::uint32_t place = 0;
  TypeDomaineHebdomadaire annee;
  TOptionsImprimableGrilleZOK options;
};

// One grid of one resource holding one course on the first day's first places.
class SourceUnCoursEssai : public TSourcesGrillesZOK {
 public:
  SourceUnCoursEssai(TNetBase* base, std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                     TypeDomaineHebdomadaire semaines)
      : base_(base), cours_(cours), ressource_(ressource), genre_(genre), semaines_(semaines) {}
  // Announces a single grid. Fini is cleared here because Suivante sets it after that grid;
  // otherwise a second run over the same source would find it already finished.
  std::int32_t Debuter(const TOptionsImprimableGrille&) override {
    Fini = false;
    return 1;
  }
  void Terminer() override {}
  // Each call makes a new grid with the course already in it and hands it over to the caller.
  TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille&) override {
    auto c = CreerPossede<CoursEssai>(base_, semaines_, ressource_, genre_);
    c->Placer(cours_);
    return c;
  }
  std::uint32_t Courante() override { return 1; }
  void Suivante() override { Fini = true; }
  // With one grid there is nowhere to move to; Fini is left as it is.
  void AllerA(std::uint32_t) override {}
  // With a closed place: the second band's first place holds the closed half-day mark.
  TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille&, TCoordsUtilesGrille& c) override {
    // By default no matrix is handed over at all, so the caller gets an empty pointer.
    if (!PlaceFermee) return {};
    auto m = CreerPossede<TMatriceDisponibilitesZOK>(c.NombreTranches(), c.NombreLignes());
    m->Construire();
    // Band 1 is the second one, counting from 0. The check covers a grid that has no such element,
    // where nothing is marked.
    if (TDisponibilitesImp* e = m->Element(1, 0)) e->Marquer(GenreMarqueFerme, 0, true);
    return m;
  }
  bool PlaceFermee = false;
  std::string TexteTravers(std::int32_t, std::uint32_t, const TOptionsImprimableGrille&) override { return {}; }
  std::string LibelleTranche(std::int32_t t, bool l, const TOptionsImprimableGrille&) override {
    // Coordinates are built on each call just to name the day, with the band number passed on as
    // the day number.
    return CoordsEssai(base_, {}, 20).LibelleJour(static_cast<std::uint32_t>(t), l);
  }
  std::string TitreGrille(const TOptionsImprimableGrille&, std::int32_t) override { return "Grille"; }
  void NoterPage(std::int32_t) override {}
  TypeDomaineHebdomadaire GetSemaines() override { return semaines_; }

 private:
  TNetBase* base_;
  std::uint32_t cours_, ressource_;
  std::uint8_t genre_;
  TypeDomaineHebdomadaire semaines_;
};

// A report that paginates onto recorded pages, its body the whole page.
struct RapportGrilleEssai {
  RapportGrilleEssai() {
    Cible->Construire();
    Rapport->SetCible(Cible.get(), 3);
    CorpsEntier(Rapport->Options());
  }
  // These three must stay in this order: the report is built on the context and the target on the
  // report, and members are built as declared. The constructor body then builds the target before
  // giving it to the report.
  TContexteImpression Impression;
  TPossede<TRapport> Rapport = CreerPossede<TRapport>(Impression);
  TPossede<TCibleGrilleEssai> Cible = CreerPossede<TCibleGrilleEssai>(Rapport.get());
};

class ImprimableUnCoursEssai : public TImprimableGrilleZOK {
 public:
  using TImprimableGrilleZOK::TImprimableGrilleZOK;
  // Draws no title, so the recorded pages hold no title drawing that a test would have to skip.
  void DessinerTitreGrille(TBlocImpression&) override {}
};

}  // namespace brevanor::essai
