// The subject-pole planning on a school built through the orders: the pole's teachers as its
// lines in the teacher table's name order, the pole's name in the grid titles, and the dialog
// model's refusal, defaults, saved keys and run (one grid per day on a portrait page, for the
// run only).
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "OutilsBlocsEssai.h"
#include "model/courses/Ressources.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionContexte.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/ImprimablePlanningPole.h"
#include "print/timetables/models/ModeleImpressionPlanningPole.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// Poles held in memory; records what was asked.
class PolesEssai : public IPolesImpression {
 public:
  // A pole absent from the map answers an empty name instead of throwing, which lets number 99
  // stand for a missing pole in the tests below.
  std::string NomPole(std::uint32_t pole) override {
    Demandes.push_back(pole);
    const auto i = Noms.find(pole);
    return i == Noms.end() ? std::string() : i->second;
  }
  std::vector<std::uint32_t> ProfesseursPole(std::uint32_t pole) override {
    Demandes.push_back(pole);
    const auto i = Professeurs.find(pole);
    return i == Professeurs.end() ? std::vector<std::uint32_t>() : i->second;
  }
  std::map<std::uint32_t, std::string> Noms;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Professeurs;
  std::vector<std::uint32_t> Demandes;
};

// Never asked: the pole print lists its lines itself.
struct SourcesInterditesEssai : ISourcesRessourcesImp {
  // ADD_FAILURE marks the test as failed but does not stop it, so a value still has to be
  // returned.
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override {
    ADD_FAILURE() << "the display's selection was listed";
    return {};
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

// The printable and the model are built on references to members of this fixture, which therefore
// have to outlive the models held as locals in the tests. Members are destroyed in reverse order,
// so the report goes before the impression context it was created with.
class PlanningPoleEcole : public essai::TEcoleBlocsEssai {
 protected:
  // The school has to be built first, since the pole takes its teacher numbers from it. Pole 4
  // gets five relations that must come down to three lines; pole 5 has a name but no teacher.
  void SetUp() override {
    essai::TEcoleBlocsEssai::SetUp();
    const auto& p = ecole.Professeurs;
    ASSERT_GE(p.size(), 3u);
    poles.Noms[4] = "Sciences";
    // Relations in an order other than the name index's, one twice, a zero.
    poles.Professeurs[4] = {p[2], p[0], 0, p[1], p[0]};
    poles.Noms[5] = "Vide";
  }
  // The tests do not free the pointer returned, and Modele even drops it: the printable is reached
  // again through the model made on the same report.
  TImprimablePlanningPoleDisciplinaire* Imprimable(TRapport& rapport) {
    return Creer<TImprimablePlanningPoleDisciplinaire>(rapport, CreerPossede<TJoursGrilles>(base, PlanningProfesseurs),
                                                       poles, ReglagesGrilleEcole(contexte));
  }
  // Builds a model ready for use on an upright A4 sheet, in tenths of a millimetre; orientation 0
  // is portrait and 1 landscape. The printable is added before the model, which receives only the
  // report. Another call replaces the report, so finish with the earlier model before asking for a
  // new one.
  std::unique_ptr<TModeleImpressionPlanningPole> Modele(std::uint32_t pole, std::int32_t orientation) {
    rapport = CreerPossede<TRapportGrilleZOK>(impression);
    rapport->TaillePapierX = 2100, rapport->TaillePapierY = 2970;
    rapport->Options().Orientation = orientation;
    (void)Imprimable(*rapport);
    auto m = std::make_unique<TModeleImpressionPlanningPole>(*rapport, cibles, base, poles, pole,
                                                             TypeDomaineHebdomadaire::AnneeEntiere(), 1);
    m->Preparer();
    return m;
  }
  // Draws only the title, on a blank recorded page, and returns its texts in drawing order. The
  // sources are started first with the printable's current options, so a test can change an option
  // and call this again. An empty vector means that no text was drawn.
  std::vector<std::string> TitresDessines(TImprimablePlanningPoleDisciplinaire& i) {
    i.Sources->Debuter(i.Options());
    page_ = essai::PageUnitaire(1000, 1000);
    TBlocImpression bloc;
    bloc.Initialiser(page_.get(), {0, 0, 1000, 1000});
    i.DessinerTitreGrille(bloc);
    std::vector<std::string> t;
    for (const auto& o : page_->Operations())
      if (o.Genre == TOperationImp::Texte) t.push_back(o.Chaine);
    return t;
  }
  PolesEssai poles;
  TContexteImpression impression;
  TListeCibleRapport cibles;
  TPossede<TRapport> rapport;
  TPossede<TPageEnregistree> page_;
};

// The expected order is worked out from the index itself rather than from the names, so the test
// does not depend on how the school names its teachers.
TEST_F(PlanningPoleEcole, TheTeachersOfThePoleInTheNameIndexOrder) {
  const TTableRessourcesImp t = TableProfesseursPole(base, poles, 4);
  ASSERT_EQ(t.Nombre(), 3);
  // The name index walked from its first position.
  std::vector<std::uint32_t> attendus;
  for (std::uint32_t r = 1; attendus.size() < 3; ++r) {
    const std::uint32_t p = RessourceAuRang(base, 0, r);
    // This also ends the walk: without it, a teacher missing from the index would leave the loop
    // searching for a third match past the last rank.
    ASSERT_NE(p, 0u) << r;
    if (p == ecole.Professeurs[0] || p == ecole.Professeurs[1] || p == ecole.Professeurs[2]) attendus.push_back(p);
  }
  for (std::int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(t.GetNumero(i), attendus[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(t.GetGenre(i), ProfesseurImp);
  }
  // Both a known pole without teachers and an unknown pole give an empty table, not an error.
  EXPECT_EQ(TableProfesseursPole(base, poles, 5).Nombre(), 0);
  EXPECT_EQ(TableProfesseursPole(base, poles, 99).Nombre(), 0);
}

TEST_F(PlanningPoleEcole, TheGridTitleStartsWithThePolesName) {
  essai::RapportGrilleEssai essai;
  essai.Impression.Convertisseur = CreerPossede<TConvertisseurUnitesImp>(254, 254);
  TImprimablePlanningPoleDisciplinaire* i = Imprimable(*essai.Rapport);
  TOptionsImprimablePlanning& o = i->OptionsPlanning();
  o.Semaines = annee;
  o.Periode = TPeriode::NumeroAnneeComplete(base);
  o.JoursPlanning = {0, 1};
  i->Jours().SetRessources(TableProfesseursPole(base, poles, 4));
  EXPECT_EQ(i->Pole, 0u);
  i->Pole = 4;
  // Chained days and no planning title: nothing, or the pole's name alone.
  o.GrilleAImprimer = 0;
  o.ContenuTitre = 0;
  EXPECT_TRUE(TitresDessines(*i).empty());
  o.ContenuTitre = BitImp(impTitrePole);
  EXPECT_EQ(TitresDessines(*i), std::vector<std::string>{"Sciences"});
  // A grid per day: the name, " - " and the day's title; without the pole's bit the title alone.
  o.GrilleAImprimer = 1;
  o.ContenuTitre = 0;
  // The day's title is read from a first drawing and reused as the reference below, so its wording
  // is not fixed here.
  const std::vector<std::string> seul = TitresDessines(*i);
  ASSERT_EQ(seul.size(), 1u);
  ASSERT_FALSE(seul[0].empty());
  o.ContenuTitre = BitImp(impTitrePole);
  EXPECT_EQ(TitresDessines(*i), std::vector<std::string>{"Sciences - " + seul[0]});
  // A missing pole has no name: the planning's title alone, or nothing.
  i->Pole = 99;
  // The pole's bit is still set from above, so this shows that an empty name also drops the " - "
  // separator.
  EXPECT_EQ(TitresDessines(*i), seul);
  o.GrilleAImprimer = 0;
  EXPECT_TRUE(TitresDessines(*i).empty());
}

// The refusal is a message to show, and an empty string means that printing may go ahead. An
// unknown pole gets the same message as one without teachers.
TEST_F(PlanningPoleEcole, APoleWithoutTeacherIsRefused) {
  EXPECT_EQ(RefusImpressionPlanningPole(base, poles, 5), "Aucune donnée à imprimer");
  EXPECT_EQ(RefusImpressionPlanningPole(base, poles, 99), "Aucune donnée à imprimer");
  EXPECT_EQ(RefusImpressionPlanningPole(base, poles, 4), "");
}

TEST_F(PlanningPoleEcole, DefaultsTitleBitCourseFilterAndSavedKeys) {
  auto m = Modele(4, 1);
  TOptionsImprimablePlanning& o = m->Options();
  EXPECT_EQ(m->Imprimable().Jours().GenrePlanning, PlanningProfesseurs);
  EXPECT_FALSE(o.EstPlanningMatieres);
  EXPECT_FALSE(o.RenduGrille->HorairesEnLignes);
  EXPECT_FALSE(o.GetRenduCours(RenduPlanningProfesseur)->Professeur.Actif);
  EXPECT_EQ(rapport->Options().TitreRapport, "Planning pôle disciplinaire - Professeurs");
  EXPECT_EQ(static_cast<TImprimablePlanningPoleDisciplinaire&>(m->Imprimable()).Pole, 4u);
  EXPECT_EQ(TModeleImpressionPlanningPole::DrapeauxContenu(), 10);
  EXPECT_STREQ(m->Textes().NombreParGrille, "FicImpressionPlanningNombreProfesseursParGrille");

  // Ticking the pole's name must leave the other title bits alone, which the check on the dates
  // bit shows.
  m->CocherTitrePole(true);
  EXPECT_TRUE(m->TitrePole());
  EXPECT_NE(o.ContenuTitre & BitImp(impTitreDatesPlanning), 0);
  m->CocherTitrePole(false);
  EXPECT_FALSE(m->TitrePole());
  // The choice replaces the whole filter: it holds that single bit when true and 0 when false.
  m->ChoisirCoursAnnuels(true);
  EXPECT_EQ(o.FiltreCours, BitImp(impQueCoursDuDomaine));
  m->ChoisirCoursAnnuels(false);
  EXPECT_EQ(o.FiltreCours, 0);

  // Written and read back, without a data choice.
  m->CocherTitrePole(true);
  m->NumeroOnglet = 2;
  m->Cible = CibleGrillePDF;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  m->Ecrire(*sac);
  EXPECT_TRUE(sac->Existe("CibleCourante"));
  EXPECT_TRUE(sac->Existe("NumeroOngletFiche"));
  EXPECT_FALSE(sac->Existe("ChoixDonnees"));
  // The values are read into a second model, so they can come only from the bag or from that
  // model's own defaults. The first model is not used after this, its report having been replaced.
  auto n = Modele(4, 1);
  n->Lire(*sac);
  EXPECT_EQ(n->NumeroOnglet, 2);
  EXPECT_EQ(n->Cible, CibleGrillePDF);
  EXPECT_TRUE(n->TitrePole());
}

// The callback throws in the middle of the run. This stops the run before it completes, lets the
// test look at the options as the run sees them, and proves that they are put back even when an
// exception leaves Executer.
TEST_F(PlanningPoleEcole, APortraitRunPrintsOneGridPerDayForTheRunOnly) {
  for (const std::int32_t orientation : {0, 1}) {
    auto m = Modele(4, orientation);
    TOptionsImprimablePlanning& o = m->Options();
    o.JoursPlanning = {0, 1, 2};
    o.GrilleAImprimer = 0;
    o.SansEnchainementDesJours = false;
    o.RenduGrille->EpaisseurJours = 0.1;
    SourcesInterditesEssai s;
    // Shows that the exception caught came after the checks in the callback, and not from an
    // earlier step of the run.
    bool vu = false;
    EXPECT_THROW((void)m->Executer(s, [&]() -> bool {
      vu = true;
      EXPECT_EQ(o.SansEnchainementDesJours, orientation == 0);
      // With the three days chosen above, portrait puts three grids on the page, one for each day;
      // landscape keeps the days chained in one grid.
      EXPECT_EQ(o.NbGrillesMaxParPage, orientation == 0 ? 3 : 1);
      EXPECT_DOUBLE_EQ(o.RenduGrille->EpaisseurJours, 0.1);  // the line between days as it was
      const TTableRessourcesImp* t = m->Imprimable().Jours().Ressources();
      EXPECT_TRUE(t != nullptr && t->Nombre() == 3);
      throw std::runtime_error("arrêt");
    }, nullptr, nullptr), std::runtime_error);
    EXPECT_TRUE(vu);
    // Checked after the exception: the portrait values of the run must not remain in the options,
    // which the user would otherwise find changed.
    EXPECT_FALSE(o.SansEnchainementDesJours) << orientation;
    EXPECT_EQ(o.NbGrillesMaxParPage, 1);
  }
}

}  // namespace
}  // namespace brevanor
