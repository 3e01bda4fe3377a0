// The unavailability and occupation print dialog's rules on a school built through the orders:
// the print kind and texts from the display, the refusal without resource, the marks of a first
// use, the fixed options, the layout buttons and boxes, the run's options put back on every
// exit, and the options written at closing and read at the next opening.
#include <gtest/gtest.h>

#include <stdexcept>

#include "OutilsBlocsEssai.h"
#include "model/OutilsCalendriers.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/models/ImpressionIndisponibilite.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// The lists of the dialog's data choices: every entry given, whatever the choice.
struct SourcesIndispo : ISourcesRessourcesImp {
  // Empty at the start of a test, which the model reports as nothing to print. A test that needs a
  // run or no refusal fills it before building the model.
  std::vector<TEntreeRessourceImp> Entrees;
  // Both arguments are ignored and a copy is returned, so nothing done to the result reaches the
  // fixture's list.
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override { return Entrees; }
  // This and the next override return false and leave their out parameter untouched: the fake
  // offers neither displayed resources nor a current one.
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class ImpressionIndisponibiliteEcole : public essai::TEcoleBlocsEssai {
 protected:
  // Builds a new report, points Rap at it and gives the model that report. The model also gets the
  // address of sources, so entries are set in the fixture and not passed here.
  std::unique_ptr<TModeleImpressionIndisponibilite> Modele(std::uint8_t genre) {
    // Each model on a report of its own, kept for the test.
    rapports.push_back(std::make_unique<essai::RapportGrilleEssai>());
    Rap = rapports.back().get();
    return std::make_unique<TModeleImpressionIndisponibilite>(base, *Rap->Rapport, cibles, genre, false, &sources,
                                                              ReglagesGrilleEcole(contexte));
  }
  SourcesIndispo sources;
  TListeCibleRapport cibles;
  std::vector<std::unique_ptr<essai::RapportGrilleEssai>> rapports;
  // Not an owner: null until the first call to Modele, then the report of the latest model.
  // Expectations about an earlier model's report must come before the next model is built.
  essai::RapportGrilleEssai* Rap = nullptr;
};

TEST_F(ImpressionIndisponibiliteEcole, EachKindHasItsTextsAndANothingToPrintRefusal) {
  struct Cas {
    // Genre is the number the dialog is opened with, GenreImp the print kind the model must derive
    // from it, for example 6 giving SalleImp.
    std::uint8_t Genre, GenreImp;
    const char* Titre;
    // Civilite serves for two expectations, the title and the first name, which go together in
    // these four kinds.
    bool Civilite, Capacite, Libres;
    std::int32_t Gauche;
  };
  for (const Cas& c : {Cas{2, ProfesseurImp, "FicImpressionIndisponibiliteTitreFenetreProfesseurs", true, false, false, 150},
                       Cas{3, ClasseImp, "FicImpressionIndisponibiliteTitreFenetreClasses", false, false, true, 8},
                       Cas{5, GroupeImp, "FicImpressionIndisponibiliteTitreFenetreGroupes", false, false, false, 8},
                       Cas{6, SalleImp, "FicImpressionIndisponibiliteTitreFenetreSalles", false, true, false, 80}}) {
    sources.Entrees.clear();
    auto m = Modele(c.Genre);
    EXPECT_EQ(m->GenreImp, c.GenreImp);
    EXPECT_EQ(m->Description.CleTitre, c.Titre);
    EXPECT_EQ(m->Description.Civilite, c.Civilite);
    EXPECT_EQ(m->Description.Prenom, c.Civilite);
    EXPECT_EQ(m->Description.Capacite, c.Capacite);
    EXPECT_EQ(m->Description.ProfesseursLibres, c.Libres);
    EXPECT_EQ(m->Description.GauchePeriode, c.Gauche);
    EXPECT_FALSE(m->Description.LibelleOccupation.empty());
    // The kind is cast to int because a std::uint8_t would be streamed as a character in the
    // failure message.
    EXPECT_EQ(m->TexteRefus(), TraduireOuCle("WinImpressionAucuneDonneeAImprimer")) << int(c.Genre);
  }
  // One entry is enough to lift the refusal.
  sources.Entrees = {{ecole.Professeurs[0], GenreImpProfesseur, 0}};
  EXPECT_TRUE(Modele(2)->TexteRefus().empty());
  // The label follows the kind the dialog is opened with: the list still holds a teacher here.
  EXPECT_EQ(Modele(3)->Description.LibelleOccupation, "Occupations des classes/parties");
}

TEST_F(ImpressionIndisponibiliteEcole, AFirstUseTicksTheUnavailabilitiesAndForRoomsTheOccupations) {
  TPossede<TProprietes> possede = CreerPossede<TProprietes>();
  TProprietes& sac = *possede;
  auto salles = Modele(6);
  // The bag is still empty, so this show counts as a first use.
  salles->Montrer(&sac, 0);
  EXPECT_EQ(salles->Options().RenduGrille->Disponibilites, MarqueMoins | MarqueOccupationGrille);
  // Read before the teacher model is built, while Rap is still the rooms' report.
  EXPECT_EQ(Rap->Rapport->Options().TitreRapport, "Occupations");
  auto profs = Modele(2);
  // Without a bag the defaults apply as with an empty one.
  profs->Montrer(nullptr, 0);
  EXPECT_EQ(profs->Options().RenduGrille->Disponibilites, MarqueMoins);
  // Stored marks are kept, whatever the kind.
  profs->Options().RenduGrille->Disponibilites = MarquePlus | MarqueHachure;
  // The first write to the bag: the rooms model was shown with it but not closed.
  profs->Fermer(sac, 2);
  auto encore = Modele(2);
  encore->Montrer(&sac, 0);
  EXPECT_EQ(encore->Options().RenduGrille->Disponibilites, MarquePlus | MarqueHachure);
  EXPECT_EQ(encore->Etat.NumeroOnglet, 2);
}

TEST_F(ImpressionIndisponibiliteEcole, TheOptionsThatMakeNoSenseHereAreFixedAtShow) {
  auto m = Modele(3);
  // A reference to the model's own options, so what Montrer changes is seen through it below.
  TOptionsImprimableIndisponibilites& o = m->Options();
  // These starting values differ from what is expected after the show, so a pass proves that
  // Montrer replaced them.
  o.FiltreCours = BitImp(impAvecPartiePourPartie) | BitImp(impAvecComposantePourGroupe);
  o.GestionRenvois = 2;
  o.IgnorerGrillesVides = true;
  o.RenduGrille->SeulementHorairesUtiles = o.RenduGrille->SeulementTranchesUtiles = true;
  m->Montrer(nullptr, 2);
  // Neither flag set above remains; the three for classes and their parts take their place.
  EXPECT_EQ(o.FiltreCours,
            BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse) | BitImp(impAvecClassePourPartie));
  EXPECT_EQ(o.GestionRenvois, 0);
  EXPECT_FALSE(o.IgnorerGrillesVides);
  EXPECT_FALSE(o.RenduGrille->SeulementHorairesUtiles || o.RenduGrille->SeulementTranchesUtiles);
  EXPECT_EQ(o.Semaines, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(o.Periode, 2u);
  // A teacher print keeps its class flags as they were.
  auto p = Modele(2);
  p->Options().FiltreCours = BitImp(impAvecPartiePourPartie);
  p->Montrer(nullptr, 0);
  // The flag set above is cleared and none of the three that a class print receives is added.
  EXPECT_EQ(p->Options().FiltreCours, 0);
  // One period in the base: no period grids, no period name in the title.
  if (m->NombrePeriodes() <= 1) {
    EXPECT_EQ(o.GrilleAImprimer, 0);
    EXPECT_EQ(m->ContenuTitre & BitImp(impTitreNomPeriode), 0);
    EXPECT_FALSE(m->Etats().PeriodesVisibles);
  }
}

TEST_F(ImpressionIndisponibiliteEcole, APeriodsCalendarShowsThePeriodChoices) {
  ASSERT_EQ(test::CalendrierEssai(base, 1, "Semestres"), 1u);
  std::uint32_t s = 0;
  ASSERT_TRUE(CreerPeriode(base, "Semestre 1", TypeDomaineHebdomadaire::Intervalle(1, 26), nullptr, 0, &s, 1));
  auto m = Modele(2);
  // Set before the show, to check that the choice survives it once the base has a calendar of
  // periods.
  m->Options().GrilleAImprimer = 1;
  m->Montrer(nullptr, 0);
  EXPECT_TRUE(m->Etats().PeriodesVisibles);
  EXPECT_EQ(m->Options().GrilleAImprimer, 1);
  m->ChoisirGrilleAImprimer(0);
  EXPECT_EQ(m->Options().GrilleAImprimer, 0);
}

TEST_F(ImpressionIndisponibiliteEcole, TheLayoutButtonsSetTheGridsAndTheBoxesFollow) {
  auto m = Modele(2);
  m->Montrer(nullptr, 0);
  EXPECT_EQ(m->BoutonEnfonce(), 0);
  // The first state depends on the base's periods, so it is computed; the other three depend on
  // the layout and the repeat box.
  EXPECT_EQ(m->Etats(), (TEtatsFicheIndisponibilite{m->NombrePeriodes() >= 2, false, false, false}));
  EXPECT_EQ(m->ImageBouton(5), Rap->Rapport->Options().Orientation == 0 ? "Impportrait4ZOK" : "ImpPaysage4ZOK");
  m->ChoisirDisposition(6);  // 2 x 3
  EXPECT_EQ(m->Options().NombreGrilleXOption, 2);
  EXPECT_EQ(m->Options().NombreGrilleYOption, 3);
  EXPECT_EQ(m->BoutonEnfonce(), 6);
  EXPECT_EQ(m->Etats(), (TEtatsFicheIndisponibilite{m->NombrePeriodes() >= 2, true, true, true}));
  m->CocherRepeter(true);
  // Repeating leaves the second state on and turns the last two off, though the layout is still 2
  // x 3.
  EXPECT_EQ(m->Etats(), (TEtatsFicheIndisponibilite{m->NombrePeriodes() >= 2, true, false, false}));
  // The orientation is changed after the show, so the image name must be worked out at each call.
  Rap->Rapport->Options().Orientation = 0;
  EXPECT_EQ(m->ImageBouton(6), "Impportrait6ZOKHorizontal");
  Rap->Rapport->Options().Orientation = 1;
  EXPECT_EQ(m->ImageBouton(7), "ImpPaysage6ZOKVertical");
  m->Options().NombreGrilleXOption = 5;
  // No button stands for 5 grids across, so none is pressed.
  EXPECT_EQ(m->BoutonEnfonce(), -1);
}

TEST_F(ImpressionIndisponibiliteEcole, ARunSetsItsOptionsAndPutsTheUsersBackOnEveryExit) {
  sources.Entrees = {{ecole.Professeurs[0], GenreImpProfesseur, 0}, {ecole.Professeurs[1], GenreImpProfesseur, 0}};
  auto m = Modele(2);
  m->Montrer(nullptr, 0);
  m->ChoisirDisposition(5);  // 2 x 2
  m->CocherSautPage(true);
  m->CocherMaximiser(true);
  m->CocherContenuTitre(impTitreDatesPeriode, true);
  TOptionsImprimableIndisponibilites& o = m->Options();
  const TOptionsRapport& r = Rap->Rapport->Options();
  // Shows that the callback ran; otherwise its expectations could be skipped unnoticed.
  bool vu = false;
  EXPECT_TRUE(m->Executer(sources, [&] {
    vu = true;
    EXPECT_EQ(r.CopiesParFeuille, 1);
    // 2 x 2 gives 4 grids a page, on one page a sheet.
    EXPECT_EQ(o.NbGrillesMaxParPage, 4);
    EXPECT_FALSE(o.AutoriserRepetitionGrilles);
    EXPECT_TRUE(o.AutoriserSautPageAnticipe);
    EXPECT_TRUE(o.OptimiserNbGrillesParPage);
    EXPECT_NE(o.ContenuTitre & BitImp(impTitreDatesPeriode), 0);
    EXPECT_EQ(m->Imprimable().SourcesIndisponibilite().Ressources()->Nombre(), 2);
    return true;
  }, nullptr));
  EXPECT_TRUE(vu);
  // Repeating the grid: four pages a sheet, one grid a page, no page break nor maximising.
  m->CocherRepeter(true);
  // The return type is written out because a body that only throws would be deduced as void.
  EXPECT_THROW(m->Executer(sources, [&]() -> bool {
    EXPECT_EQ(r.CopiesParFeuille, 4);
    EXPECT_EQ(o.NbGrillesMaxParPage, 1);
    EXPECT_TRUE(o.AutoriserRepetitionGrilles);
    EXPECT_FALSE(o.AutoriserSautPageAnticipe);
    EXPECT_FALSE(o.OptimiserNbGrillesParPage);
    throw std::runtime_error("coupure");
  }, nullptr), std::runtime_error);
  EXPECT_EQ(r.CopiesParFeuille, 1);
  // The interrupted run had 1 here, and false for the page break and maximising, so these values
  // can only come from the restoring. Repetition is true both during and after it, as the user
  // ticked it.
  EXPECT_EQ(o.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(o.AutoriserRepetitionGrilles);
  EXPECT_TRUE(o.AutoriserSautPageAnticipe);
  EXPECT_TRUE(o.OptimiserNbGrillesParPage);
}

TEST_F(ImpressionIndisponibiliteEcole, TheOptionsWrittenAtClosingAreReadAtTheNextOpening) {
  TPossede<TProprietes> possede = CreerPossede<TProprietes>();
  TProprietes& sac = *possede;
  auto m = Modele(3);
  m->Montrer(&sac, 0);
  m->CocherProfesseursLibres(true);
  // The surrounding spaces are dropped, as the read-back below expects.
  m->SaisirPiedGrille("  Pied des classes ");
  m->SaisirCommentaire("Semaine type");
  m->ChoisirDisposition(3);  // 1 x 3
  m->CocherSautPage(true);
  m->CocherComplementTitre(impComplementCapacite, true);
  m->Etat.ChoixDonnees = 2;
  m->Fermer(sac, 1);
  EXPECT_TRUE(sac.Existe("OptionsRapport"));
  // A new model on a new report: what it shows of the choices above can only have come through the
  // bag.
  auto n = Modele(3);
  n->Montrer(&sac, 0);
  const TOptionsImprimableIndisponibilites& o = n->Options();
  EXPECT_TRUE(o.AvecProfesseursLibres);
  EXPECT_EQ(o.PiedGrilles, "Pied des classes");
  EXPECT_EQ(o.CommentaireTitre, "Semaine type");
  EXPECT_EQ(n->BoutonEnfonce(), 3);
  EXPECT_TRUE(n->SautPage);
  EXPECT_NE(o.ComplementTitre & BitImp(impComplementCapacite), 0);
  EXPECT_EQ(n->Etat.ChoixDonnees, 2);
  EXPECT_EQ(n->Etat.NumeroOnglet, 1);
  // The marks were not touched before closing, so the class default comes back, without the
  // occupation mark that rooms get.
  EXPECT_EQ(o.RenduGrille->Disponibilites, MarqueMoins);
}

}  // namespace
}  // namespace brevanor
