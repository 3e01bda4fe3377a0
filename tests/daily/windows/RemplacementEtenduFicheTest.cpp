// The extended replacement window opened headless over a base with its engine: its week grid
// counts at each start the teachers able to take the course there (none where the course would
// pass the day's end, one fewer where the partial teacher is busy), frames the course's own
// place, and validates only a teacher available at the start chosen.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <algorithm>

#include <QDir>
#include <QImage>

#include "core/objects/Traduction.h"
#include "daily/windows/PseudoBloc.h"
#include "daily/windows/RemplacementEtenduFiche.h"
#include "daily/windows/EssaiRemplacantsFenetres.h"
#include "model/timetable/Disponibilite.h"
#include "ui/displays/models/PeintureContraintes.h"
#include "engine/constraints/MoteurBase.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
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
