// The course sheet lists' gestures through the course list logic on a base's courses: a
// teacher's row dragged out of the sheet is taken off the course after the question, a row's
// change puts the teacher chosen in its place, and the sheet's record is left to the sheet.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/ListesFicheCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor::test {
namespace {

class TAffichagesListesFiche : public IAffichagesFichesCours {
 public:
  bool GrilleZoomOuverte() override { return true; }
  std::vector<TRessourceChoisieFiche> Choisies;
  std::vector<int> Ouverts;
  std::vector<TRessourceChoisieFiche> ChoisirRessourcesFiche(std::uint8_t genre) override {
    Ouverts.push_back(genre);
    return Choisies;
  }
};

class ListesFicheCoursActions : public BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    kit = std::make_unique<TContexteKit>();
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = Base;
    fiches->Facade = Edt;
    fiches->FicheGlobale = &Dialogues.FicheCours();
    fiches->Affichages = &affichages;
    fiches->AfficherConfirmations = false;
    messages = std::make_unique<TEnregistreurMessages>();
    Dialogues.Base = Base;
  }
  void TearDown() override {
    messages.reset();
    fiches.reset();
    kit.reset();
  }
  std::vector<std::uint32_t> Professeurs(std::uint32_t cours) {
    return TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, GenreProfesseur,
                                                                      TypeDomaineHebdomadaire::AnneeEntiere());
  }

  std::unique_ptr<TContexteKit> kit;
  std::unique_ptr<TContexteFichesCours> fiches;
  TAffichagesListesFiche affichages;
  std::unique_ptr<TEnregistreurMessages> messages;
  TContexteDialoguesCours Dialogues;
};

}  // namespace

TEST_F(ListesFicheCoursActions, RetraitEtChangementParLaLogiqueDesCours) {
  ASSERT_GE(Ecole.Professeurs.size(), 2u);
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {p0, p1}, {});
  TypeFicheCours& fiche = Dialogues.FicheCours();
  fiche.Vider();
  fiche.Cours.Inserer(cours);
  CreerElementFicheCours(Ecole.Matieres[0], 0, 1, fiche, ListeFicheMatieres);
  CreerElementFicheCours(p0, 0, 1, fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(p1, 0, 1, fiche, ListeFicheProfesseurs);

  QWidget fenetre;
  auto* multi = new TBVMultiListes(&fenetre);
  multi->SetDefaultRowHeight(15);
  multi->SetListCount(NombreListesFiche);
  TListesFicheCours listes(*multi, Dialogues);
  TActionsListesFicheCoursCours actions(fiche);
  listes.SetActions(&actions);
  listes.PointDeLacher = [] { return QPoint(-5000, -5000); };
  listes.Installer();
  for (int k = 1; k <= NombreListesFiche; ++k)
    multi->SetNombreLignes(k, static_cast<int>(fiche.TailleListe[static_cast<std::size_t>(k - 1)]));
  fenetre.resize(277, 400);
  multi->setGeometry(5, 5, 267, 390);
  fenetre.show();
  multi->show();  // the multi-list hides itself when it lays its lists out unseen
  multi->Disposer();

  // The second teacher dragged out of the window: the question, then the course loses him.
  messages->Reponses = {mrYes};
  multi->Liste(2)->SelectionnerLigne(2);
  multi->SurSuppression(multi->Liste(2));
  EXPECT_EQ(actions.CoursModifies, std::vector<std::uint32_t>{cours});
  EXPECT_EQ(Professeurs(cours), std::vector<std::uint32_t>{p0});
  EXPECT_EQ(messages->Messages.size(), 1u);

  // The sheet is filled again from its course (the sheet window's work once the logic has
  // emptied it), then the first teacher's row changed: the teacher chosen takes its place.
  fiche.Vider();
  fiche.Cours.Inserer(cours);
  CreerElementFicheCours(Ecole.Matieres[0], 0, 1, fiche, ListeFicheMatieres);
  CreerElementFicheCours(p0, 0, 1, fiche, ListeFicheProfesseurs);
  multi->SetNombreLignes(2, 2);
  affichages.Choisies = {{p1, 1}};
  multi->Liste(2)->ListeInterne()->EditionModification({0, 1});
  EXPECT_EQ(affichages.Ouverts, std::vector<int>{GenreProfesseur});
  EXPECT_EQ(actions.CoursModifies, std::vector<std::uint32_t>{cours});
  EXPECT_EQ(Professeurs(cours), std::vector<std::uint32_t>{p1});
}

}  // namespace brevanor::test
