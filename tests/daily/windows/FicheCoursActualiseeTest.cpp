// The updated course card opened headless over a base with substitutes: a normal course and its
// three substitutes side by side, painted (the modified normal course in the neutral grey, the
// substitutes in their subject's colour, the seam cut out of the outline); five substitutes
// scroll by three; refreshes asked together rebuild once; a resource row opens the replacement
// window for it and nothing in consultation access; the week's label is changed in one order
// and not at all in consultation access.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "core/objects/Traduction.h"
#include "daily/windows/CadreCoursFiche.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "model/OutilsParSemaine.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "ui/engine/FicheLegende.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

struct TDureesCarte : IDureesKit {
  QString FormaterNombreDePas(int pas) const override { return QString::number(pas) + "p"; }
  QString FormaterPasEnHeures(int pas) const override { return FormaterNombreDePas(pas); }
  void SetModeAffichage(bool) override {}
};

// What the card asked of the replacement window.
struct TRemplacementDemande {
  std::uint8_t Genre = 0;
  std::uint32_t Remplacee = 0, Cours = 0;
  TypeDomaineHebdomadaire Semaines;
};

class FicheCoursActualiseeEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&application);
    InstallerDureesKit(&durees);
    professeur = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    normal = CoursA(2, 2, Semaines(3, 4));
    AjouterRelation(normal, GenreProfesseur, professeur);
    AjouterRelation(normal, GenreClasse, classe);
    carte = std::make_unique<TFicheCoursActualisee>();
    carte->SetBase(base);
    carte->OuvrirRemplacement = [this](TNetBase*, std::uint8_t genre, std::uint32_t remplacee, std::uint32_t cours,
                                       const TypeDomaineHebdomadaire& semaines) {
      demandes.push_back({genre, remplacee, cours, semaines});
      return true;
    };
  }
  void TearDown() override {
    carte.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    BaseParSemaineEssai::TearDown();
  }
  // A substitute of the normal course linked on week 3, at the place, with a teacher of its own.
  std::uint32_t Substitut(std::uint32_t place) {
    const std::uint32_t s = CoursA(place, 1, Semaines(3, 3), 2);
    AjouterRelation(s, GenreProfesseur, AjouterRessource(GenreProfesseur));
    absences.Substitutions[normal] = Semaines(3, 3);
    TResultat* r = CreerRelationCoursSubstitut(base, normal, s, Semaines(3, 3));
    EXPECT_EQ(r, nullptr);
    Liberer(r);
    return s;
  }
  void Afficher(std::uint32_t cours) {
    TTableauIndices liste;
    (void)liste.Inserer(cours);
    carte->Afficher(liste, Semaines(3, 3), nullptr);
  }
  // The substitutes' label for that many steps held.
  std::string Assures(std::uint32_t pas) {
    std::string duree;
    TOutilDuree::FormaterNombreDePas(contexte, pas, duree);
    return QString::fromStdString(TexteTraduit("FicRubriActualiseCoursAyantLieus"))
        .replace("%s", QString::fromStdString(duree))
        .toStdString();
  }
  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai application;
  TDureesCarte durees;
  std::unique_ptr<TFicheCoursActualisee> carte;
  std::vector<TRemplacementDemande> demandes;
  std::uint32_t professeur = 0, classe = 0, normal = 0;
};

TEST_F(FicheCoursActualiseeEssai, TheNormalCourseAndThreeSubstitutesArePaintedAsTwoCards) {
  const std::vector<std::uint32_t> substituts = {Substitut(6), Substitut(4), Substitut(5)};
  Afficher(normal);
  ASSERT_TRUE(carte->isVisible());
  ASSERT_EQ(carte->Cadres().size(), 4u);
  // The normal course first, then the substitutes in the order of their places; no scroll bar.
  const std::vector<std::uint32_t> ordre = {normal, substituts[1], substituts[2], substituts[0]};
  for (std::size_t i = 0; i < ordre.size(); ++i) EXPECT_EQ(carte->Cadres()[i]->Cours, ordre[i]) << i;
  EXPECT_FALSE(carte->ScrollBar->isVisible());
  EXPECT_TRUE(carte->LabelCoursAssures->isVisible());
  EXPECT_EQ(carte->LabelCoursAssures->text().toStdString(), Assures(3));
  QApplication::processEvents();
  const QImage image = carte->grab().toImage();
  // Each frame's information panel, left of its texts near its bottom: the normal course
  // modified on the week in the neutral grey, each substitute in its subject's colour.
  TypeCours c;
  TypeMatiere m;
  ASSERT_TRUE(TCours::Lire(base, substituts[0], c) && TMatiere::Lire(base, c.Matiere, m));
  for (std::size_t i = 0; i < carte->Cadres().size(); ++i) {
    const TCadreFicheCours& cadre = *carte->Cadres()[i];
    const QRect panneau = cadre.PanelInformations->geometry();
    const QPoint point = cadre.geometry().topLeft() + panneau.bottomLeft() + QPoint(5, -3);
    EXPECT_EQ(image.pixelColor(point), i == 0 ? QColor(0x73, 0x73, 0x73) : VersQColor(m.CouleurMatiere)) << i;
  }
  // The seam between the normal course and the substitutes lies outside the card's outline.
  ASSERT_GT(carte->Couture, 0);
  const QPoint couture(carte->Couture + 1, carte->height() / 2);
  EXPECT_TRUE(carte->Cadres()[0]->geometry().right() < couture.x());
  EXPECT_TRUE(carte->Cadres()[1]->geometry().left() > couture.x());
  EXPECT_FALSE(carte->mask().contains(couture));
  EXPECT_TRUE(carte->mask().contains(carte->Cadres()[1]->geometry().center()));
  // Each substitute frame lists its own teacher under the teachers' heading.
  for (std::size_t i = 1; i < carte->Cadres().size(); ++i) {
    const auto& lignes = carte->Cadres()[i]->Lignes();
    const auto teacher = std::find_if(lignes.begin(), lignes.end(),
                                      [](const TLigneCadreFicheCours& l) { return !l.Entete && l.Liste == 1; });
    ASSERT_NE(teacher, lignes.end()) << i;
    EXPECT_NE(teacher->Ressource, professeur);
  }
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
    image.save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-fiche-cours-actualisee.png");
  }
  // The grip at the bottom centre and the bottom edge resize from the bottom, the top line from
  // the top; a height given that way is shared by the frames.
  const QRect grip = carte->ZoneGrip();
  EXPECT_LE(std::abs(grip.center().x() - carte->width() / 2), 1);
  EXPECT_LT(grip.bottom(), carte->height());
  EXPECT_EQ(carte->CodeHit(grip.center()), 15);
  EXPECT_EQ(carte->CodeHit(QPoint(8, carte->height() - 3)), 15);
  EXPECT_EQ(carte->CodeHit(QPoint(carte->width() / 3, 2)), 12);
  EXPECT_EQ(carte->CodeHit(carte->Cadres()[0]->geometry().center()), 1);
  const int avant = carte->Cadres()[1]->height();
  carte->resize(carte->width(), carte->height() + 60);
  QApplication::processEvents();
  EXPECT_EQ(carte->Cadres()[1]->height(), avant + 60);
  EXPECT_EQ(carte->ZoneGrip().bottom() + 1 + 2, carte->height()) << "the grip follows the bottom edge";
}

// The legend button shows the diagnostic legend beside the card and hides it; asked for, the
// legend follows the card's hiding and showing; closed by itself, the button comes back up.
TEST_F(FicheCoursActualiseeEssai, TheLegendButtonShowsTheLegendBesideTheCardWhileAskedFor) {
  (void)Substitut(6);
  Afficher(normal);
  ASSERT_TRUE(carte->isVisible());
  EXPECT_EQ(carte->BtnLegende->geometry().right() + 1 + 3, carte->BtnConfig->x()) << "left of the configuration";
  EXPECT_EQ(carte->BtnLegende->toolTip().toStdString(), TexteTraduit("FicRubriMontrerLegende"));
  carte->BtnLegende->OnClick(nullptr);
  ASSERT_NE(carte->FenetreLegende(), nullptr);
  TFicheLegendeDiagnostic& legende = *carte->FenetreLegende();
  EXPECT_TRUE(legende.isVisible());
  EXPECT_EQ(legende.Modele().SourceCourante(), static_cast<IDiagnosticLegendable*>(carte.get()));
  EXPECT_FALSE(legende.frameGeometry().intersects(carte->frameGeometry())) << "beside the card";
  EXPECT_TRUE(carte->LegendeAffichee);
  EXPECT_EQ(carte->BtnLegende->toolTip().toStdString(), TexteTraduit("FicRubriMasquerLegende"));
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
    legende.grab().save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-fiche-cours-legende.png");
  }
  carte->Masquer();
  EXPECT_FALSE(legende.isVisible());
  EXPECT_TRUE(carte->LegendeAffichee) << "still asked for";
  Afficher(normal);
  EXPECT_TRUE(legende.isVisible());
  legende.Cacher();
  EXPECT_FALSE(carte->LegendeAffichee);
  EXPECT_EQ(carte->BtnLegende->toolTip().toStdString(), TexteTraduit("FicRubriMontrerLegende"));
  carte->BtnLegende->OnClick(nullptr);
  carte->BtnLegende->OnClick(nullptr);
  EXPECT_FALSE(legende.isVisible());
  EXPECT_FALSE(carte->LegendeAffichee);
}

TEST_F(FicheCoursActualiseeEssai, FiveSubstitutesScrollByThreeAndRefreshesAskedTogetherRebuildOnce) {
  std::vector<std::uint32_t> substituts;
  for (std::uint32_t place = 4; place < 9; ++place) substituts.push_back(Substitut(place));
  // Showing the fifth puts the third first.
  Afficher(substituts[4]);
  ASSERT_TRUE(carte->isVisible());
  EXPECT_EQ(carte->CoursNormal, normal);
  ASSERT_EQ(carte->Cadres().size(), 4u);
  EXPECT_EQ(carte->Cadres()[1]->Cours, substituts[2]);
  EXPECT_EQ(carte->Cadres()[3]->Cours, substituts[4]);
  EXPECT_TRUE(carte->ScrollBar->isVisible());
  EXPECT_EQ(carte->ScrollBar->Min(), 1);
  EXPECT_EQ(carte->ScrollBar->Max(), 5);
  EXPECT_EQ(carte->ScrollBar->PageSize(), 3);
  // "Cours assurés" counts the substitutes scrolled out of view too.
  EXPECT_EQ(carte->LabelCoursAssures->text().toStdString(), Assures(5));
  const int avant = carte->Reconstructions();
  carte->DemanderActualisation();
  carte->DemanderActualisation();
  QApplication::processEvents();
  EXPECT_EQ(carte->Reconstructions(), avant + 1);
}

TEST_F(FicheCoursActualiseeEssai, ARowOpensTheReplacementWindowForItsResourceButNotInConsultation) {
  Afficher(normal);
  ASSERT_FALSE(carte->Cadres().empty());
  TCadreFicheCours& cadre = *carte->Cadres()[0];
  const auto& lignes = cadre.Lignes();
  const auto rang = [&](std::uint8_t genre) {
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (!lignes[i].Entete && lignes[i].Genre == genre) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(rang(GenreClasse), 0);
  cadre.ActiverLigne(rang(GenreClasse));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Genre, GenreClasse);
  EXPECT_EQ(demandes[0].Remplacee, classe);
  EXPECT_EQ(demandes[0].Cours, normal);
  EXPECT_EQ(demandes[0].Semaines, Semaines(3, 3));
  // A heading replaces nothing; consultation access replaces nothing.
  cadre.ActiverLigne(0);
  application.Consultation = true;
  cadre.ActiverLigne(rang(GenreProfesseur));
  EXPECT_EQ(demandes.size(), 1u);
}

TEST_F(FicheCoursActualiseeEssai, TheMoveButtonSearchesAnotherStartWithTheCoursesOnlyTeacher) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> etendus;  // course, teacher
  carte->OuvrirRemplacementEtendu = [&](TNetBase*, std::uint32_t cours, const TypeDomaineHebdomadaire&,
                                        std::uint32_t p) {
    etendus.emplace_back(cours, p);
    return false;
  };
  const std::uint32_t s = Substitut(6);
  Afficher(normal);
  ASSERT_EQ(carte->Cadres().size(), 2u);
  TCadreFicheCours& cadre = *carte->Cadres()[0];
  // Only the normal course moves.
  EXPECT_TRUE(cadre.BtnDeplacement->isVisibleTo(&cadre));
  EXPECT_FALSE(carte->Cadres()[1]->BtnDeplacement->isVisibleTo(carte->Cadres()[1].get())) << s;
  ASSERT_TRUE(cadre.BtnDeplacement->isEnabled());
  cadre.BtnDeplacement->OnClick(cadre.BtnDeplacement);
  ASSERT_EQ(etendus.size(), 1u);
  EXPECT_EQ(etendus[0], std::make_pair(normal, professeur));
  application.Consultation = true;
  cadre.Remplir();
  EXPECT_FALSE(cadre.BtnDeplacement->isEnabled());
  cadre.BtnDeplacement->OnClick(cadre.BtnDeplacement);
  EXPECT_EQ(etendus.size(), 1u);
}

TEST_F(FicheCoursActualiseeEssai, TheWeeksLabelChangesInOneOrderAndNotInConsultation) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r));
  Liberer(r);
  const std::uint32_t s = Substitut(6);
  Afficher(s);
  ASSERT_EQ(carte->Cadres().size(), 2u);
  TCadreFicheCours& cadre = *carte->Cadres()[1];
  ASSERT_EQ(cadre.Cours, s);
  EXPECT_TRUE(cadre.ComboEtiquetteCours->isVisibleTo(&cadre));
  EXPECT_TRUE(cadre.ComboEtiquetteCours->isEnabled());
  EXPECT_TRUE(cadre.BtnChangeEtiquette->isEnabled());
  const auto& offertes = cadre.EtiquettesOffertes();
  ASSERT_GE(offertes.size(), 2u);
  // A substitute is never offered "Cours annulé".
  for (const auto& e : offertes) EXPECT_NE(e.first.toStdString(), TexteTraduit("WinEtiquetteCours_RS_EtiquetteCoursAnnule"));
  const std::uint32_t premiere = offertes[0].second, seconde = offertes[1].second;
  const auto etiquettes = [&] {
    std::vector<std::uint32_t> e;
    for (const std::uint32_t n : RelationsDuCours(base, s)) {
      TypeRelationCoursEtiquette l;
      if (LireRelationCoursEtiquette(base, n, l) && l.Semaine == 3) e.push_back(l.NumeroEtiquette);
    }
    return e;
  };
  ASSERT_TRUE(cadre.ChoisirEtiquette(premiere));
  EXPECT_EQ(etiquettes(), std::vector<std::uint32_t>{premiere});
  ASSERT_TRUE(cadre.ChoisirEtiquette(seconde));
  EXPECT_EQ(etiquettes(), std::vector<std::uint32_t>{seconde}) << "the former link replaced, not added to";
  // A label that cannot be linked leaves the former one.
  EXPECT_FALSE(cadre.ChoisirEtiquette(9999));
  EXPECT_EQ(etiquettes(), std::vector<std::uint32_t>{seconde});
  // In consultation access the combo and its button are disabled and nothing is written.
  application.Consultation = true;
  cadre.Remplir();
  EXPECT_FALSE(cadre.ComboEtiquetteCours->isEnabled());
  EXPECT_FALSE(cadre.BtnChangeEtiquette->isEnabled());
  EXPECT_FALSE(cadre.ChoisirEtiquette(premiere));
  EXPECT_EQ(etiquettes(), std::vector<std::uint32_t>{seconde});
}

}  // namespace
}  // namespace brevanor::test
