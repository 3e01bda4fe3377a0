// The per-teacher distribution display opened headless on a base whose teachers, subjects and
// services are made through their orders, its pickers scripted: the gap of an overloaded
// teacher painted in red on his total line, the lock picture, a teacher chosen by hand in his
// cell, the teacher list's selection filling the subjects under their note, a group opened on
// its children's sub-row colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <deque>

#include "forecast/distribution/FicheRepartitionParProfesseur.h"
#include "forecast/distribution/EssaiFichesRepartition.h"
#include "forecast/distribution/models/EssaiCoursRepartition.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

// The pickers answer from a script, keeping the texts offered.
struct TChoixEssai : IChoixRepartitionParProfesseur {
  std::int32_t Choisir(const std::string& titre, const std::vector<std::string>& textes) override {
    Titres.push_back(titre);
    Offerts = textes;
    if (Reponses.empty()) return 0;
    const std::int32_t r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  bool ConfirmerAvecCase(const std::string&, const std::string&, bool& coche) override {
    coche = Coche;
    return Oui;
  }
  void LancerCalcul() override { ++Calculs; }
  bool ListeCours(const std::string& titre, std::uint32_t service, bool selection,
                  std::vector<std::uint32_t>& choix) override {
    Titres.push_back(titre);
    ListesCours.push_back({service, selection});
    choix = Cours;
    return Oui;
  }
  std::vector<std::pair<std::uint32_t, bool>> ListesCours;
  std::vector<std::uint32_t> Cours;
  std::deque<std::int32_t> Reponses;
  std::vector<std::string> Titres, Offerts;
  bool Oui = false, Coche = false;
  int Calculs = 0;
};

class FicheRepartitionParProfesseurEssai
    : public AvecCoursRepartition<FicheRepartitionEssai<TFicheRepartitionParProfesseur>> {
 protected:
  TFicheRepartitionParProfesseur& Ouvrir() {
    Fiche = std::make_unique<TFicheRepartitionParProfesseur>(contexte, 0, nullptr, &Choix);
    Montrer(1000, 560);
    return *Fiche;
  }
  // The row of a service (or of the total line after it) in ListeRegroupement.
  int RangeeDe(std::uint32_t service, bool total = false) const {
    const auto& lignes = Fiche->Modele().Lignes;
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (lignes[i].Service == service) {
        std::size_t j = i;
        if (total)
          while (j < lignes.size() && lignes[j].Service != 0) ++j;
        return static_cast<int>(j) + Fiche->ListeRegroupement->FixedRows();
      }
    return -1;
  }
  // A click, or a double click opening the cell's editor.
  void Cliquer(TBVSkinListe& l, const std::string& colonne, int ligne, bool double_ = false) {
    QWidget* interne = l.ListeInterne();
    const QPoint point = interne->mapFrom(Fiche.get(), Cellule(l, colonne, ligne).center());
    QTest::mouseClick(interne, Qt::LeftButton, {}, point);
    if (double_) QTest::mouseDClick(interne, Qt::LeftButton, {}, point);
    QApplication::processEvents();
  }
  static bool Rouge(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }

  TChoixEssai Choix;
};

// Sorted on the given teacher with the total lines: Martin's 20h00 against his 18h00 shows its
// gap in red on his total line, Durand's exact hours show none; a locked service shows the
// red lock picture, a given one none.
TEST_F(FicheRepartitionParProfesseurEssai, AnOverloadedTeachersGapIsPaintedInRed) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18);
  const std::uint32_t m1 = Donne(12, martin, EtatAttribue), m2 = Donne(8, martin, EtatVerrouilleRepart);
  const std::uint32_t d1 = Donne(18, durand, EtatAttribue);
  TFicheRepartitionParProfesseur& f = Ouvrir();
  f.Modele().Trier(ColRegroupementProfAffecte);
  ASSERT_NE(f.BoutonCumuls, nullptr);
  QTest::mouseClick(f.BoutonCumuls, Qt::LeftButton, {}, f.BoutonCumuls->rect().center());
  ASSERT_TRUE(f.Modele().AvecCumuls) << "the total lines' button";
  TBVSkinListe& l = *f.ListeRegroupement;
  ASSERT_EQ(l.RowCount(), l.FixedRows() + 5);
  const QImage image = KitTest::Rendu(f, "repartition-par-professeur");
  const int totalMartin = RangeeDe(m1, true), totalDurand = RangeeDe(d1, true);
  ASSERT_EQ(f.LigneDe(totalMartin)->TexteEcart,
            TexteModele("FicAffRepartitionParProfesseurEcart") + " - 2h00");
  EXPECT_GT(Pixels(image, Cellule(l, "ColNomProfSouhaite", totalMartin), Rouge), 5);
  EXPECT_EQ(Pixels(image, Cellule(l, "ColNomProfSouhaite", totalDurand), Rouge), 0);
  // The total line's colour differs from a service row's.
  EXPECT_NE(image.pixelColor(Cellule(l, "ColNomClasse", totalMartin).topLeft()),
            image.pixelColor(Cellule(l, "ColNomClasse", RangeeDe(m1)).topLeft()));
  const auto marque = [](QColor c) { return c.saturation() > 100; };
  EXPECT_GT(Pixels(image, Cellule(l, "ColServiceVerrouille", RangeeDe(m2)), marque), 5);
  EXPECT_EQ(Pixels(image, Cellule(l, "ColServiceVerrouille", RangeeDe(m1)), marque), 0);
}

// A teacher chosen by hand in the given teacher's cell locks the service; a click on its lock
// then gives it back to state 1 with the same teacher.
TEST_F(FicheRepartitionParProfesseurEssai, ATeacherChosenInHisCellLocksTheService) {
  (void)Prof("Martin", 18);
  const std::uint32_t durand = Prof("Durand", 18);
  const std::uint32_t s = Service(3);
  TFicheRepartitionParProfesseur& f = Ouvrir();
  TBVSkinListe& l = *f.ListeRegroupement;
  ASSERT_EQ(RangeeDe(s), l.FixedRows());
  Choix.Reponses = {2};  // the empty teacher first, then Durand, Martin
  Cliquer(l, "ColNomProfAffecte", RangeeDe(s), true);
  ASSERT_FALSE(Choix.Offerts.empty()) << "no picker opened";
  EXPECT_EQ(Choix.Offerts[1], "Durand");
  EXPECT_EQ(Lu(s).Professeur, durand);
  EXPECT_EQ(Lu(s).EtatService, EtatVerrouilleRepart);
  EXPECT_EQ(f.Modele().Lignes[0].TexteProfAffecte, "Durand");
  Cliquer(l, "ColServiceVerrouille", RangeeDe(s));
  EXPECT_EQ(Lu(s).EtatService, EtatAttribue);
  EXPECT_EQ(Lu(s).Professeur, durand);
  (void)KitTest::Rendu(f, "repartition-par-professeur-donne");
}

// Without a selected teacher the subjects' note covers its list; selecting a teacher in the
// teacher list shows his subjects and hides the note.
TEST_F(FicheRepartitionParProfesseurEssai, SelectingATeacherShowsHisSubjects) {
  const std::uint32_t martin = Prof("Martin", 18);
  TypeRelationProfMatiere r;
  r.Professeur = martin;
  r.Matiere = maths;
  r.MatierePrincipale = 1;
  (void)Ajouter(GenreRelationProfMatiere, &r);
  TFicheRepartitionParProfesseur& f = Ouvrir();
  EXPECT_FALSE(f.MemoMatiere->isHidden());
  EXPECT_EQ(f.MemoMatiere->Caption().toStdString(), TexteModele("FicAffRepartitionParProfesseurMemoMatiereSansSelection"));
  EXPECT_EQ(f.ListeMatieres->RowCount(), f.ListeMatieres->FixedRows());
  Cliquer(*f.ListeDesProfesseurs, "ColProfNomEtPrenom", f.ListeDesProfesseurs->FixedRows());
  ASSERT_EQ(f.Modele().ProfesseursSelectionnes, (std::vector<std::uint32_t>{martin}));
  EXPECT_TRUE(f.MemoMatiere->isHidden());
  EXPECT_EQ(f.ListeMatieres->RowCount(), f.ListeMatieres->FixedRows() + 1);
  const QImage image = KitTest::Rendu(f, "repartition-par-professeur-matieres");
  const auto encre = [](QColor c) { return c.lightness() < 100; };
  EXPECT_GT(Pixels(image, Cellule(*f.ListeMatieres, "2", f.ListeMatieres->FixedRows()), encre), 5);
  // The overtime cell offers its 21 choices.
  Choix.Reponses = {0};
  f.Modele().ProfesseursSelectionnes = {martin};
  Cliquer(*f.ListeDesProfesseurs, "ColProfHSMax", f.ListeDesProfesseurs->FixedRows(), true);
  EXPECT_EQ(Choix.Offerts.size(), 21u);
}

// A group without subject shows its opening picture; opened, its children follow it on the
// sub-row colour.
TEST_F(FicheRepartitionParProfesseurEssai, AGroupOpensOnItsChildrensSubRowColour) {
  const std::uint32_t pere = Service(5);
  TypeServiceRepartition g = Lu(pere);
  g.Matiere = 0;
  g.NombreDeFils = 2;
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, pere, g, &r), r), TTroisCodes{});
  const std::uint32_t f1 = Service(2, EtatNonAttribue, pere);
  (void)Service(3, EtatNonAttribue, pere);
  TFicheRepartitionParProfesseur& f = Ouvrir();
  TBVSkinListe& l = *f.ListeRegroupement;
  ASSERT_EQ(l.RowCount(), l.FixedRows() + 1);
  const QImage ferme = KitTest::Rendu(f, "repartition-par-professeur-groupe");
  const QRect matiere = Cellule(l, "ColLibelleMatiere", RangeeDe(pere));
  EXPECT_GT(Pixels(ferme, matiere, [](QColor c) { return c.lightness() < 200; }), 3);
  Cliquer(l, "ColLibelleMatiere", RangeeDe(pere));
  ASSERT_EQ(l.RowCount(), l.FixedRows() + 3);
  const QImage ouvert = KitTest::Rendu(f, "repartition-par-professeur-groupe-ouvert");
  const QColor fils = ouvert.pixelColor(Cellule(l, "ColNomClasse", RangeeDe(f1)).center());
  const QColor haut = ouvert.pixelColor(Cellule(l, "ColNomClasse", RangeeDe(pere)).center());
  EXPECT_NE(fils, haut);
}

// The duration cell shows the service's courses; "Répartir" on a plain service of two courses
// asks which to take out, and the one checked goes to a new service.
TEST_F(FicheRepartitionParProfesseurEssai, SplittingAPlainServiceAsksForItsCourses) {
  const std::uint32_t sixA = Classe("6A");
  const std::uint32_t a = Cours(2, maths, {{GenreClasse, sixA}}), b = Cours(2, maths, {{GenreClasse, sixA}});
  const std::uint32_t s = Service(2);
  const std::uint32_t la = Lien(s, a), lb = Lien(s, b);
  TFicheRepartitionParProfesseur& f = Ouvrir();
  TBVSkinListe& l = *f.ListeRegroupement;
  Cliquer(l, "ColDureeService", RangeeDe(s), true);
  ASSERT_EQ(Choix.ListesCours, (std::vector<std::pair<std::uint32_t, bool>>{{s, false}}));
  EXPECT_EQ(Choix.Titres.back(), "FicAffrepartitionParrofesseurDetailsDesCours");

  f.Modele().Selection = {s};
  f.Rafraichir();
  ASSERT_TRUE(f.BtnRepartirSurPlusieursProfs->isEnabled());
  Choix.Oui = false;
  Choix.Cours = {lb};
  QTest::mouseClick(f.BtnRepartirSurPlusieursProfs, Qt::LeftButton, {}, f.BtnRepartirSurPlusieursProfs->rect().center());
  ASSERT_EQ(Choix.ListesCours.size(), 2u);
  EXPECT_EQ(Choix.ListesCours.back(), std::make_pair(s, true));
  EXPECT_EQ(Choix.Titres.back(), "FicAffrepartitionParrofesseurSelectionnerLesCours");
  EXPECT_EQ(GetRelationsCoursDuServiceRepartition(base, s).size(), 2u) << "answered no: nothing moves";

  Choix.Oui = true;
  QTest::mouseClick(f.BtnRepartirSurPlusieursProfs, Qt::LeftButton, {}, f.BtnRepartirSurPlusieursProfs->rect().center());
  EXPECT_EQ(GetRelationsCoursDuServiceRepartition(base, s), std::vector<std::uint32_t>{la});
  TypeRelationServiceRepartCours r;
  ASSERT_TRUE(LireRelationServiceRepartCours(base, lb, r));
  EXPECT_NE(r.ServiceRepart, s);
  EXPECT_EQ(l.RowCount(), l.FixedRows() + 2) << "the new service shows in the list";
}

}  // namespace
}  // namespace brevanor::test
