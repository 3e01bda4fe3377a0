// The list selection window offscreen over a small school built through the product's orders:
// the student list with its folding class rows (a class row is never chosen), the reading of
// the chosen students after OK, the window's size for few rows, Cancel on a lost activation
// (not once OK was pressed in the student lists), and the teacher list's red row with the
// cause picture and its forced discipline filter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/orders/Genres.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Disciplines.h"
#include "ui/coursedialogs/FicheListeSelection.h"
#include "ui/coursedialogs/ListesSelectionPeintres.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EtatListeSelection.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

struct TSourceVide : ISourceServicesDistribution {
  std::uint32_t Discipline = 0;
  std::set<std::uint32_t> Possibles;
  void DisciplinesDesServices(const std::vector<std::uint32_t>&, std::set<std::uint32_t>& premieres,
                              std::set<std::uint32_t>&) override {
    premieres.insert(Discipline);
  }
  std::set<std::uint32_t> MatieresDesServices(const std::vector<std::uint32_t>&) override { return {1}; }
  std::set<std::uint32_t> ProfesseursPossibles(const std::vector<std::uint32_t>&) override { return Possibles; }
  bool CausesEchec(std::uint32_t) override { return true; }
  std::int32_t MinutesDistribuees(std::uint32_t) override { return 0; }
  bool LieAMatiere(std::uint32_t, std::uint32_t) override { return true; }
  std::int32_t MinutesServicesDiscipline(std::uint32_t, bool) override { return 0; }
};

class FicheListeSelectionTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Dialogues.Base = Base;
  }
  void TearDown() override {
    delete Fenetre;
    Fenetre = nullptr;
    Kit.reset();
  }
  std::uint32_t Eleve(const std::string& nom, std::uint32_t classe) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e));
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    if (classe != 0) EXPECT_TRUE(AffecterEleveARessource(Base, classe, n, 2, false));
    return n;
  }
  // The colour at the centre of a cell, in the window's image.
  QColor Couleur(const QImage& image, int colonne, int ligne) {
    TZoKStringList* l = Fenetre->ListeSelection->ListeInterne();
    const TRect r = l->RectangleDeCellule(colonne, ligne);
    const QPoint p = l->mapTo(Fenetre, QPoint(r.Left + 2, (r.Top + r.Bottom) / 2));
    return image.pixelColor(p);
  }
  int Choisir(const TInitialiseurListe& initialiser) {
    return ChoisirDansListe(Fenetre, EtatListeSelection(Dialogues), nullptr, QPoint(300, 200), "Choix", {}, {}, true, {},
                            initialiser);
  }

  std::unique_ptr<TContexteKit> Kit;
  TContexteDialoguesCours Dialogues;
  TFicheListeSelection* Fenetre = nullptr;
};

}  // namespace

TEST_F(FicheListeSelectionTest, ElevesClasseRepliableEtChoixApresOK) {
  const std::uint32_t c1 = Ecole.Classes[0];
  Eleve("Arnaud", c1);
  const std::uint32_t b = Eleve("Blanc", c1);
  Eleve("Colin", c1);
  TEtatListeSelection& etat = EtatListeSelection(Dialogues);
  etat.Eleves.Restriction = false;
  etat.Eleves.SansClasse = false;
  bool vu = false;
  Ensuite([&] {
    TFicheListeSelection& f = *Fenetre;
    vu = true;
    // One class row (the other class has no student): a window 300 high, 160 wide at least.
    EXPECT_EQ(f.NombreLignes, 1);
    EXPECT_EQ(f.ClientHeight(), 300);
    EXPECT_GE(f.ClientWidth(), 160);
    EXPECT_EQ(f.PanelFiltre->height(), 25);  // one filter: students without class
    QImage image = KitTest::Rendu(f, "FicheListeSelectionClasse");
    EXPECT_EQ(Couleur(image, 1, 1), QColor(0xC8, 0xD8, 0xE0));
    // A click on the class row unfolds it and is not a choice.
    f.ListeSelection->CliquerLigne(1);
    EXPECT_EQ(f.NombreLignes, 4);
    EXPECT_EQ(f.ListeSelection->NombreLignesSelectionnees(), 0);
    EXPECT_FALSE(f.BtnValider->isEnabled());
    f.ListeSelection->CliquerLigne(3);
    EXPECT_TRUE(f.BtnValider->isEnabled());
    image = KitTest::Rendu(f, "FicheListeSelectionEleves");
    EXPECT_NE(Couleur(image, 1, 2), QColor(0xC8, 0xD8, 0xE0));
    // The header menu's choice of an option number keeps the classes as they are.
    ChoisirOptionColonneEleves(f, 0, 5);
    EXPECT_EQ(etat.Eleves.Options[0], 5);
    EXPECT_EQ(f.NombreLignes, 4);
    EXPECT_EQ(f.ListeSelection->NombreLignesSelectionnees(), 1);
    f.BtnValider->OnClick(f.BtnValider);
    // A lost activation after OK keeps it in the student lists.
    f.FormDeactivate();
  });
  ASSERT_EQ(Choisir(InitialiseurListeEleves(Base)), ResultatListeOK);
  ASSERT_TRUE(vu);
  // The selected row read through index 1: the second student by name.
  ASSERT_EQ(Fenetre->ListeSelection->NombreLignesSelectionnees(), 1);
  const auto index = etat.Lignes.Index1();
  const int r = static_cast<int>(Fenetre->ListeSelection->LigneSelectionnee(1)) - 1;
  EXPECT_EQ(index[static_cast<std::size_t>(r)]->Numero, b);
  // A lost activation before OK cancels.
  Ensuite([&] { Fenetre->FormDeactivate(); });
  EXPECT_EQ(Choisir(InitialiseurListeEleves(Base)), ResultatListeAnnuler);
  // The sort columns taken at the first opening and the option numbers stay.
  EXPECT_EQ(etat.Eleves.ColonnesTri[0], "Nom");
  EXPECT_EQ(etat.Eleves.Options[0], 5);
}

TEST_F(FicheListeSelectionTest, ProfesseurImpossibleEnRougeEtFiltreForce) {
  ASSERT_TRUE(CreerDiscipline(Base, "MATHS"));
  const std::uint32_t d = TypeQo::ArticleCourant(TDiscipline::Table(Base)->Curseur());
  for (const std::uint32_t p : Ecole.Professeurs) {
    TypeProfesseur t;
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(Base, p, t));
    t.Discipline = d;
    t.QuotiteService = 1;
    ASSERT_TRUE(TypeQo::AllerA(TAccesProfesseurs::Table(Base)->Curseur(), p));
    ASSERT_TRUE(ModifierProfesseurSurModele(Base, t));
  }
  TSourceVide source;
  source.Discipline = d;
  source.Possibles = {Ecole.Professeurs[1]};
  TEtatListeSelection& etat = EtatListeSelection(Dialogues);
  etat.Professeurs.FiltreDisciplines = false;
  PreparerChoixProfesseur(source, etat.Professeurs, {1});
  bool vu = false;
  Ensuite([&] {
    TFicheListeSelection& f = *Fenetre;
    vu = true;
    ASSERT_EQ(f.Filtres.size(), 3u);
    EXPECT_TRUE(f.Filtres[0]->Checked());
    EXPECT_FALSE(f.Filtres[0]->isEnabled());
    EXPECT_EQ(f.PanelFiltre->height(), 65);
    const QImage image = KitTest::Rendu(f, "FicheListeSelectionProfesseurs");
    // The rows in name order: find the impossible teacher's row and look for red in its name.
    const auto rangees = etat.Lignes.Index2();
    for (std::size_t i = 0; i < rangees.size(); ++i) {
      if (rangees[i]->NomCourt.empty()) continue;
      TZoKStringList* l = f.ListeSelection->ListeInterne();
      const TRect r = l->RectangleDeCellule(0, static_cast<int>(i) + 1);
      int rouges = 0;
      for (int x = r.Left; x < r.Right; ++x)
        for (int y = r.Top; y < r.Bottom; ++y) {
          const QColor c = image.pixelColor(l->mapTo(Fenetre, QPoint(x, y)));
          rouges += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
      EXPECT_EQ(rouges > 0, rangees[i]->Numero == Ecole.Professeurs[0]) << rangees[i]->NomCourt;
      EXPECT_EQ(rangees[i]->Cause, rangees[i]->Numero == Ecole.Professeurs[0]);
    }
    // Clicking outside cancels.
    f.FormDeactivate();
  });
  EXPECT_EQ(Choisir(InitialiseurListeProfesseurs(Contexte, Base, source)), ResultatListeAnnuler);
  EXPECT_TRUE(vu);
}

TEST_F(FicheListeSelectionTest, SansInitialiseurOuListeVide) {
  TEtatListeSelection& etat = EtatListeSelection(Dialogues);
  EXPECT_EQ(ChoisirDansListe(Fenetre, etat, nullptr, QPoint(0, 0), "", {}, {}, true, {}, {}), ResultatListeAnnuler);
  EXPECT_EQ(Fenetre, nullptr);
  // An empty list not forced shows no window and tells the caller.
  int rien = 0;
  etat.Eleves.GenreCible = 2;
  etat.Eleves.Cible = Ecole.Classes[0];
  EXPECT_EQ(ChoisirDansListe(Fenetre, etat, nullptr, QPoint(0, 0), "", {}, [&](void*, int) { ++rien; }, false, {},
                             InitialiseurElevesDUneClasse(Base)),
            ResultatListeAnnuler);
  EXPECT_EQ(rien, 1);
  ASSERT_NE(Fenetre, nullptr);
  EXPECT_FALSE(Fenetre->isVisible());
}

TEST_F(FicheListeSelectionTest, ProfesseurChoisiApresConfirmation) {
  for (const std::uint32_t p : Ecole.Professeurs) {
    TypeProfesseur t;
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(Base, p, t));
    t.QuotiteService = 1;
    ASSERT_TRUE(TypeQo::AllerA(TAccesProfesseurs::Table(Base)->Curseur(), p));
    ASSERT_TRUE(ModifierProfesseurSurModele(Base, t));
  }
  TSourceVide source;
  TypeProfesseur premier;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(Base, Ecole.Professeurs[0], premier));
  source.Discipline = premier.Discipline;
  source.Possibles = {Ecole.Professeurs[0], Ecole.Professeurs[1]};
  TEtatListeSelection& etat = EtatListeSelection(Dialogues);
  static int reponse = 0;
  CrochetAfficherMessage = [](bool, const std::string&, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int,
                              int, int, bool) { return reponse; };
  std::vector<std::uint32_t> recus;
  std::int64_t valeurRecue = 0;
  const auto apres = [&](const std::vector<std::uint32_t>& s, std::int64_t v) {
    recus = s;
    valeurRecue = v;
  };
  // The row of the first teacher in name order is chosen.
  std::uint32_t choisi = 0;
  const auto choisir = [&] {
    Ensuite([&] {
      const auto index = etat.Lignes.Index2();
      for (std::size_t i = 0; i < index.size(); ++i)
        if (!index[i]->NomCourt.empty()) {
          choisi = index[i]->Numero;
          Fenetre->ListeSelection->CliquerLigne(static_cast<int>(i) + 1);
          break;
        }
      Fenetre->BtnValider->OnClick(Fenetre->BtnValider);
    });
    return ChoisirProfesseurPourService(Fenetre, etat, Contexte, Base, source, {7, 8}, 42, apres);
  };
  reponse = mrNo;
  EXPECT_TRUE(choisir());
  EXPECT_TRUE(recus.empty());
  reponse = mrYes;
  EXPECT_TRUE(choisir());
  EXPECT_EQ(recus, (std::vector<std::uint32_t>{7, 8}));
  EXPECT_EQ(valeurRecue, 42);
  EXPECT_EQ(TAccesProfesseurs::NumeroCourant(Base), choisi);
  EXPECT_EQ(etat.Lignes.Nombre(), 0u);
  CrochetAfficherMessage = nullptr;
}

// The creation row: the class, name, first name and birth date typed make a delegate of that
// class and close the window with OK; a name matching students goes to the identification,
// whose cancel clears the row and whose pick makes that student a delegate.
TEST_F(FicheListeSelectionTest, LaLigneDeCreationFaitUnDelegue) {
  const std::uint32_t c2 = Ecole.Classes[1];
  const std::uint32_t a = Eleve("Arnaud", Ecole.Classes[0]);
  TEtatListeSelection& etat = EtatListeSelection(Dialogues);
  etat.Eleves.Restriction = false;
  std::vector<std::vector<std::uint32_t>> identifies;
  TReponseIdentification reponse;
  TSaisiesCreationEleve saisies;
  std::string nom = "  Durand ";
  saisies.ChoisirClasse = [&](std::uint32_t& classe) {
    classe = c2;
    return true;
  };
  saisies.SaisirTexte = [&](TZoKCustomList* l, int c, int, QString& texte) {
    texte = QString::fromStdString(dynamic_cast<TZoKStringList*>(l)->GetNomColonneAffichee(c + 1) == "Nom" ? nom : std::string("Lea"));
    return true;
  };
  saisies.SaisirDate = [](TZoKCustomList*, int, int, double& date) {
    date = 40000;
    return true;
  };
  saisies.Identifier = [&](const std::vector<std::uint32_t>& eleves) {
    identifies.push_back(eleves);
    return reponse;
  };
  const auto creer = [&] {
    Ensuite([&] {
      TZoKStringList* l = Fenetre->ListeSelection->ListeInterne();
      ASSERT_EQ(l->FixedRows(), 2);
      const QPoint p = VersQRect(l->RectangleDeCellule(0, 1)).center();
      QTest::mousePress(l, Qt::LeftButton, {}, p);
      QTest::mouseRelease(l, Qt::LeftButton, {}, p);
      if (Fenetre->isVisible()) Fenetre->FormDeactivate();
    });
    return Choisir(InitialiseurListeElevesAvecCreation(Base, saisies));
  };
  const auto nombre = [&] { return TypeQo::NombreArticles(TEleve::Table(Base)->Curseur()); };
  const std::uint32_t avant = nombre();
  ASSERT_EQ(creer(), ResultatListeOK);
  ASSERT_EQ(nombre(), avant + 1);
  const std::vector<std::uint32_t> durands = ElevesDeNom(Base, "DURAND");
  ASSERT_EQ(durands.size(), 1u);
  TypeEleve e;
  ASSERT_TRUE(TEleve::LireArticle(Base, durands[0], e));
  EXPECT_EQ(LireTexteCourt(&e.Prenom), "Lea");
  EXPECT_EQ(e.Date, 40000);
  EXPECT_NE(e.EstDelegue, 0);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, durands[0]), c2);
  EXPECT_TRUE(identifies.empty());
  EXPECT_EQ(LireTexteCourt(&etat.Eleves.Creation.Nom), "");

  // A name that matches: cancelled, the row is cleared and nothing is made.
  nom = "arnaud";
  reponse = {TIdentificationEleve::Annulee, 0};
  EXPECT_EQ(creer(), ResultatListeAnnuler);
  ASSERT_EQ(identifies.size(), 1u);
  EXPECT_EQ(identifies[0], std::vector<std::uint32_t>{a});
  EXPECT_EQ(nombre(), avant + 1);
  EXPECT_EQ(LireTexteCourt(&etat.Eleves.Creation.Nom), "");
  // Picked: that student becomes a delegate, the window answers OK.
  reponse = {TIdentificationEleve::Existant, a};
  EXPECT_EQ(creer(), ResultatListeOK);
  ASSERT_TRUE(TEleve::LireArticle(Base, a, e));
  EXPECT_NE(e.EstDelegue, 0);
  EXPECT_EQ(nombre(), avant + 1);
}

// The meetings' list: its class rows fold, its count label shows the student rows; with none
// to offer the meeting list tells which classes the teachers meet.
TEST_F(FicheListeSelectionTest, ElevesDesRencontresEtCompte) {
  const std::uint32_t c1 = Ecole.Classes[0];
  Eleve("Arnaud", c1);
  Eleve("Blanc", c1);
  Eleve("Sansclasse", 0);
  TEtatListeSelection& etat = EtatListeSelection(Dialogues);
  etat.Eleves.ClasseRencontres = c1;
  bool vu = false;
  Ensuite([&] {
    vu = true;
    TFicheListeSelection& f = *Fenetre;
    EXPECT_EQ(f.ListeSelection->NombreTris(), 1);
    EXPECT_EQ(f.NombreLignes, 2);  // the student without class and the folded class
    EXPECT_EQ(f.ListeSelection->LibelleExtraction.Libelle->text(), "3");
    f.ListeSelection->CliquerLigne(2);
    EXPECT_EQ(f.NombreLignes, 4);
    EXPECT_EQ(f.ListeSelection->LibelleExtraction.Libelle->text(), "3");
    f.FormDeactivate();
  });
  EXPECT_EQ(Choisir(InitialiseurElevesRencontres(Base)), ResultatListeAnnuler);
  EXPECT_TRUE(vu);

  TEnregistreurMessages messages;
  SurAucunEleveRencontre(Base, etat.Eleves);
  etat.Eleves.ClasseRencontres = 0;
  SurAucunEleveRencontre(Base, etat.Eleves);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinAffRencontreLesProfesseursRencontrentClasse") + " " +
                                            TAccesClasses::GetNom(Base, c1));
  EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("WinAffRencontreCreationImpossible"));
  EXPECT_EQ(messages.Messages[1].Texte, TraduireOuCle("WinAffRencontreLesProfesseursRencontrentToutesClasse"));
}

// The option columns' headers carry the sort cursor 20 pixels from their right edge.
TEST_F(FicheListeSelectionTest, LesEnTetesDOptionPortentLeCurseurDeTri) {
  Eleve("Arnaud", Ecole.Classes[0]);
  EtatListeSelection(Dialogues).Eleves.Restriction = false;
  bool vu = false;
  Ensuite([&] {
    vu = true;
    TFicheListeSelection& f = *Fenetre;
    f.resize(1100, f.height());
    const QImage image = KitTest::Rendu(f, "FicheListeSelectionOptions");
    TZoKStringList* l = f.ListeSelection->ListeInterne();
    const auto sombres = [&](const std::string& colonne) {
      const int c = f.ListeSelection->NumeroColonne(colonne) - 1;
      const TRect r = l->RectangleDeCellule(c, 0);
      int n = 0;
      for (int x = r.Right - 20; x < r.Right - 11; ++x)
        for (int y = r.Top + 7; y < r.Top + 16; ++y) n += image.pixelColor(l->mapTo(Fenetre, QPoint(x, y))).lightness() < 120;
      return n;
    };
    EXPECT_GT(sombres("Opt1"), 3);
    EXPECT_GT(sombres("Opt3"), 3);
    EXPECT_EQ(sombres("Nom"), 0);
    f.FormDeactivate();
  });
  EXPECT_EQ(Choisir(InitialiseurListeEleves(Base)), ResultatListeAnnuler);
  EXPECT_TRUE(vu);
}
