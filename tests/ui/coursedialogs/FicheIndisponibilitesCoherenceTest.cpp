// The coherence checker's unavailability window offscreen on a school built through the
// product's orders: the selector over the resources kept, the halves of the cells read at
// computed points of the painted window, real clicks and drags on the grid written to the base
// at mouse up and read back, the fortnight buttons by the base's fortnights, and read-only.
#include "ui/coursedialogs/FicheIndisponibilitesCoherence.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "model/OutilsGrille.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "ui/coursedialogs/ApplicationConsultationEssai.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EcoleGrilleStandard.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/grid/GrilleSkin.h"

namespace brevanor {
namespace {

using TDH = TypeDomaineHebdomadaire;

class TContexteEssai : public IContexteIndisponibilites {
 public:
  std::uint8_t Type = IndispoDure, Quinzaine = QuinzaineH, Genre = 2;
  std::vector<std::uint32_t> Cours;
  std::uint8_t GetTypeIndisponibilite() override { return Type; }
  void SetTypeIndisponibilite(std::uint8_t t) override { Type = t; }
  std::uint8_t GetQuinzaine() override { return Quinzaine; }
  void SetQuinzaine(std::uint8_t q) override { Quinzaine = q; }
  std::uint8_t GetGenreVariable() override { return Genre; }
  bool CoursSuivant(std::int32_t& position, std::uint32_t& cours) override {
    ++position;
    if (position < 0 || static_cast<std::size_t>(position) >= Cours.size()) {
      position = -1;
      cours = 0;
      return false;
    }
    cours = Cours[static_cast<std::size_t>(position)];
    return true;
  }
  std::uint32_t NombreCours() override { return static_cast<std::uint32_t>(Cours.size()); }
};

TDH Impaires() {
  TDH d;
  for (std::int32_t s = 1; s <= 52; s += 2) d.Inclure(s);
  return d;
}

class FicheIndisponibilitesEssai : public KitTest, public essai::EcoleGrilleStandard {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ConstruireEcole();
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
    Dialogues.Base = base;
    Grille = GrilleDeBase(base);
    Pas = Grille.PasParJour;
    // The steps' start times, shown as the grid's row titles.
    base->Infos().LibellesHoraires[0].clear();
    for (std::uint32_t s = 0; s < Pas; ++s)
      base->Infos().LibellesHoraires[0].push_back(
          {std::to_string(8 + s / Grille.PasParHeure) + "h" + (s % Grille.PasParHeure == 0 ? "00" : "30"), 0.0, {1, 1}});
  }
  void TearDown() override {
    Fiche.reset();
    Donnees.reset();
    ServicesParametres(contexte, 0).Grille = nullptr;
    Grilles.reset();
    DetruireEcole();
    KitTest::TearDown();
  }
  // Fortnights: odd and even weeks, or none (each the whole year).
  void Quinzaines(bool avec) {
    Fixe.Valeur = GrilleDeBase(base);
    Fixe.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), avec ? Impaires() : TDH::AnneeEntiere(),
                                      avec ? TDH::AnneeEntiere() - Impaires() : TDH::AnneeEntiere()};
    ServicesParametres(contexte, 0).Grille = &Fixe;
  }
  void Indisponibilite(std::uint8_t genre, std::uint32_t numero, std::uint8_t type, std::uint32_t debut,
                       std::uint32_t fin) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(AjouterDisponibilite(base, GenreArticleDeGenre(genre), NumeroPrincipalDisponibilite(base, genre, numero),
                                     type, TDH::AnneeEntiere(), debut, fin, &r));
    Liberer(r);
  }
  // Whether a hard unavailability of the resource covers the place on some week.
  bool Indisponible(std::uint8_t genre, std::uint32_t numero, std::uint32_t place) {
    return IndisponibleAPlace(base, genre, numero, TDH::AnneeEntiere(), false, place);
  }
  void Ouvrir(std::uint8_t genre, std::uint32_t element, std::uint8_t genreListe, std::vector<std::uint32_t> liste,
              bool lectureSeule = false) {
    Fiche.reset();
    Donnees = std::make_unique<TDonneesIndisponibilites>(Dialogues, Contexte, TDH::AnneeEntiere(), genre, element,
                                                         genreListe, liste);
    Donnees->LectureSeule = lectureSeule;
    Fiche.reset(CreerFormIndisponibilites(*Donnees, Contexte, nullptr));
    Fiche->show();
  }
  void Glisser(std::uint32_t j1, std::uint32_t s1, std::uint32_t j2, std::uint32_t s2) {
    QWidget* s = Fiche->GrilleRessource->Surface();
    const QPoint a = Fiche->PointCellule(j1, s1), b = Fiche->PointCellule(j2, s2);
    QTest::mousePress(s, Qt::LeftButton, {}, a);
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(b), s->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(s, &deplacement);
    QTest::mouseRelease(s, Qt::LeftButton, {}, b);
  }
  QRgb Pixel(const QImage& image, std::uint32_t jour, std::uint32_t pas, int moitie) {
    return image.pixel(Fiche->DemiCellule(jour, pas, moitie).center()) | 0xFF000000u;
  }
  // The pixels of a colour in a half.
  int Nombre(const QImage& image, std::uint32_t jour, std::uint32_t pas, int moitie, QRgb couleur) {
    int n = 0;
    const QRect r = Fiche->DemiCellule(jour, pas, moitie);
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += (image.pixel(x, y) | 0xFF000000u) == couleur ? 1 : 0;
    return n;
  }
  QRgb Couleur(std::uint32_t (*c)(TContexteApplication&)) {
    return VersQColor(static_cast<TColor>(c(contexte))).rgb() | 0xFF000000u;
  }

  std::unique_ptr<TContexteGrilles> Grilles;
  TContexteDialoguesCours Dialogues;
  TContexteEssai Contexte;
  test::TGrilleFixe Fixe;
  TGrilleSemaine Grille;
  std::uint32_t Pas = 0;
  std::unique_ptr<TDonneesIndisponibilites> Donnees;
  std::unique_ptr<TFormIndisponibilites> Fiche;
};

TEST_F(FicheIndisponibilitesEssai, SelectorKeepsResourcesWithUnavailabilitiesAndCombinesBoth) {
  const std::uint32_t prof = ecole.Professeurs[0], c1 = ecole.Classes[0], c2 = ecole.Classes[1];
  Indisponibilite(GenreProfesseur, prof, IndispoDure, 0, 1);           // day 0, steps 0 and 1
  Indisponibilite(GenreClasse, c1, IndispoOptionnelle, Pas + 2, Pas + 2);  // day 1, step 2
  Ouvrir(GenreProfesseur, prof, GenreClasse, {c1, c2});
  // Days in columns and steps in rows, with their titles.
  EXPECT_EQ(Fiche->GrilleRessource->ColCount(), static_cast<int>(Donnees->Jours()));
  EXPECT_EQ(Donnees->Jours(), 5u);
  EXPECT_EQ(Fiche->GrilleRessource->RowCount(), static_cast<int>(Pas));
  ASSERT_FALSE(Fiche->GrilleRessource->TitreColonnes().isEmpty());
  EXPECT_EQ(Fiche->GrilleRessource->TitreColonnes()[0], "Lundi");
  ASSERT_FALSE(Fiche->GrilleRessource->TitreLignes().isEmpty());
  EXPECT_EQ(Fiche->GrilleRessource->TitreLignes()[0], "8h00");
  EXPECT_TRUE(Donnees->RessourcesRetirees()) << "the class without unavailability is dropped";
  EXPECT_EQ(Donnees->Ressources(GenreClasse), std::set<std::uint32_t>{c1});
  ASSERT_NE(Fiche->CasesSelection[0], nullptr);
  ASSERT_NE(Fiche->CasesSelection[1], nullptr);
  EXPECT_TRUE(Fiche->CasesSelection[0]->Checked());
  EXPECT_TRUE(Fiche->CasesSelection[1]->Checked());
  EXPECT_EQ(Donnees->Affichage(), TAffichageIndispo::Combinaison);
  QImage image = KitTest::Rendu(*Fiche, "FormIndisponibilitesCombinees");
  // Both resources' unavailabilities in the combination, hatched in their kind's colour where
  // the two weeks differ.
  EXPECT_GT(Nombre(image, 0, 0, 0, Couleur(CouleurTypeDispoRouge)), 0);
  EXPECT_GT(Nombre(image, 0, 1, 1, Couleur(CouleurTypeDispoRouge)), 0);
  EXPECT_GT(Nombre(image, 1, 2, 0, Couleur(CouleurTypeDispoJaune)), 0);
  EXPECT_EQ(Nombre(image, 3, 3, 0, Couleur(CouleurTypeDispoRouge)), 0);
  EXPECT_EQ(Nombre(image, 3, 3, 0, Couleur(CouleurTypeDispoJaune)), 0);
  EXPECT_FALSE(Fiche->BtnIndisponibilites->isEnabled()) << "nothing is painted on the combination";
  Glisser(3, 3, 3, 3);
  EXPECT_FALSE(Indisponible(GenreProfesseur, prof, 3 * Pas + 3));

  // Unticking the class shows the teacher alone.
  QTest::mouseClick(Fiche->CasesSelection[0], Qt::LeftButton);
  EXPECT_EQ(Donnees->Affichage(), TAffichageIndispo::Ressource);
  EXPECT_EQ(Donnees->Selectionneur().Ressource().Ressource, prof);
  image = KitTest::Rendu(*Fiche, "FormIndisponibilitesProfesseur");
  EXPECT_EQ(Pixel(image, 0, 0, 0), Couleur(CouleurTypeDispoRouge));
  EXPECT_NE(Pixel(image, 1, 2, 0), Couleur(CouleurTypeDispoOrange));
  EXPECT_TRUE(Fiche->BtnIndisponibilites->isEnabled());
}

TEST_F(FicheIndisponibilitesEssai, AClickWritesOnePlaceAndADragFromAPaintedPlaceErasesTheRectangle) {
  const std::uint32_t prof = ecole.Professeurs[0];
  Indisponibilite(GenreProfesseur, prof, IndispoDure, 0, 0);
  Ouvrir(GenreProfesseur, prof, GenreProfesseur, {});
  ASSERT_EQ(Donnees->Affichage(), TAffichageIndispo::Ressource);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> suivis;
  (void)InitialiserRessourcesAMettreAJour(contexte, 0, [&](std::uint8_t g, std::uint32_t n) { suivis.emplace_back(g, n); });
  Glisser(2, 3, 2, 3);
  LibererRessourcesAMettreAJour(contexte, 0);
  EXPECT_EQ(suivis, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GenreProfesseur, prof}})) << "the follow-up ran";
  EXPECT_TRUE(Indisponible(GenreProfesseur, prof, 2 * Pas + 3));
  EXPECT_FALSE(Indisponible(GenreProfesseur, prof, 2 * Pas + 4));
  QImage image = KitTest::Rendu(*Fiche, "FormIndisponibilitesClic");
  EXPECT_EQ(Pixel(image, 2, 3, 0), Couleur(CouleurTypeDispoRouge));
  EXPECT_EQ(Pixel(image, 2, 3, 1), Couleur(CouleurTypeDispoRouge));

  // A rectangle painted, then a drag that starts on a painted place erases it all.
  Glisser(1, 1, 3, 2);
  for (std::uint32_t j = 1; j <= 3; ++j)
    for (std::uint32_t s = 1; s <= 2; ++s) EXPECT_TRUE(Indisponible(GenreProfesseur, prof, j * Pas + s)) << j << " " << s;
  Glisser(2, 2, 3, 4);
  for (std::uint32_t j = 2; j <= 3; ++j)
    for (std::uint32_t s = 2; s <= 4; ++s) EXPECT_FALSE(Indisponible(GenreProfesseur, prof, j * Pas + s)) << j << " " << s;
  EXPECT_TRUE(Indisponible(GenreProfesseur, prof, 1 * Pas + 1)) << "outside the erased rectangle";

  // A drag that comes back to its start writes nothing.
  QWidget* s = Fiche->GrilleRessource->Surface();
  QTest::mousePress(s, Qt::LeftButton, {}, Fiche->PointCellule(4, 5));
  for (const QPoint p : {Fiche->PointCellule(4, 6), Fiche->PointCellule(4, 5)}) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), s->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &e);
  }
  QTest::mouseRelease(s, Qt::LeftButton, {}, Fiche->PointCellule(4, 5));
  EXPECT_FALSE(Indisponible(GenreProfesseur, prof, 4 * Pas + 5));
  EXPECT_FALSE(Indisponible(GenreProfesseur, prof, 4 * Pas + 6));

  // The optional kind, chosen by its label, paints in orange.
  QTest::mouseClick(Fiche->LabelIndispoSouple, Qt::LeftButton);
  EXPECT_EQ(Contexte.Type, IndispoOptionnelle);
  Glisser(0, 5, 0, 5);
  image = KitTest::Rendu(*Fiche, "FormIndisponibilitesOptionnelle");
  EXPECT_EQ(Pixel(image, 0, 5, 0), Couleur(CouleurTypeDispoOrange));
}

TEST_F(FicheIndisponibilitesEssai, FortnightButtonsFollowTheBaseAndQ1PaintsTheFirstFortnightOnly) {
  const std::uint32_t prof = ecole.Professeurs[0];
  Indisponibilite(GenreProfesseur, prof, IndispoDure, 0, 0);
  Quinzaines(false);
  Ouvrir(GenreProfesseur, prof, GenreProfesseur, {});
  EXPECT_FALSE(Fiche->SkinRadioButtonH->isVisibleTo(Fiche.get()));
  EXPECT_FALSE(Fiche->SkinRadioButtonQ1->isVisibleTo(Fiche.get()));
  EXPECT_FALSE(Fiche->SkinRadioButtonQ2->isVisibleTo(Fiche.get()));

  Quinzaines(true);
  Ouvrir(GenreProfesseur, prof, GenreProfesseur, {});
  ASSERT_TRUE(Fiche->SkinRadioButtonQ1->isVisibleTo(Fiche.get()));
  EXPECT_TRUE(Fiche->SkinRadioButtonH->Checked());
  QTest::mouseClick(Fiche->SkinRadioButtonQ1, Qt::LeftButton);
  EXPECT_EQ(Contexte.Quinzaine, QuinzaineQ1);
  Glisser(2, 3, 2, 3);
  EXPECT_TRUE(IndisponibleAPlace(base, GenreProfesseur, prof, Impaires(), false, 2 * Pas + 3));
  EXPECT_FALSE(IndisponibleAPlace(base, GenreProfesseur, prof, TDH::AnneeEntiere() - Impaires(), false, 2 * Pas + 3));
  const QImage image = KitTest::Rendu(*Fiche, "FormIndisponibilitesQ1");
  EXPECT_EQ(Pixel(image, 2, 3, 0), Couleur(CouleurTypeDispoRouge));
  EXPECT_NE(Pixel(image, 2, 3, 1), Couleur(CouleurTypeDispoRouge)) << "the second fortnight is left as it was";
}

TEST_F(FicheIndisponibilitesEssai, TheCoursesArePaintedAndWrittenOnEachCourse) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_NE(edt, nullptr);
  const std::vector<std::uint32_t> profs{ecole.Professeurs[0]};
  const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 1, ecole.Matieres[0], 0,
                                                 GenreProfesseur, profs);
  ASSERT_NE(cours, 0u);
  Contexte.Genre = 1;
  Contexte.Cours = {cours};
  Ouvrir(1, cours, 0, {});
  EXPECT_EQ(Donnees->Cours(), cours);
  ASSERT_EQ(Donnees->Affichage(), TAffichageIndispo::Cours);
  EXPECT_FALSE(Fiche->SkinRadioButtonQ1->isEnabled());
  EXPECT_TRUE(Fiche->SkinRadioButtonH->Checked());
  Glisser(1, 2, 2, 3);
  const std::vector<TDH> table = TableIndisponibilitesCours(base, cours, TDH::AnneeEntiere());
  for (std::uint32_t j = 1; j <= 2; ++j)
    for (std::uint32_t p = 2; p <= 3; ++p) EXPECT_FALSE(table[j * Pas + p].EstVide()) << j << " " << p;
  EXPECT_TRUE(table[1 * Pas + 4].EstVide());
  const QImage image = KitTest::Rendu(*Fiche, "FormIndisponibilitesCours");
  EXPECT_GT(Nombre(image, 1, 2, 0, Couleur(CouleurTypeDispoRouge)), 0);
  EXPECT_EQ(Nombre(image, 1, 4, 0, Couleur(CouleurTypeDispoRouge)), 0);
}

TEST_F(FicheIndisponibilitesEssai, ReadOnlyPaintsNothingAndConsultationMakesItReadOnly) {
  const std::uint32_t prof = ecole.Professeurs[0];
  Indisponibilite(GenreProfesseur, prof, IndispoDure, 0, 0);
  Ouvrir(GenreProfesseur, prof, GenreProfesseur, {}, true);
  EXPECT_FALSE(Fiche->BtnIndisponibilites->isEnabled());
  Glisser(2, 3, 2, 3);
  EXPECT_FALSE(Indisponible(GenreProfesseur, prof, 2 * Pas + 3));

  {
    const essai::TApplicationConsultation consultation;
    Ouvrir(GenreProfesseur, prof, GenreProfesseur, {});
  }
  EXPECT_TRUE(Donnees->LectureSeule);
  Glisser(2, 3, 2, 3);
  EXPECT_FALSE(Indisponible(GenreProfesseur, prof, 2 * Pas + 3));
}

}  // namespace
}  // namespace brevanor
