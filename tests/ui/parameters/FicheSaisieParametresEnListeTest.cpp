// The parameter list frame, headless, opened in the main parameters window on a school built
// through the product's orders: the alternations' page with its rows, its creation row asking
// the numerator first and its number of weeks, read at computed points of the painted window;
// the disciplines' button and the families' second list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Familles.h"
#include "model/reference/year/Alternances.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FicheSaisieParametresEnListe.h"
#include "ui/parameters/models/MotifsAbsenceEssai.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "FenetreParametresEssai.h"

namespace brevanor {
namespace {

class FicheListesParametresEssai : public essai::FenetreParametres {
 protected:
  essai::TDescriptionEcole Description() const override { return essai::DescriptionEcoleSimple(0, 1, 1, 1, 1); }
  void ApresEcole() override {
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
    EnregistrerPagesParametresProgramme();
  }
  std::vector<const char*> Onglets() const override {
    return {"ALT", "POND", "DISC", "MODALITE", "MOTABS", "LIBCOURS", "FAMMAT", "FAMPROF", "FAMCLASSE", "FAMELEVE"};
  }
  void FinFenetre() override { DialoguesDonnees(contexte).AfficherMessage = nullptr; }
  // The window opened on a tab; its page, the frame.
  TFicheSaisieParametresEnListe* Ouvrir(const char* groupe, const char* code) {
    return OuvrirPage<TFicheSaisieParametresEnListe>(groupe, code);
  }
  // The centre-right point of a cell of the list (grid column, grid row), in the window.
  QPoint Point(TBVSkinListe* liste, int colonne, int rangee, int depuisDroite) const {
    const TRect r = liste->RectangleDeCellule(colonne, rangee);
    return liste->ListeInterne()->mapTo(Fiche.get(), QPoint(r.Right - depuisDroite, (r.Top + r.Bottom) / 2));
  }
  // Whether a pixel of that colour lies in the cell.
  bool CouleurDansCellule(const QImage& image, TBVSkinListe* liste, int colonne, int rangee, TColor couleur) const {
    const TRect r = liste->RectangleDeCellule(colonne, rangee);
    const QPoint o = liste->ListeInterne()->mapTo(Fiche.get(), QPoint(r.Left, r.Top));
    for (int y = o.y(); y < o.y() + (r.Bottom - r.Top); ++y)
      for (int x = o.x(); x < o.x() + (r.Right - r.Left); ++x)
        if (image.pixelColor(x, y) == VersQColor(couleur)) return true;
    return false;
  }

  std::vector<std::string> Messages;
};

TEST_F(FicheListesParametresEssai, TheAlternationsPageShowsItsRowsTheCreationRowAndTheWeeks) {
  ASSERT_TRUE(ReglageReussi(SetNombreSemaines(contexte, *InfosBases(contexte, base->GetNumero()), 36)));
  TResultatParCode* r = nullptr;
  const std::uint32_t abc =
      CreerAlternance(base, "ABC", 30, FrequenceChaqueSemaine, TypeDomaineHebdomadaire::AnneeEntiere(), &r);
  Liberer(r);
  ASSERT_NE(abc, 0u);
  TFicheSaisieParametresEnListe* f = Ouvrir("GEN", "ALT");
  ASSERT_NE(f, nullptr);
  TEditeurListeParametres* e = f->Editeur();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Genre.Genre, TypeListeParametres::Alternances);
  EXPECT_FALSE(f->EditNombreSemaine->isHidden());
  EXPECT_TRUE(f->BtnSupprimer->isHidden());
  EXPECT_TRUE(f->PanelListeComplementaire->isHidden());
  EXPECT_EQ(f->EditNombreSemaine->text(), "36");
  EXPECT_EQ(f->TitreListePreferences->Caption, QString::fromStdString(TraduireOuCle("FicParamGenerauxAlternances")));
  TBVSkinListe* l = f->ListePreferences;
  // The titles row and the creation row; one row per alternation but the empty one.
  ASSERT_EQ(l->FixedRows(), 2);
  EXPECT_EQ(l->RowCount(), 2 + static_cast<int>(TAlternance::Nombre(base)) - 1);
  EXPECT_EQ(f->ListePreferences->x(), 0);
  EXPECT_EQ(f->PanelListePreferences->geometry().topLeft(), QPoint(5, 28));

  const QImage image = KitTest::Rendu(*Fiche, "FicheSaisieParametresEnListeAlternances");
  // The creation row shows its short text; the numerator is the cell the creation opens on.
  EXPECT_EQ(l->ListeInterne()->LibelleCreationCourt, QString::fromStdString(TraduireOuCle("WinConstNouveau")));
  EXPECT_TRUE(CouleurDansCellule(image, l, 1, 1, clWindowText) || CouleurDansCellule(image, l, 0, 1, clWindowText) ||
              CouleurDansCellule(image, l, 2, 1, clWindowText));
  EXPECT_EQ(e->PremiereCelluleCreation(), 1);
  EXPECT_EQ(l->ListeInterne()->OrdreEdition(), (std::vector<int>{2, 1, 3}));
  // A built-in code is painted with the list's background, a code of the school's on white; the
  // linked periods are always protected.
  const int rangQ1 = f->RangeeDeLigne(l, e->LigneDeArticle(TAlternance::NumeroDeCode(base, "Q1")));
  const int rangAbc = f->RangeeDeLigne(l, e->LigneDeArticle(abc));
  const QColor fond = VersQColor(l->ListeInterne()->CouleurFond());
  EXPECT_EQ(image.pixelColor(Point(l, 0, rangQ1, 3)), fond);
  EXPECT_EQ(image.pixelColor(Point(l, 0, rangAbc, 3)), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(Point(l, 2, rangAbc, 3)), fond);
  EXPECT_NE(fond, QColor(Qt::white));
  // The school's numerator is written in its cell (dark pixels left of its right end).
  EXPECT_TRUE(CouleurDansCellule(image, l, 1, rangAbc, clWindowText));

  // A new number of weeks: stored, the numerators follow, the rows again.
  f->EditNombreSemaine->setText("60");
  f->NombreSemainesValide();
  EXPECT_EQ(f->EditNombreSemaine->text(), "52");
  EXPECT_EQ(TAlternance::Numerateur(base, TAlternance::NumeroDeCode(base, "Q1")), 26u);
  EXPECT_EQ(Messages, std::vector<std::string>{TraduireOuCle("FicParamGenerauxActualisationDesNumerateurs")});
  EXPECT_TRUE(Services.A("ActualiserAffichages 1111"));
  // An entry left without Enter is dropped.
  f->EditNombreSemaine->setText("12");
  f->NombreSemainesQuitte();
  EXPECT_EQ(f->EditNombreSemaine->text(), "52");
  EXPECT_TRUE(Erreurs.empty());
}

// A click on the creation row opens the numerator's editor (2 characters) first; Enter goes on
// to the code's (3), whose Enter creates the alternation with that numerator.
TEST_F(FicheListesParametresEssai, TheAlternationTypedOnTheCreationRowTakesTheNumeratorFirst) {
  TFicheSaisieParametresEnListe* f = Ouvrir("GEN", "ALT");
  ASSERT_NE(f, nullptr);
  QApplication::setActiveWindow(Fiche.get());
  std::vector<int> maximums;
  const auto saisir = [&](const char* texte) {
    auto* e = static_cast<QLineEdit*>(Kit->EditeurTexte);
    ASSERT_NE(e, nullptr);
    maximums.push_back(e->maxLength());
    QTest::keyClicks(e, texte);
    QTest::keyClick(e, Qt::Key_Return);
  };
  Ensuite([&] {
    Ensuite([&] { saisir("XYZ"); });
    saisir("20");
  });
  TZoKStringList* l = f->ListePreferences->ListeInterne();
  const TRect r = l->RectangleDeCellule(0, 1);
  const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  QTest::mousePress(l, Qt::LeftButton, {}, p);
  QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  EXPECT_EQ(maximums, (std::vector<int>{2, 3}));
  const std::uint32_t xyz = TAlternance::NumeroDeCode(base, "XYZ");
  ASSERT_NE(xyz, 0u);
  EXPECT_EQ(TAlternance::Numerateur(base, xyz), 20u);
  EXPECT_NE(f->Editeur()->LigneDeArticle(xyz), 0u);
  EXPECT_FALSE(SaisieOuverte());
  EXPECT_TRUE(Erreurs.empty());
}

// The DEP variant of the absence reasons: no class status, the threshold under the list in hours
// and minutes, written through its duration setting.
TEST_F(FicheListesParametresEssai, TheDEPVariantShowsTheThresholdInHoursAndMinutes) {
  essai::TMotifsAbsenceEssai motifs;
  motifs.Base = base;
  motifs.Motifs[1] = {"Stage", 0x00FF00};
  InstallerMotifsAbsence(contexte, base->GetNumero(), &motifs);
  auto f = std::make_unique<TFicheSaisieParametresEnListe>();
  ASSERT_TRUE(f->Configurer(contexte, Contexte, TypeListeParametres::MotifsAbsence, false, true));
  f->resize(500, 470);
  f->show();
  EXPECT_TRUE(f->VarianteDEP());
  EXPECT_FALSE(f->ListePreferences->ColonneVisible("4"));
  EXPECT_TRUE(f->ListePreferences->ColonneVisible("3"));
  EXPECT_FALSE(f->PanelSaisieSeuilDEP->isHidden());
  EXPECT_EQ(f->PanelListePreferences->y(), 28 + 25);
  EXPECT_EQ(f->LabelSeuilDEP->y(), f->PanelListePreferences->geometry().bottom() + 1 + 5);
  EXPECT_EQ(f->PanelSaisieSeuilDEP->x(), f->LabelSeuilDEP->geometry().right() + 1 + 5);
  f->AppliquerSeuilDEP(510);
  EXPECT_EQ(f->PanelSaisieSeuilDEP->Caption, "8h30");
  EXPECT_NEAR(InfosBases(contexte, base->GetNumero())->SeuilDEP(), 510.0 / 1440.0, 1e-9);
  (void)KitTest::Rendu(*f, "FicheSaisieParametresEnListeDEP");
  f.reset();
  InstallerMotifsAbsence(contexte, base->GetNumero(), nullptr);
}

TEST_F(FicheListesParametresEssai, InConsultationTheListOffersNoCreationRow) {
  Conditions.Consultation = true;
  TFicheSaisieParametresEnListe* f = Ouvrir("GEN", "DISC");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ListePreferences->FixedRows(), 1);
  EXPECT_FALSE(f->BtnSupprimer->isHidden());
  EXPECT_FALSE(f->BtnSupprimer->isEnabled());
  EXPECT_TRUE(f->Editeur()->Consultation);
  // The button sits at the bottom of the page, under the list.
  EXPECT_EQ(f->BtnSupprimer->geometry().bottom() + 1, f->height() - 5);
  EXPECT_GT(f->BtnSupprimer->y(), f->PanelListePreferences->geometry().bottom());
  (void)KitTest::Rendu(*Fiche, "FicheSaisieParametresEnListeDisciplines");
}

TEST_F(FicheListesParametresEssai, AFamilyPageShowsTheSubFamiliesOfTheSelectedFamily) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerFamille(base, "Sciences", GenreFamilleClasses, &r));
  Liberer(r);
  TFicheSaisieParametresEnListe* f = Ouvrir("FAM", "FAMCLASSE");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->TitreListePreferences->Caption, QString::fromStdString(TraduireOuCle("FicParamGenerauxFamillesClasse")));
  EXPECT_FALSE(f->PanelListeComplementaire->isHidden());
  EXPECT_EQ(f->PanelListeComplementaire->x(), f->PanelListePreferences->geometry().right() + 1 + 10);
  // No family selected: no creation row beside.
  EXPECT_EQ(f->ListeComplementaire->FixedRows(), 1);
  f->ListePreferences->CliquerLigne(1);
  EXPECT_EQ(f->EditeurSousFamilles()->Famille, f->Editeur()->ArticleDeLigne(1));
  EXPECT_TRUE(f->EditeurSousFamilles()->AvecCreation());
  EXPECT_EQ(f->ListeComplementaire->FixedRows(), 2);
  EXPECT_EQ(Contexte.FamilleMemorisee, f->Editeur()->ArticleDeLigne(1));
  (void)KitTest::Rendu(*Fiche, "FicheSaisieParametresEnListeFamilles");
  EXPECT_TRUE(Erreurs.empty());
}

}  // namespace
}  // namespace brevanor
