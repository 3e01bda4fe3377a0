// The periods page, headless, in the parameters window opened on the tab "PERIODES" over a school
// built through the product's orders: a base without calendar shows only its first buttons; a
// trimester calendar chosen through the kind choice shows its period rows, read at computed
// points of the painted window; a selection of two periods apart enables the merge button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Dates.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FichePeriodes.h"
#include "FenetreParametresEssai.h"
#include "ui/parameters/models/OutilsParametres.h"

namespace brevanor {
namespace {

class FichePeriodesTest : public essai::FenetreParametres {
 protected:
  void ApresEcole() override {
    for (const auto& [genre, date] : {std::pair{0, platform::EncoderDate(2024, 9, 2)},
                                      std::pair{1, platform::EncoderDate(2025, 6, 27)}}) {
      TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierParametreTDateTime"));
      ASSERT_NE(o.get(), nullptr);
      o->SetDateHeure(1, date);
      o->SetEntier(2, genre);
      TResultat* r = o->Executer();
      ASSERT_EQ(r, nullptr) << r->Message();
    }
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string&) {
      Messages.push_back(texte);
      return (boutons & 2) != 0 ? 7 : 1;
    };
  }
  std::vector<std::pair<const char*, TFabriquePageParametres>> Pages() const override {
    return {{"PERIODES", &TFichePeriodes::Creer}};
  }
  void FinFenetre() override { DialoguesDonnees(contexte).AfficherMessage = nullptr; }
  TFichePeriodes* Ouvrir() { return OuvrirPage<TFichePeriodes>("ETAB", "PERIODES"); }
  QPoint Point(const QWidget& w, QPoint p) const { return w.mapTo(Fiche.get(), p); }

  std::vector<std::string> Messages;
};

TEST_F(FichePeriodesTest, ABaseWithoutCalendarShowsTheFirstButtonsThenTheKindChoice) {
  TFichePeriodes* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->PanelBoutonsCommentairesPeriodes->isHidden());
  EXPECT_TRUE(page->PanelCalendriersEtBoutons->isHidden());
  const QPoint bouton = Point(*page->BtnPremierCalendrier, page->BtnPremierCalendrier->rect().center());
  EXPECT_EQ(Fiche->childAt(bouton), page->BtnPremierCalendrier);
  QTest::mouseClick(page->BtnPremierCalendrier, Qt::LeftButton, {}, page->BtnPremierCalendrier->rect().center());
  EXPECT_TRUE(page->PanelBoutonsCommentairesPeriodes->isHidden());
  EXPECT_FALSE(page->PanelCalendriersEtBoutons->isHidden());
  const TFichePeriodes::TControlesRang& r = page->Rangs[0];
  EXPECT_FALSE(r.Panel->isHidden());
  EXPECT_TRUE(page->Rangs[1].Panel->isHidden());
  EXPECT_EQ(r.Combo->count(), 3);
  EXPECT_EQ(r.Combo->currentIndex(), -1);
  EXPECT_TRUE(r.Liste->isHidden());
  EXPECT_FALSE(r.TypePasChoisi->isHidden());
  const QImage image = KitTest::Rendu(*Fiche, "FichePeriodesSansCalendrier");
  // The red text of the type panel.
  bool rouge = false;
  const QRect zone(Point(*r.TypePasChoisi, {0, 0}), r.TypePasChoisi->size());
  for (int y = zone.top(); y < zone.bottom() && !rouge; ++y)
    for (int x = zone.left(); x < zone.right() && !rouge; ++x) rouge = image.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_TRUE(rouge);
  EXPECT_TRUE(Erreurs.empty()) << Erreurs.front();
}

// The trimester kind chosen: three rows, each row's colour cell in its period's colour and its
// name at its place; the week control's period starts; two periods apart enable the merge.
TEST_F(FichePeriodesTest, TheTrimesterCalendarShowsItsPeriodRows) {
  TFichePeriodes* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  page->Modele().CreerCalendrier(1);
  page->ActualiserControles();
  TBVbsSkinComboBox* combo = page->Rangs[0].Combo;
  const int trimestre = combo->findText(QString::fromStdString(TraduireOuCle("WinCalendrierTrimestriel")));
  ASSERT_GE(trimestre, 0);
  combo->setCurrentIndex(trimestre);
  emit combo->activated(trimestre);
  ASSERT_NE(page->Modele().Calendriers[0], 0u);
  const TFichePeriodes::TControlesRang& r = page->Rangs[0];
  ASSERT_FALSE(r.Liste->isHidden());
  const auto lignes = page->Modele().Lignes(1);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(r.Liste->RowCount(), 4);
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(r.Domaine->DomainePeriodes()), 2);  // the second and third starts
  const QImage image = KitTest::Rendu(*Fiche, "FichePeriodes");
  QWidget* grille = r.Liste->ListeInterne();
  for (std::int32_t ligne = 1; ligne <= 3; ++ligne) {
    const TLignePeriode& l = *lignes[static_cast<std::size_t>(ligne - 1)];
    const TRect couleur = page->RectangleCellule(1, 1, ligne);
    const QPoint centre = Point(*grille, {(couleur.Left + couleur.Right) / 2, (couleur.Top + couleur.Bottom) / 2});
    EXPECT_EQ(image.pixelColor(centre), VersQColor(l.Couleur)) << ligne;
    // Some dark pixel of the name in the name cell.
    const TRect nom = page->RectangleCellule(1, 2, ligne);
    bool texte = false;
    for (int y = nom.Top + 2; y < nom.Bottom - 2 && !texte; ++y)
      for (int x = nom.Left + 2; x < nom.Right - 2 && !texte; ++x)
        texte = image.pixelColor(Point(*grille, {x, y})).lightness() < 100;
    EXPECT_TRUE(texte) << ligne;
  }
  EXPECT_FALSE(page->BtnReunionPeriodes->isHidden());
  EXPECT_FALSE(page->BtnReunionPeriodes->isEnabled());
  page->Modele().SelectionListe(1, {1, 3});
  page->ActualiserControles();
  EXPECT_TRUE(page->BtnReunionPeriodes->isEnabled());
  EXPECT_EQ(r.Liste->NombreLignesSelectionnees(), 2);
  EXPECT_TRUE(Erreurs.empty()) << Erreurs.front();
}

}  // namespace
}  // namespace brevanor
