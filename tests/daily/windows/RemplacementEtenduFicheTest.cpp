// The extended replacement window opened headless over a base with its engine: its week grid
// counts at each start the teachers able to take the course there (none where the course would
// pass the day's end, one fewer where the partial teacher is busy), frames the course's own
// place, and validates only a teacher available at the start chosen.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

#include <QDir>
#include <QImage>

#include "core/objects/Traduction.h"
#include "daily/windows/PseudoBloc.h"
#include "daily/windows/RemplacementEtenduFiche.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "daily/windows/EssaiRemplacantsFenetres.h"
#include "model/timetable/Disponibilite.h"
#include "ui/displays/models/PeintureContraintes.h"
#include "engine/constraints/MoteurBase.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/OutilsSubstituts.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/Substituts.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "model/timetable/ServicesMoteur.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "model/reference/LibellesRessources.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor::test {
namespace {

class RemplacementEtenduEssai : public EssaiRemplacantsFenetres {
 protected:
  RemplacementEtenduEssai() : EssaiRemplacantsFenetres(13) {}
};

TEST_F(RemplacementEtenduEssai, TheWeekGridCountsTheCandidatesAtEachStartAndFramesTheCoursesPlace) {
  std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
  f->Preparer(base, cours, TypeDomaineHebdomadaire::Intervalle(3, 3), GenreProfesseur, absent);
  ASSERT_GT(f->JoursOuverts(), 1);
  ASSERT_EQ(f->PasParJour(), 10u);
  // A two-step course cannot start at a day's last step; the partial teacher is busy at the
  // second day's step 3, so starts 12 and 13 count one teacher fewer than start 15.
  EXPECT_TRUE(f->Candidats(9).empty());
  const auto compte = [&](std::uint32_t place) { return f->Candidats(place).size(); };
  EXPECT_GT(compte(15), 0u);
  EXPECT_EQ(compte(12) + 1, compte(15));
  EXPECT_EQ(compte(13) + 1, compte(15));
  // The course's own place in its week does not block the candidates on their common causes.
  EXPECT_GT(compte(2), 0u);
  f->show();
  f->Grille->resize(500, 400);
  const QImage image = f->Grille->grab().toImage();
  // A start without candidate in the grid's colour, one with candidates in white with its count.
  const QRect neuf = f->Grille->RectangleCellule(0, 9), quinze = f->Grille->RectangleCellule(1, 5);
  EXPECT_EQ(image.pixelColor(neuf.topLeft() + QPoint(3, 3)), VersQColor(TGrillePlagesRemplacants::CouleurGrille));
  EXPECT_EQ(image.pixelColor(quinze.topLeft() + QPoint(3, 3)), QColor(Qt::white));
  // The course's own place (day 0, steps 2 and 3) inside its block's ground, framed.
  const QRect place = f->Grille->RectangleCellule(0, 3);
  EXPECT_EQ(image.pixelColor(place.bottomLeft() + QPoint(6, -6)), VersQColor(TGrillePlagesRemplacants::CouleurBloc));
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
    image.save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-remplacement-etendu.png");
  }
  // The partial teacher chosen: where he is busy his causes colour the start, where he is free
  // it stays white; his availability types there give their grid colours instead (a hard
  // unavailability where he is busy, a wish where he is free).
  f->ChoisirRemplacant(partiel);
  const QImage choisi = f->Grille->grab().toImage();
  const QRect treize = f->Grille->RectangleCellule(1, 3), seize = f->Grille->RectangleCellule(1, 6);
  EXPECT_NE(choisi.pixelColor(treize.topLeft() + QPoint(3, 3)), QColor(Qt::white));
  EXPECT_EQ(choisi.pixelColor(quinze.topLeft() + QPoint(3, 3)), QColor(Qt::white));
  const TypeDomaineHebdomadaire trois = TypeDomaineHebdomadaire::Intervalle(3, 3);
  ASSERT_TRUE(CreerDisponibilite(base, GA_Professeur, partiel, GD_IndisponibiliteDure, trois, 13, 13, nullptr));
  ASSERT_TRUE(CreerDisponibilite(base, GA_Professeur, partiel, GD_Voeu, trois, 15, 15, nullptr));
  f->ChoisirRemplacant(partiel);
  const QImage types = f->Grille->grab().toImage();
  const TCouleursContraintes couleurs = CouleursContraintes(contexte);
  EXPECT_EQ(types.pixelColor(treize.topLeft() + QPoint(3, 3)), VersQColor(couleurs.Rouge));
  EXPECT_EQ(types.pixelColor(quinze.topLeft() + QPoint(3, 3)), VersQColor(couleurs.Vert));
  EXPECT_EQ(types.pixelColor(seize.topLeft() + QPoint(3, 3)), QColor(Qt::white));
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr)
    types.save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-remplacement-etendu-types.png");
  // The frame of the course's place shows only on its weeks: week 10 is not one.
  f->ChoisirSemaine(10);
  EXPECT_FALSE(f->SemaineDuCours());
}

// This base's week-by-week layer makes no substitute: the refusal is said and the window stays.
TEST_F(RemplacementEtenduEssai, AValidationNeedsAnAvailableTeacherAndARefusalKeepsTheWindowOpen) {
  std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
  f->Preparer(base, cours, TypeDomaineHebdomadaire::Intervalle(3, 3), GenreProfesseur, absent);
  EXPECT_FALSE(f->BtnValider->isEnabled());
  f->ChoisirPlace(15);
  EXPECT_FALSE(f->BtnValider->isEnabled()) << "no teacher chosen";
  f->ChoisirRemplacant(partiel);
  EXPECT_TRUE(f->BtnValider->isEnabled());
  {
    TEnregistreurMessages messages;
    EXPECT_EQ(f->Valider(), mrCancel);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, TexteTraduit("WinGrillModificationImpossible"));
    EXPECT_EQ(f->PlaceChoisie, 15) << "the choice kept for another try";
  }
  // A teacher not available at the start chosen cannot be validated.
  f->ChoisirPlace(13);
  f->ChoisirRemplacant(partiel);
  EXPECT_FALSE(f->BtnValider->isEnabled());
}

// The blocks are drawn pieces of their own laid on the grid: the course's own place framed in
// the highlight colour, the chosen start in green with the chosen teacher's name, each as tall
// as the course, a raised white edge outside the frame; a click on a block is the grid's.
TEST_F(RemplacementEtenduEssai, TheBlocksLieOnTheGridAsTallAsTheCourseAndPassTheirClicksOn) {
  std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
  f->Preparer(base, cours, TypeDomaineHebdomadaire::Intervalle(3, 3), GenreProfesseur, absent);
  f->show();
  f->Grille->resize(500, 400);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TPseudoBloc* initial = f->Grille->BlocCoursInitial();
  ASSERT_NE(initial, nullptr);
  EXPECT_EQ(f->Grille->BlocChoix(), nullptr) << "no start chosen";
  const QRect haut = f->Grille->RectangleCellule(0, 2);
  EXPECT_EQ(initial->geometry(), QRect(haut.topLeft(), QSize(haut.width(), 2 * haut.height())));
  EXPECT_EQ(initial->Texte.toStdString(), TexteTraduit("FicSelectionRemplacantEtenduCoursInitial"));
  f->ChoisirPlace(15);
  f->ChoisirRemplacant(partiel);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TPseudoBloc* choix = f->Grille->BlocChoix();
  ASSERT_NE(choix, nullptr);
  EXPECT_EQ(choix->Texte, f->TexteBlocChoix());
  EXPECT_EQ(choix->geometry().topLeft(), f->Grille->RectangleCellule(1, 5).topLeft());
  const QImage image = f->Grille->grab().toImage();
  const QPoint gauche(choix->x(), choix->geometry().center().y());
  EXPECT_EQ(image.pixelColor(gauche), QColor(Qt::white)) << "the raised edge";
  EXPECT_EQ(image.pixelColor(gauche + QPoint(1, 0)), QColor(0, 0xBF, 0)) << "the frame";
  EXPECT_EQ(image.pixelColor(gauche + QPoint(6, 0)), VersQColor(TGrillePlagesRemplacants::CouleurBloc));
  const QPoint centreInitial = initial->geometry().center();
  EXPECT_EQ(image.pixelColor(QPoint(initial->x() + 1, centreInitial.y())), f->Grille->palette().color(QPalette::Highlight));
  // A click on the initial course's block chooses its start, which makes the choice block again.
  QTest::mouseClick(initial, Qt::LeftButton, {}, QPoint(initial->width() / 2, haut.height() + haut.height() / 2));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f->PlaceChoisie, 3) << "the start under the click, in the block's second step";
  ASSERT_NE(f->Grille->BlocChoix(), nullptr);
  EXPECT_EQ(f->Grille->BlocChoix()->geometry().topLeft(), f->Grille->RectangleCellule(0, 3).topLeft());
}

// Opened by the simple window, the extended window tells how it ended: the button
// "Chercher sans changer de place" (shown only when asked) asks for the search at the course's
// own place and gives back the teacher chosen; closing it is a cancel.
TEST_F(RemplacementEtenduEssai, TheWindowOpenedByTheSimpleOneTellsHowItEnded) {
  std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(3, 3);
  std::uint32_t choisi = 0;
  QTimer::singleShot(0, f.get(), [&] {
    EXPECT_TRUE(f->BtnChangementPlace->isVisible());
    EXPECT_EQ(f->BtnAnnuler->geometry().right() + 1 + 5, f->BtnChangementPlace->x()) << "cancel left of it";
    f->ChoisirPlace(15);
    f->ChoisirRemplacant(partiel);
    f->BtnChangementPlace->OnClick(f->BtnChangementPlace);
  });
  EXPECT_EQ(f->ExecuterEsclave(base, cours, semaines, GenreProfesseur, true, absent, choisi),
            TFicheSelectionRemplacantEtendu::ResultatSansChanger);
  EXPECT_EQ(choisi, partiel);
  QTimer::singleShot(0, f.get(), [&] {
    EXPECT_FALSE(f->BtnChangementPlace->isVisible());
    f->close();
  });
  EXPECT_EQ(f->ExecuterEsclave(base, cours, semaines, GenreProfesseur, false, absent, choisi),
            TFicheSelectionRemplacantEtendu::ResultatAnnule);
}

// The place-change mode: on, the grid and the free teachers' and rooms' headings show and the
// button offers the search at the course's own place; on its own the window's button switches
// the mode off (grid and headings hidden, the window as narrow as its buttons) and back.
TEST_F(RemplacementEtenduEssai, ThePlaceButtonOfTheWindowOnItsOwnSwitchesThePlaceChangeMode) {
  std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
  f->Preparer(base, cours, TypeDomaineHebdomadaire::Intervalle(3, 3), GenreProfesseur, absent);
  const auto texte = [](TBVLabel* l) { return l->Caption().toStdString(); };
  EXPECT_EQ(texte(f->LabelProfesseursLibres), TexteTraduit("FicSelectionRemplacantEtenduProfesseursLibres"));
  EXPECT_EQ(texte(f->LabelSallesLibres), TexteTraduit("FicSelectionRemplacantEtenduSallesLibres"));
  EXPECT_TRUE(f->LabelProfesseursLibres->font().bold());
  struct Etat {
    bool mode;
    const char* cle;
    int largeur;
  };
  const Etat etats[] = {{true, "FicSelectionRemplacantEtenduChercherSansChanger", 1000},
                        {false, "FicSelectionRemplacantEtenduChercherSurUneAutrePlage", 441},
                        {true, "FicSelectionRemplacantEtenduChercherSansChanger", 1000}};
  for (const Etat& e : etats) {
    if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr)
      f->grab().save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-remplacement-etendu-mode-" + (e.mode ? "1" : "0") + ".png");
    EXPECT_EQ(f->ModeChangementPlace, e.mode);
    EXPECT_EQ(f->BtnChangementPlace->Caption().toStdString(), TexteTraduit(e.cle));
    EXPECT_EQ(f->ClientWidth(), e.largeur);
    for (QWidget* w : std::initializer_list<QWidget*>{f->Grille, f->LabelProfesseursLibres, f->LabelSallesLibres,
                                                      f->ComboRemplacants, f->ComboSalles})
      EXPECT_EQ(w->isVisibleTo(f.get()), e.mode);
    // Cancel, the place button and the validation stay inside the window.
    EXPECT_GE(f->BtnAnnuler->x(), 0);
    f->BtnChangementPlace->OnClick(f->BtnChangementPlace);
  }
  // The headings lie above their lists, the free teachers' over the teachers'.
  EXPECT_LT(f->LabelProfesseursLibres->geometry().bottom(), f->ComboRemplacants->y());
  EXPECT_EQ(f->LabelProfesseursLibres->x(), f->ComboRemplacants->x());
  EXPECT_EQ(f->LabelSallesLibres->x(), f->ComboSalles->x());
}

// Over the week-by-week layer that makes and places substitutes for real: at the chosen start
// one substitute of the same length, on the chosen week only and with no class in common, is in
// the way. The placement question offers its two choices, answered in the box itself: ticking
// "ajouter" extends that substitute, in the room chosen, and makes no new one; leaving it
// unticked forces the placement instead: the chosen teacher's substitute of the course, in the
// room chosen, takes the week from the substitute in the way.
class RemplacementEtenduCoucheEssai : public RemplacementEtenduEssai {
 protected:
  void SetUp() override {
    RemplacementEtenduEssai::SetUp();
    if (HasFatalFailure()) return;
    liens = std::make_unique<TFauxLiensSubstitut>(base);
    TServicesSubstituts& s = ServicesSubstituts(contexte, 0);
    s.Liens = liens.get();
    s.NombrePlacesGrille = 70;
    references.Matiere = matiere;
    references.Alternance = alternance;
    references.Ponderation = ponderation;
    ServicesEmploiDuTemps(contexte, 0).References = &references;
    ServicesCours(contexte, 0).DisciplineVide = discipline;
    ServicesCours(contexte, 0).ModaliteParDefaut = modalite;
    InstallerSubstitutsParSemaine(Edt());
    // The base's relations were written before the references: they get the no-subject article
    // that every relation made by the program carries.
    TNetGenre* relations = TRelationCoursRessource::Table(base);
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours)) {
      TypeRelationCoursRessource a = Relation(r);
      a.Matiere = matiere;
      ASSERT_EQ(relations->Modifier(r, &a), nullptr);
    }
  }
  void TearDown() override {
    ServicesSubstituts(contexte, 0) = {};
    ServicesEmploiDuTemps(contexte, 0).References = nullptr;
    RemplacementEtenduEssai::TearDown();
  }
  std::unique_ptr<TFauxLiensSubstitut> liens;
  TReferencesSubstituts references;
};

TEST_F(RemplacementEtenduCoucheEssai, TheSecondChoiceExtendsTheSubstituteInTheWayInsteadOfForcingANewOne) {
  const TypeDomaineHebdomadaire trois = TypeDomaineHebdomadaire::Intervalle(3, 3);
  const std::uint32_t autreNormal = CoursA(35, 2, TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t genant = CoursA(15, 2, trois, SC_Remplacement);
  {
    TypeCours g = Lire(genant);
    g.DomainePotentiel = trois;
    ASSERT_EQ(TCours::Table(base)->Modifier(genant, &g), nullptr);
  }
  liens->Liens.push_back({autreNormal, genant, trois});
  // The courses in which the chosen teacher teaches at the start on the week.
  const auto coursDuChoisi = [&] {
    std::vector<std::uint32_t> trouves;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, partiel)) {
      TypeCours c;
      const std::uint32_t x = TRelationCoursRessource::GetNumeroCours(base, r);
      if (TCours::Lire(base, x, c) && c.Place == 15 && c.DomaineCours.Contient(3)) trouves.push_back(x);
    }
    return trouves;
  };
  const auto salles = [&](std::uint32_t c) {
    return TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, GenreSalle, trois);
  };
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  for (const bool ajouter : {true, false}) {
    std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
    f->Preparer(base, cours, trois, GenreProfesseur, absent);
    f->ChoisirPlace(15);
    f->ChoisirRemplacant(partiel);
    f->ChoisirSalle(salle);
    ASSERT_TRUE(f->BtnValider->isEnabled());
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(d, nullptr);
      vu = true;
      INCheckBox& n = CommeNCheckBox(d);
      EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("WinGrillConfirmationPlacementSubstitutAvecChoix"));
      ASSERT_EQ(n.NombreVisibles(), 2) << "both choices offered";
      n.SetCoche("ajouter", ajouter);
      d->Bouton(BVBYes)->Cliquer();
    });
    TEnregistreurMessages messages;
    EXPECT_EQ(f->Valider(), mrOk) << ajouter;
    EXPECT_TRUE(vu) << ajouter;
    EXPECT_TRUE(messages.Messages.empty()) << ajouter << " " << (messages.Messages.empty() ? "" : messages.Messages[0].Texte);
    const std::vector<std::uint32_t> choisis = coursDuChoisi();
    if (ajouter) {
      EXPECT_TRUE(choisis.empty()) << "no new substitute";
      ASSERT_TRUE(TCours::Existe(base, genant));
      EXPECT_TRUE(TCours::GetDomaine(base, genant).Contient(3));
      ASSERT_NE(liens->Trouver(genant), nullptr);
      EXPECT_TRUE(liens->Trouver(genant)->Domaine.Contient(3)) << "the substitute in the way keeps its week";
      EXPECT_EQ(salles(genant), std::vector<std::uint32_t>{salle}) << "and takes the room chosen";
    } else {
      // The chosen teacher's own substitute of the course stands at the start on the week; the
      // substitute in the way gave the week up (its number may be the new course's).
      ASSERT_EQ(choisis.size(), 1u);
      const std::uint32_t s = choisis.front();
      EXPECT_EQ(TCours::GetStatut(base, s), SC_Remplacement);
      EXPECT_EQ(TCours::GetDomaine(base, s), trois);
      EXPECT_EQ(liens->CoursNormalDuSubstitut(s), cours) << "it stands in for the course";
      EXPECT_EQ(salles(s), std::vector<std::uint32_t>{salle});
      EXPECT_TRUE(s == genant || !TCours::Existe(base, genant) || !TCours::GetDomaine(base, genant).Contient(3));
    }
  }
}

// The rooms free at the chosen start are offered; the choice block names the chosen teacher
// and the chosen room, one a line, and another start clears the room.
TEST_F(RemplacementEtenduEssai, TheFreeRoomsOfTheChosenStartAreOfferedAndNamedInTheChoiceBlock) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
  f->Preparer(base, cours, TypeDomaineHebdomadaire::Intervalle(3, 3), GenreProfesseur, absent);
  f->ChoisirPlace(15);
  const std::vector<std::uint32_t> libres = f->SallesLibres(15);
  ASSERT_NE(std::find(libres.begin(), libres.end(), salle), libres.end()) << "a room with no course";
  ASSERT_EQ(f->ComboSalles->count(), static_cast<int>(libres.size()));
  EXPECT_TRUE(f->TexteBlocChoix().isEmpty()) << "nothing chosen: an empty block";
  f->ChoisirRemplacant(partiel);
  f->ChoisirSalle(salle);
  const QStringList lignes = f->TexteBlocChoix().split('\n');
  ASSERT_EQ(lignes.size(), 2);
  EXPECT_EQ(lignes[0], f->NomChoisi());
  EXPECT_EQ(lignes[1], QString::fromStdString(TLibellesRessources(base).LibelleRessource(GenreSalle, salle, 0, 2)));
  f->ChoisirPlace(13);
  EXPECT_EQ(f->SalleChoisie, 0u);
  EXPECT_TRUE(f->TexteBlocChoix().isEmpty());
}

}  // namespace
}  // namespace brevanor::test
