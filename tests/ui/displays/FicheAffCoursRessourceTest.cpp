// The courses-of-a-resource window offscreen on a school built through the product's orders:
// the class tab's levels and a click on a class header, a service header selected with course
// rows, one or two header rows by the periods and the annual totals, the waiting window of a
// large selection, deletion on course rows only; headers, totals and bold rows read at computed
// points of the painted window.
#include "ui/displays/FicheAffCoursRessource.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "core/objects/Traduction.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {
namespace {

class TContexteCoursEssai : public IContexteCoursRessource {
 public:
  TNetBase* BaseEssai = nullptr;
  std::uint8_t Genre = 3;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Selection;
  TNiveauxCoursDeRessource NiveauxEssai;
  bool Deployees = false, ModalitesEssai = false, Annuels = false;
  std::uint32_t Periode = 0;
  std::vector<std::string> Patiences;
  int Modifications = 0, Actualisations = 0, ListesCours = 0;
  TFormAffichageZOK* Fenetre = nullptr;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t) override { return static_cast<std::uint32_t>(Selection.size()); }
  bool RessourceElementAffichage(std::uint8_t, std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    if (element >= Selection.size()) return false;
    genre = Selection[element].first;
    numero = Selection[element].second;
    return true;
  }
  TNetBase* Base() override { return BaseEssai; }
  std::uint8_t GenreAffichage() override { return Genre; }
  bool ClassesDeployees() override { return Deployees; }
  TNiveauxCoursDeRessource& Niveaux() override { return NiveauxEssai; }
  void SignalerModification() override { ++Modifications; }
  std::uint32_t PeriodeActive() override { return Periode; }
  bool Modalites() override { return ModalitesEssai; }
  bool TotauxAnnuels() override { return Annuels; }
  void ActualiserAffichages() override {
    ++Actualisations;
    if (Fenetre != nullptr) Fenetre->Actualiser(1);
  }
  void ActualiserAffichageCourant() override { ActualiserAffichages(); }
  void ExecuterAvecPatience(const std::string& cle, const std::function<void()>& travail) override {
    Patiences.push_back(cle);
    travail();
  }
  void ActualiserListeCours() override { ++ListesCours; }
};

// The displays with this window open.
struct TAffichagesCoursEssai : IAffichagesFichesCours {
  int Masquee = 0, Actualisee = 0;
  bool CoursDUneRessourceOuvert() override { return true; }
  void MasquerFicheCours() override { ++Masquee; }
  void ActualiserFicheCours(bool) override { ++Actualisee; }
};

class FicheAffCoursRessourceTest : public KitTest, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    if (HasFatalFailure()) return;
    Contexte.BaseEssai = base;
    Fiches.Base = base;
    Fiches.FicheGlobale = &Fiche;
    Fiches.Facade = TEmploiDuTemps::Instance(contexte, 0);
    Fiches.Affichages = &Affichages;
    Fiches.GenreAffichageAvecFicheCours = true;
  }
  void TearDown() override {
    Fenetre.reset();
    essai::EcoleCoursDeRessource::Liberer();
    KitTest::TearDown();
  }
  void Ouvrir() {
    Fenetre = std::make_unique<TFicheAffCoursRessource>(Contexte);
    Contexte.Fenetre = Fenetre.get();
    Fenetre->resize(760, 420);
    Fenetre->show();
    Fenetre->Entrer();
  }
  // The kinds of the shown rows: C class header, R resource header, S service header, c course.
  std::string Forme() const {
    std::string s;
    const TContenuCoursDeRessource& c = Fenetre->Contenu();
    for (std::uint32_t i = 0; i < c.NombreLignesAffichees(); ++i) {
      const TLigneCoursDeRessource& l = *c.LigneAffichee(i);
      s += l.EstEnTeteClasse() ? 'C' : l.EstEnTeteRessource() ? 'R' : l.EstEnTeteService() ? 'S' : 'c';
    }
    return s;
  }
  // The rectangle of a cell (shown column, list row) in the window's coordinates.
  QRect Cellule(const std::string& colonne, int ligne) const {
    TZoKCustomList* l = Fenetre->ListeCoursRessource->ListeInterne();
    int c = 0;
    while (c < l->ColCount() && Fenetre->ListeCoursRessource->GetNomColonneAffichee(c + 1) != colonne) ++c;
    const QRect r = VersQRect(l->RectangleDeCellule(c, ligne));
    return QRect(l->mapTo(Fenetre.get(), r.topLeft() + QPoint(1, 1)), r.size());
  }
  void Cliquer(const std::string& colonne, int ligne) {
    TZoKCustomList* l = Fenetre->ListeCoursRessource->ListeInterne();
    const QPoint p = l->mapFrom(Fenetre.get(), Cellule(colonne, ligne).center());
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, p);
  }
  static QRgb Couleur(TColor c) { return VersQColor(c).rgb() | 0xFF000000u; }
  // The number of pixels of that colour in the rectangle.
  static int Nombre(const QImage& image, const QRect& r, QRgb couleur) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += (image.pixel(x, y) | 0xFF000000u) == couleur ? 1 : 0;
    return n;
  }

  TContexteCoursEssai Contexte;
  TypeFicheCours Fiche;
  TAffichagesCoursEssai Affichages;
  TContexteFichesCours Fiches;
  std::unique_ptr<TFicheAffCoursRessource> Fenetre;
};

// On the class tab at level 0 only class headers show; a click on one shows its resource
// headers, a second hides everything below it. The class header row is painted in the class
// header's colour with white bold text.
TEST_F(FicheAffCoursRessourceTest, OngletClassesNiveauZeroEtClicSurLaClasse) {
  const std::vector<std::uint32_t> parties = Parties(0);
  (void)Cours({0}, {{GenreClasse, ecole.Classes[0]}}, 2);
  (void)Cours({1}, {{GenrePartieDeClasse, parties[0]}});
  (void)Cours({2}, {{GenreClasse, ecole.Classes[1]}});
  Contexte.Selection = {{GenreClasse, ecole.Classes[0]}, {GenreClasse, ecole.Classes[1]}};
  Contexte.NiveauxEssai.Classes = 0;
  Ouvrir();
  EXPECT_FALSE(Fenetre->PanelFenetreCoursRessource->isHidden());
  EXPECT_TRUE(Fenetre->PanelMessageCoursRessource->isHidden());
  EXPECT_EQ(Forme(), "CC");
  EXPECT_EQ(Fenetre->ListeCoursRessource->FixedRows(), 1);
  EXPECT_EQ(Fenetre->ListeCoursRessource->NombreNiveaux, 4);
  EXPECT_EQ(Fenetre->ListeCoursRessource->NiveauCourant, 1);

  const QImage avant = KitTest::Rendu(*Fenetre, "FicheAffCoursRessourceClasses");
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(Fenetre->ListeCoursRessource->ListeInterne(), jeu);
  if (jeu.EstVide()) jeu = JeuCouleursPredefini(3);
  const QRect classe = Cellule("ColRessourcePrincipale", 1);
  EXPECT_EQ(avant.pixel(classe.right() - 2, classe.top() + 2) | 0xFF000000u, Couleur(jeu.Sombre));
  // The class text in white runs on over the next columns (the first five).
  EXPECT_GT(Nombre(avant, classe, 0xFFFFFFFFu), 0);
  EXPECT_EQ(Nombre(avant, Cellule("ColAlternance", 1), 0xFFFFFFFFu), 0);

  Cliquer("ColRessourcePrincipale", 1);
  EXPECT_EQ(Forme(), "CRRC");
  const QImage ouverte = KitTest::Rendu(*Fenetre, "FicheAffCoursRessourceClasseOuverte");
  const QRect ressource = Cellule("ColDureeAlternee", 2);
  EXPECT_EQ(ouverte.pixel(ressource.left() + 2, ressource.top() + 2) | 0xFF000000u, Couleur(jeu.Moyen2));
  Cliquer("ColRessourcePrincipale", 1);
  EXPECT_EQ(Forme(), "CC");

  // A level button: level 3 on the class tab is the fourth button; the setting is kept.
  Fenetre->ListeCoursRessource->ClicNiveau(0);
  EXPECT_EQ(Fenetre->Niveau(), 3);
  EXPECT_EQ(Contexte.NiveauxEssai.Classes, 3);
  EXPECT_EQ(Contexte.Modifications, 1);
  EXPECT_EQ(Forme(), "CRScRScCRSc");
}

// A service header selected together with course rows: the course rows alone stay selected and
// their courses are the course sheet's. Deletion is offered on course rows only.
TEST_F(FicheAffCoursRessourceTest, SelectionDUnEnTeteEtDeCoursEtSuppression) {
  const std::uint32_t a = Cours({0}, {{GenreClasse, ecole.Classes[0]}});
  const std::uint32_t b = Cours({0}, {{GenreClasse, ecole.Classes[1]}});
  Contexte.Genre = 2;
  Contexte.Selection = {{GenreProfesseur, ecole.Professeurs[0]}};
  Contexte.NiveauxEssai.Professeurs = 3;
  Ouvrir();
  EXPECT_EQ(Forme(), "RScSc");
  TBVSkinListe* liste = Fenetre->ListeCoursRessource;
  for (const int ligne : {2, 3, 4, 5}) liste->SelectionnerLigne(ligne);  // S c S c (data rows from 1)
  Fenetre->ChangerSelection();
  ASSERT_EQ(liste->NombreLignesSelectionnees(), 2);
  EXPECT_EQ(liste->LigneSelectionnee(1), 3u);
  EXPECT_EQ(liste->LigneSelectionnee(2), 5u);
  EXPECT_EQ(Fiche.Cours.GetNombreElements(), 2);
  EXPECT_TRUE(Fiche.Cours.Contient(a));
  EXPECT_TRUE(Fiche.Cours.Contient(b));
  EXPECT_GT(Affichages.Actualisee, 0);
  EXPECT_TRUE(Contexte.Patiences.empty());
  // The rows of the list: 0 header, 1 R, 2 S, 3 c.
  EXPECT_FALSE(Fenetre->RequeteSuppression(1));
  EXPECT_FALSE(Fenetre->RequeteSuppression(2));
  EXPECT_TRUE(Fenetre->RequeteSuppression(3));
  EXPECT_FALSE(Fenetre->RequeteSuppression(0));

  const QImage image = KitTest::Rendu(*Fenetre, "FicheAffCoursRessourceProfesseur");
  // The teacher's header row: its total bold in black on the resource header's colour.
  const QRect total = Cellule("ColDureeAlternee", 1);
  EXPECT_GT(Nombre(image, total, 0xFF000000u), 5);
  EXPECT_FALSE(Fenetre->TitreCoursRessource->Caption().isEmpty());
}

// With one period: one header row and no cumulative or domain column; two periods, the whole
// year and the annual totals: two header rows and the domain column.
TEST_F(FicheAffCoursRessourceTest, LignesDEnTeteSelonLesPeriodes) {
  (void)Cours({0}, {{GenreClasse, ecole.Classes[0]}}, 2);
  Contexte.Genre = 2;
  Contexte.Selection = {{GenreProfesseur, ecole.Professeurs[0]}};
  Contexte.Annuels = true;
  Ouvrir();
  TBVSkinListe* liste = Fenetre->ListeCoursRessource;
  EXPECT_EQ(liste->FixedRows(), 1);
  EXPECT_FALSE(liste->ColonneVisible("ColCumulDomaineDureeAlternee"));
  EXPECT_FALSE(liste->ColonneVisible("ColDomaineRelation"));
  std::uint32_t periode = 0;
  ASSERT_TRUE(CreerPeriode(base, "T1", TypeDomaineHebdomadaire::Intervalle(1, 20), nullptr, 0, &periode));
  Fenetre->Actualiser(1);
  EXPECT_EQ(liste->FixedRows(), 2);
  EXPECT_TRUE(liste->ColonneVisible("ColCumulDomaineDureeAlternee"));
  EXPECT_TRUE(liste->ColonneVisible("ColCumulDureePonderee"));
  EXPECT_TRUE(liste->ColonneVisible("ColDomaineRelation"));
  const QImage image = KitTest::Rendu(*Fenetre, "FicheAffCoursRessourceDeuxPeriodes");
  // The annual total of the teacher's header, on the first data row, is written.
  const QRect annuel = Cellule("ColCumulDomaineDureeAlternee", 2);
  EXPECT_GT(Nombre(image, annuel, 0xFF000000u), 5);
}

// 60 course rows selected with an empty course sheet: the waiting window.
TEST_F(FicheAffCoursRessourceTest, GrandeSelectionSousLaFenetreDAttente) {
  for (int i = 0; i < 30; ++i) {
    (void)Cours({0}, {{GenreClasse, ecole.Classes[0]}});
    (void)Cours({1}, {{GenreClasse, ecole.Classes[0]}});
  }
  Contexte.Selection = {{GenreClasse, ecole.Classes[0]}};
  Contexte.NiveauxEssai.Classes = 3;
  Ouvrir();
  TBVSkinListe* liste = Fenetre->ListeCoursRessource;
  int cours = 0;
  for (std::uint32_t p = 0; p < Fenetre->Contenu().NombreLignesAffichees(); ++p)
    if (Fenetre->Contenu().LigneAffichee(p)->EstLigneCours()) {
      liste->SelectionnerLigne(static_cast<int>(p) + 1);
      ++cours;
    }
  ASSERT_EQ(cours, 60);
  Fenetre->ChangerSelection();
  EXPECT_EQ(Contexte.Patiences, std::vector<std::string>{"FicAffCoursDeRessourceSelectionEnCours"});
  EXPECT_EQ(Fiche.Cours.GetNombreElements(), 60);
}

// With the class-deployment setting on, the title bar's toggle shows on the class tab; a click
// hides the class's parts (and says it shows them again), a second shows them again.
TEST_F(FicheAffCoursRessourceTest, BasculeDesPartiesDUneClasse) {
  const std::vector<std::uint32_t> parties = Parties(0);
  (void)Cours({0}, {{GenreClasse, ecole.Classes[0]}});
  (void)Cours({1}, {{GenrePartieDeClasse, parties[0]}});
  Contexte.Deployees = true;
  Contexte.Selection = {{GenreClasse, ecole.Classes[0]}};
  Contexte.NiveauxEssai.Classes = 1;
  Ouvrir();
  EXPECT_TRUE(Fenetre->TitreCoursRessource->BasculeCours());
  EXPECT_EQ(Forme(), "CRR");
  Fenetre->AfficherParenteOnClick();
  EXPECT_FALSE(Fenetre->AfficherParties);
  EXPECT_EQ(Contexte.Actualisations, 1);
  EXPECT_EQ(Forme(), "CR");
  EXPECT_TRUE(Fenetre->TitreCoursRessource->AfficherCoursSelection());
  Fenetre->AfficherParenteOnClick();
  EXPECT_EQ(Forme(), "CRR");
  EXPECT_FALSE(Fenetre->TitreCoursRessource->AfficherCoursSelection());
  // Off, the toggle is not shown.
  Contexte.Deployees = false;
  Fenetre->Actualiser(1);
  EXPECT_FALSE(Fenetre->TitreCoursRessource->BasculeCours());
}

// No selection: the message alone.
TEST_F(FicheAffCoursRessourceTest, SansSelectionLeMessageSeul) {
  Ouvrir();
  EXPECT_TRUE(Fenetre->PanelFenetreCoursRessource->isHidden());
  EXPECT_FALSE(Fenetre->PanelMessageCoursRessource->isHidden());
  EXPECT_EQ(Fenetre->PanelMessageCoursRessource->Caption, QString::fromStdString(TexteTraduit(
                                                             "FicAffCoursDeRessourceSelectionnezUneClasse")));
  EXPECT_FALSE(Fenetre->PanelMessageCoursRessource->Caption.isEmpty());
  // Registered while it is entered: the other windows find it open.
  EXPECT_TRUE(FicheAffCoursDeRessourceOuverte());
  Fenetre->Sortir();
  EXPECT_FALSE(FicheAffCoursDeRessourceOuverte());
}

}  // namespace
}  // namespace brevanor
