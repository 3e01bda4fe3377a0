// The course dialogs' list handler on a school built through the product's orders: a picked
// teacher who can take several courses at once is put in the extraction's list only after the
// user's Yes (No skips him, the other teacher picked stays; with the confirmations off nothing
// is asked); in the creation dialog a class part picked comes with its class, and a room picked
// on the rooms list at the opening is put once while it takes one course at a time.
#include "ui/coursedialogs/ChoixListesFicheDialogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/coursedialogs/FicheCreationCours.h"
#include "ui/coursedialogs/extractions/FicheExtractionCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EcoleGrilleStandard.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {
namespace {

struct ChoixListesEssai : IAffichagesFichesCours {
  std::vector<TRessourceChoisieFiche> Choix;
  std::vector<std::pair<std::uint32_t, std::int32_t>> Matieres;
  int Masquages = 0, Actualisations = 0;
  std::vector<std::pair<std::uint32_t, std::int32_t>> ChoisirMatieresFiche() override { return Matieres; }
  void ActualiserAffichages() override { ++Actualisations; }
  std::vector<TRessourceChoisieFiche> ChoisirRessourcesFiche(std::uint8_t) override { return Choix; }
  void MasquerSelectionRessourcesFiche() override { ++Masquages; }
};

class TDureesChoixListes : public IDureesKit {
 public:
  QString FormaterNombreDePas(int n) const override { return QString::number(n); }
  QString FormaterPasEnHeures(int n) const override { return QString::number(n); }
  void SetModeAffichage(bool) override {}
};

class ChoixListesFicheDialogueTest : public KitTest, public essai::EcoleGrilleStandard {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ConstruireEcole();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    InstallerDureesKit(&Durees);
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
    Dialogues.Base = base;
    Fiches = std::make_unique<TContexteFichesCours>();
    Fiches->Base = base;
    Fiches->Facade = TEmploiDuTemps::Instance(contexte, 0);
    Fiches->FicheGlobale = &Dialogues.FicheCours();
    Fiches->Affichages = &Choix;
    Messages = std::make_unique<TEnregistreurMessages>();
    // A class's relatives are its parts, a part's its class.
    Parentes.Base = base;
    ServicesRelations(contexte, 0).Ressources = &Parentes;
  }
  void TearDown() override {
    ServicesRelations(contexte, 0).Ressources = nullptr;
    Messages.reset();
    Fiches.reset();
    Grilles.reset();
    LibererMoteurBase(contexte, 0);
    DetruireEcole();
    KitTest::TearDown();
  }
  // A teacher who takes two courses at once.
  std::uint32_t ProfesseurDouble() {
    TypeProfesseur modele;
    essai::detail::ecoleOrdresZero(modele);
    TAccesProfesseurs::InitialiserArticle(base, modele);
    EcrireTexteCourt(&modele.Nom, 30, "Prof double");
    modele.NombreDOccurences = 2;
    const std::uint32_t n =
        essai::detail::ecoleOrdresCreer(base, "PROFESSEUR", "TOrdreCreerProfesseurSurModele", modele, ecole);
    EXPECT_EQ(NombreSimultaneRessource(base, GenreProfesseur, n), 2u);
    return n;
  }
  // The numbers of the rows of a sheet's list, its empty row left out.
  static std::vector<std::uint32_t> Lignes(const TypeFicheCours& fiche, std::uint8_t liste) {
    std::vector<std::uint32_t> r;
    for (const TypeElementFicheCours& e : fiche.Elements)
      if (e.Liste == liste && !ElementEstVide(e)) r.push_back(e.Numero);
    return r;
  }

  TDureesChoixListes Durees;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TContexteFichesCours> Fiches;
  std::unique_ptr<TEnregistreurMessages> Messages;
  TContexteDialoguesCours Dialogues;
  ChoixListesEssai Choix;
  test::TParentesContenuEssai Parentes;
};

TEST_F(ChoixListesFicheDialogueTest, ATeacherOfSeveralCoursesAtOnceIsPutInTheExtractionOnlyAfterYes) {
  const std::uint32_t double_ = ProfesseurDouble();
  const std::string attention = TraduireOuCle("WinEditeAttention1") + "\n" + TraduireOuCle("WinEditeAttention2");
  std::unique_ptr<TFicheExtractionCours> f(TFicheExtractionCours::Creer(base, Dialogues));
  f->show();
  const auto professeurs = [&] { return Lignes(f->Modele().Fiche, ListeFicheProfesseurs); };
  Choix.Choix = {{double_, 1}, {ecole.Professeurs[0], 1}};
  Messages->Reponses = {mrNo};
  f->GererListe(ListeFicheProfesseurs);
  ASSERT_EQ(Messages->Messages.size(), 1u);
  EXPECT_EQ(Messages->Messages[0].Texte, attention);
  EXPECT_EQ(professeurs(), (std::vector<std::uint32_t>{ecole.Professeurs[0]}));
  EXPECT_EQ(Choix.Masquages, 1) << "the selection hidden once its choice is taken";
  Choix.Choix = {{double_, 1}};
  Messages->Reponses = {mrYes};
  f->GererListe(ListeFicheProfesseurs);
  EXPECT_EQ(Messages->Messages.size(), 2u);
  EXPECT_EQ(professeurs(), (std::vector<std::uint32_t>{ecole.Professeurs[0], double_}));
  EXPECT_EQ(f->MultiListesExtractionCours->NombreLignes(2), 3);
  // The confirmations off: nothing asked, the teacher put.
  f->SupprimerLigne(ListeFicheProfesseurs, 3);
  Fiches->AfficherConfirmations = false;
  f->GererListe(ListeFicheProfesseurs);
  EXPECT_EQ(Messages->Messages.size(), 2u);
  EXPECT_EQ(professeurs(), (std::vector<std::uint32_t>{ecole.Professeurs[0], double_}));
  // A teacher of one course at a time is never asked about.
  Fiches->AfficherConfirmations = true;
  Choix.Choix = {{ecole.Professeurs[1], 1}};
  f->GererListe(ListeFicheProfesseurs);
  EXPECT_EQ(Messages->Messages.size(), 2u);
  EXPECT_EQ(professeurs().size(), 3u);
}

TEST_F(ChoixListesFicheDialogueTest, TheCreationTakesAPartWithItsClassAndARoomOnlyWhileItHasPlaceLeft) {
  ASSERT_FALSE(ecole.Parties.empty());
  std::unique_ptr<TFicheCreation> f(TFicheCreation::Creer(Dialogues, ModeCreationCours));
  f->show();
  Choix.Choix = {{ecole.Parties[0], 1}};
  f->GererListe(ListeFichePartiesDeClasse + 1);
  const TypeFicheCours& fiche = f->Modele().Fiche;
  EXPECT_EQ(Lignes(fiche, ListeFichePartiesDeClasse), (std::vector<std::uint32_t>{ecole.Parties[0]}));
  TSourcePreRemplissageFiche source(base);
  const std::uint32_t classe = source.ClasseDePartie(ecole.Parties[0]);
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(Lignes(fiche, ListeFicheClasses), (std::vector<std::uint32_t>{classe})) << "the part's class with it";
  EXPECT_EQ(f->MultiListesCreation->NombreLignes(4), 2);

  // The rooms list's selection at the opening: the room once, as it takes one course at once.
  std::unique_ptr<TFicheCreation> g(TFicheCreation::Creer(Dialogues, ModeCreationCours));
  ASSERT_EQ(NombreSimultaneRessource(base, GenreSalle, ecole.Salles[0]), 1u);
  ASSERT_TRUE(g->PreRemplir(GenreSalle, {{GenreSalle, ecole.Salles[0]}, {GenreSalle, ecole.Salles[0]}}));
  EXPECT_EQ(Lignes(g->Modele().Fiche, ListeFicheSalles), (std::vector<std::uint32_t>{ecole.Salles[0]}));
  const TypeElementFicheCours* salle = ChercherRessourceFicheCours(GenreSalle, ecole.Salles[0], g->Modele().Fiche);
  ASSERT_NE(salle, nullptr);
  EXPECT_EQ(salle->Nombre, 1u);
  EXPECT_EQ(PlacesRestantesFicheCours(g->Modele().Fiche, GenreSalle, ecole.Salles[0], 1), 0u);
  EXPECT_EQ(PlacesRestantesFicheCours(g->Modele().Fiche, GenreSalle, ecole.Salles[0], 3), 2u);
}

// The first new course outside the weeks shown asks "FicCreatCoursNonVisible": No keeps the
// weeks shown, Yes shows the whole year; without a list display the displays are refreshed.
TEST_F(ChoixListesFicheDialogueTest, ACourseOutsideTheWeeksShownAsksToShowThemAll) {
  TDomaineAffiche& affiche = DomaineAffiche(contexte, 0);
  const auto creer = [&](int reponse) {
    affiche.Domaine = TypeDomaineHebdomadaire();
    std::unique_ptr<TFicheCreation> f(TFicheCreation::Creer(Dialogues, ModeCreationCours));
    f->show();
    Choix.Matieres = {{ecole.Matieres[0], 0}};
    f->GererListe(ListeFicheMatieres + 1);
    Choix.Choix = {{ecole.Professeurs[0], 1}};
    f->GererListe(ListeFicheProfesseurs + 1);
    Messages->Messages.clear();
    Messages->Reponses = {reponse};
    f->BtnValiderClick();
    EXPECT_EQ(f->CoursCrees().size(), 1u);
  };
  creer(mrNo);
  ASSERT_EQ(Messages->Messages.size(), 1u);
  EXPECT_EQ(Messages->Messages[0].Texte, TraduireOuCle("FicCreatCoursNonVisible"));
  EXPECT_TRUE(affiche.Domaine.EstVide());
  EXPECT_GE(Choix.Actualisations, 1) << "no list display: the displays refreshed";
  creer(mrYes);
  ASSERT_EQ(Messages->Messages.size(), 1u);
  EXPECT_EQ(affiche.Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(affiche.PeriodeCourante, 1u);
  // Shown: no question.
  std::unique_ptr<TFicheCreation> f(TFicheCreation::Creer(Dialogues, ModeCreationCours));
  f->show();
  f->PreRemplirMatiere(ecole.Matieres[0]);
  EXPECT_EQ(f->MultiListesCreation->NombreLignes(1), 2) << "the subject of the subjects list";
  f->GererListe(ListeFicheProfesseurs + 1);
  Messages->Messages.clear();
  f->BtnValiderClick();
  EXPECT_TRUE(Messages->Messages.empty());
}

// The display after a creation: the "ZOK" display of the current list's tab, the annual group's
// when that list is shown there; none for another display or with a course window open.
TEST(AffichageApresCreation, TheTimetableOfTheCurrentListsTab) {
  const auto liste = [](const char* groupe, const char* onglet) {
    return [=](const char* g, const char* o) { return std::string(g) == groupe && std::string(o) == onglet; };
  };
  EXPECT_EQ(AffichageApresCreation(liste("ZOK", "CLA"), false), (TAffichageApresCreation{"ZOK", "CLA"}));
  EXPECT_EQ(AffichageApresCreation(liste("ZOKANNUEL", "SALLE"), false), (TAffichageApresCreation{"ZOKANNUEL", "SALLE"}));
  EXPECT_EQ(AffichageApresCreation(liste("ZOK", "CLA"), true), std::nullopt);
  EXPECT_EQ(AffichageApresCreation(liste("ZOK", "MAT"), false), std::nullopt);
  EXPECT_EQ(AffichageApresCreation(liste("GEP", "PROF"), false), std::nullopt);
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(3);
  TypeDomaineHebdomadaire autres;
  autres.Inclure(4);
  EXPECT_TRUE(CoursHorsSemainesAffichees(semaines, autres));
  EXPECT_FALSE(CoursHorsSemainesAffichees(semaines, TypeDomaineHebdomadaire::AnneeEntiere()));
  EXPECT_FALSE(CoursHorsSemainesAffichees(TypeDomaineHebdomadaire(), autres)) << "a course without weeks";
}

}  // namespace
}  // namespace brevanor
