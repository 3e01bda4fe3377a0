// The list selection window's model over a small school built through the product's orders
// (two classes, each cut by one partition into two parts): the layout and the filter panel,
// the result of a lost activation, the arrow keys; the student rows, their sort keys and
// their classes folding, the exclusions of a class-part target, and the state kept by the
// session context.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/Partitions.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EtatListeSelection.h"
#include "ui/grid/models/OutilsContenu.h"

using namespace brevanor;

TEST(ListeSelectionFenetreTest, DispositionSelonLesLignes) {
  struct Cas {
    int lignes, aAfficher, necessaire;
    bool tri;
    int hauteurListe, hauteurClient;
  };
  // 17 + (v + f) x (h + 1) when the list scrolls, the height needed from 5 rows, else room
  // for 5 rows; the client never under 300.
  const Cas cas[] = {
      {3, 0, 0, false, 17 + 20 * 6, 300},
      {12, 0, 0, false, 17 + 11 * 20, 300},
      {12, 0, 0, true, 17 + 11 * 20 + 14, 300},
      {30, 12, 0, false, 17 + 13 * 20, 17 + 13 * 20 + 31},
      {12, 15, 400, false, 400, 431},
      {6, 0, 150, false, 150, 300},
      {40, 20, 0, false, 17 + 21 * 20, 17 + 21 * 20 + 31},
  };
  for (const Cas& c : cas) {
    TEntreeDispositionListe e;
    e.NombreLignes = c.lignes;
    e.LignesAAfficher = c.aAfficher;
    e.HauteurNecessaire = c.necessaire;
    e.AvecNiveauxTri = c.tri;
    e.LargeurNecessaire = 90;
    const TDispositionListe d = DisposerListeSelection(e);
    EXPECT_EQ(d.HauteurListe, c.hauteurListe) << c.lignes << " " << c.aAfficher;
    EXPECT_EQ(d.HauteurClient, c.hauteurClient) << c.lignes << " " << c.aAfficher;
    EXPECT_EQ(d.LargeurClient, 160);
  }
  // A creation row makes two fixed rows; comment and filters add their heights.
  TEntreeDispositionListe e;
  e.NombreLignes = 12;
  e.AvecCreation = true;
  e.LargeurNecessaire = 500;
  e.HauteurTexteCommentaire = 13;
  e.LignesCommentaire = 6;
  e.HauteurFiltres = 65;
  const TDispositionListe d = DisposerListeSelection(e);
  EXPECT_EQ(d.LignesFixes, 2);
  EXPECT_EQ(d.LignesListe, 14);
  EXPECT_EQ(d.HauteurCommentaire, 14 * 6 + 5);
  EXPECT_TRUE(d.FiltresVisibles);
  EXPECT_EQ(d.HauteurClient, 17 + 12 * 20 + 31 + 89 + 65);
  EXPECT_EQ(d.LargeurClient, 500);
}

TEST(ListeSelectionFenetreTest, FiltresEnDeuxColonnes) {
  TFiltresListe f;
  EXPECT_EQ(f.HauteurPanneau(), 0);
  const TRectFiltre a = f.Ajouter(300, false), b = f.Ajouter(300, false), c = f.Ajouter(300, true);
  EXPECT_EQ(f.HauteurPanneau(), 45);
  EXPECT_EQ((std::vector<int>{a.X, a.Y, a.Largeur, b.Y, c.X, c.Y, c.Largeur}),
            (std::vector<int>{10, 0, 280, 20, 150, 0, 150}));
  f.Ajouter(300, true);
  f.Ajouter(300, true);
  EXPECT_EQ(f.HauteurPanneau(), 65);
}

TEST(ListeSelectionFenetreTest, ActivationPerdueFlechesEtDoubleClic) {
  EXPECT_EQ(ResultatApresDesactivation(ModeListeAutre, ResultatListeOK), ResultatListeAnnuler);
  EXPECT_EQ(ResultatApresDesactivation(ModeListeAutre, 0), ResultatListeAnnuler);
  EXPECT_EQ(ResultatApresDesactivation(ModeListeEleves, ResultatListeOK), ResultatListeOK);
  EXPECT_EQ(ResultatApresDesactivation(ModeListeEleves, 0), ResultatListeAnnuler);
  TypeLigneListeSelection eleve, classe;
  classe.Genre = LigneSelectionClasse;
  EXPECT_EQ(ResultatApresDoubleClic(ModeListeEleves, &eleve, 0), ResultatListeOK);
  EXPECT_EQ(ResultatApresDoubleClic(ModeListeEleves, &classe, 0), 0);
  EXPECT_EQ(ResultatApresDoubleClic(ModeListeAutre, &eleve, 0), 0);
  // (haut, selection, nombre) -> selection
  const int cas[][4] = {{1, 0, 5, 1}, {1, 1, 5, 1}, {1, 3, 5, 2}, {0, 0, 5, 5}, {0, 2, 5, 3}, {0, 5, 5, 5}, {0, 0, 0, 0}};
  for (const auto& c : cas) EXPECT_EQ(LigneApresFleche(c[0] != 0, c[1], c[2]), c[3]) << c[0] << c[1];
}

namespace {

class ListesElevesSelectionTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    for (const std::uint32_t c : Ecole.Classes) {
      const std::vector<std::uint32_t> p = TPartition::PartitionsDeClasse(Base, c);
      ASSERT_EQ(p.size(), 1u);
      Parties.push_back(TPartition::PartiesDePartition(Base, p[0]));
      ASSERT_EQ(Parties.back().size(), 2u);
    }
    Contexte2.Base = Base;
  }
  std::uint32_t Eleve(const std::string& nom, const std::string& prenom, std::uint32_t classe) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, prenom);
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e));
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    if (classe != 0) EXPECT_TRUE(AffecterEleveARessource(Base, classe, n, 2, false));
    return n;
  }
  // The shown rows in list order: (kind, number).
  std::vector<std::pair<int, std::uint32_t>> Affichees(const TTableLignesSelection& t) {
    std::vector<std::pair<int, std::uint32_t>> v;
    for (const TypeLigneListeSelection* l : t.Index1())
      if (l->Affiche) v.emplace_back(l->Genre, l->Numero);
    return v;
  }

  std::vector<std::vector<std::uint32_t>> Parties;
  TContexteDialoguesCours Contexte2;
};

using LigneAfficheeEleves = std::pair<int, std::uint32_t>;

}  // namespace

TEST_F(ListesElevesSelectionTest, ClassesRepliablesEtCleZzzz) {
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  const std::uint32_t martin = Eleve("Martin", "Zoe", c1), bernard = Eleve("bernard", "Paul", c1),
                      durand = Eleve("Durand", "Ana", c2), libre = Eleve("Libre", "Sam", 0);
  ASSERT_TRUE(CreerRelationMatiereEleve(Base, Ecole.Matieres[0], bernard, 1, 0, 0));
  TEtatListeSelection& etat = EtatListeSelection(Contexte2);
  etat.Eleves.Restriction = false;
  FixerColonnesTri(etat.Eleves, {"Classe", "Nom", "Prenom", "DateNaissance", "Opt1"}, 2);
  EXPECT_EQ(etat.Eleves.ColonnesTri[0], "Nom");
  EXPECT_EQ(etat.Eleves.ColonnesTri[1], "Prenom");
  RemplirListeEleves(Base, etat.Eleves, etat.Lignes);
  // The student without class first, then each class row folded.
  EXPECT_EQ(Affichees(etat.Lignes), (std::vector<LigneAfficheeEleves>{{1, libre}, {2, c1}, {2, c2}}));
  BasculerClasse(etat.Lignes, c1);
  // Names sorted without regard to case.
  EXPECT_EQ(Affichees(etat.Lignes), (std::vector<LigneAfficheeEleves>{{1, libre}, {2, c1}, {1, bernard}, {1, martin}, {2, c2}}));
  EXPECT_EQ(RangsDesEleves(etat.Lignes, {martin}), (std::vector<int>{3}));
  BasculerClasse(etat.Lignes, c2);
  BasculerClasse(etat.Lignes, c1);
  EXPECT_EQ(Affichees(etat.Lignes), (std::vector<LigneAfficheeEleves>{{1, libre}, {2, c1}, {2, c2}, {1, durand}}));
  // On the option column the student without an option sorts as "zzzz", after the others.
  BasculerClasse(etat.Lignes, c1);
  etat.Eleves.ColonnesTri = {"Opt1", ""};
  CalculerClesTri(Base, etat.Eleves, etat.Lignes);
  EXPECT_EQ(etat.Lignes.Trouver(LigneSelectionEleve, martin)->Cle1, "zzzz");
  EXPECT_EQ(etat.Lignes.Trouver(LigneSelectionEleve, bernard)->Cle1, TMatiere::GetCode(Base, Ecole.Matieres[0]));
  EXPECT_EQ(Affichees(etat.Lignes), (std::vector<LigneAfficheeEleves>{{1, libre}, {2, c1}, {1, bernard}, {1, martin}, {2, c2}, {1, durand}}));
  // The option number of a column chooses the rank shown; the others go to "Autre Option".
  etat.Eleves.Options[0] = 2;
  EXPECT_EQ(ValeurColonneEleve(Base, etat.Eleves, bernard, "Opt1"), "");
  EXPECT_EQ(ValeurColonneEleve(Base, etat.Eleves, bernard, "Autre Option"), TMatiere::GetCode(Base, Ecole.Matieres[0]));
  // Kept by the context for the next opening: the sort columns are not taken again.
  FixerColonnesTri(EtatListeSelection(Contexte2).Eleves, {"Classe", "Nom", "Prenom"}, 2);
  EXPECT_EQ(EtatListeSelection(Contexte2).Eleves.ColonnesTri[0], "Opt1");
  EXPECT_EQ(EtatListeSelection(Contexte2).Eleves.Options[0], 2);
  // Without the filter of students without class, no such row.
  etat.Eleves.SansClasse = false;
  RemplirListeEleves(Base, etat.Eleves, etat.Lignes);
  EXPECT_EQ(etat.Lignes.Trouver(LigneSelectionEleve, libre), nullptr);
}

TEST_F(ListesElevesSelectionTest, CiblePartieDeClasse) {
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  const std::uint32_t a = Eleve("A", "a", c1), b = Eleve("B", "b", c1), c = Eleve("C", "c", c1);
  Eleve("D", "d", c2);
  ASSERT_TRUE(AffecterEleveARessource(Base, Parties[0][0], a, 3, false));
  ASSERT_TRUE(AffecterEleveARessource(Base, Parties[0][1], b, 3, false));
  TEtatListesEleves etat;
  etat.GenreCible = 3;
  etat.Cible = Parties[0][0];
  etat.SansClasse = false;
  etat.ColonnesTri = {"Nom", "Prenom"};
  TTableLignesSelection t;
  // Only the part's class, shown: neither the part's student nor the other part's.
  RemplirListeEleves(Base, etat, t);
  EXPECT_EQ(Affichees(t), (std::vector<LigneAfficheeEleves>{{2, c1}, {1, c}}));
  // With the partition box the other part's student is offered.
  etat.Partition = true;
  RemplirListeEleves(Base, etat, t);
  EXPECT_EQ(Affichees(t), (std::vector<LigneAfficheeEleves>{{2, c1}, {1, b}, {1, c}}));
  // A class target: every class but the display's, folded; the class's students only.
  etat.GenreCible = 2;
  etat.Cible = c1;
  etat.ClasseAffichage = c1;
  RemplirListeEleves(Base, etat, t);
  EXPECT_EQ(Affichees(t), (std::vector<LigneAfficheeEleves>{{2, c2}}));
  RemplirElevesDUneClasse(Base, etat, t);
  EXPECT_EQ(Affichees(t), (std::vector<LigneAfficheeEleves>{{1, a}, {1, b}, {1, c}}));
  etat.GenreCible = 3;
  RemplirElevesDUneClasse(Base, etat, t);
  EXPECT_EQ(t.Nombre(), 0u);
}

TEST_F(ListesElevesSelectionTest, RencontresEtDelegues) {
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  const std::uint32_t a = Eleve("A", "a", c1), b = Eleve("B", "b", c2), libre = Eleve("LigneAfficheeEleves", "l", 0);
  TEtatListesEleves etat;
  etat.ColonnesTri = {"Nom", ""};
  etat.GroupeTravail = GroupeTravailRencontres;
  etat.EleveARencontrer = [&](std::uint32_t e) { return e != b; };
  TTableLignesSelection t;
  // A class none of whose students has a meeting to come has no row.
  RemplirElevesRencontres(Base, etat, t);
  EXPECT_EQ(Affichees(t), (std::vector<LigneAfficheeEleves>{{1, libre}, {2, c1}}));
  etat.ClasseRencontres = c2;
  RemplirElevesRencontres(Base, etat, t);
  EXPECT_EQ(Affichees(t), (std::vector<LigneAfficheeEleves>{{1, libre}}));
  // In the councils a delegate's row comes before the others of his class; without the
  // restriction the delegates are left out.
  ASSERT_TRUE(TEleve::ChangerStatutDelegueSur(Base, a, true, false, false));
  etat = TEtatListesEleves{};
  etat.GroupeTravail = GroupeTravailConseils;
  etat.ColonnesTri = {"Nom", ""};
  RemplirListeEleves(Base, etat, t);
  ASSERT_NE(t.Trouver(LigneSelectionEleve, a), nullptr);
  EXPECT_EQ(t.Trouver(LigneSelectionEleve, a)->CleGroupe + 1, t.Trouver(LigneSelectionEleve, b)->CleGroupe - 1000);
  etat.Restriction = false;
  RemplirListeEleves(Base, etat, t);
  EXPECT_EQ(t.Trouver(LigneSelectionEleve, a), nullptr);
  EXPECT_NE(t.Trouver(LigneSelectionEleve, b), nullptr);
}

// The creation row's buffer: a typed name is trimmed, matched without regard to case and
// accents; a refused creation keeps the row as typed, an accepted one clears it (the class of
// creation kept).
TEST_F(ListesElevesSelectionTest, LaLigneDeCreationGardeOuVideSaSaisie) {
  const std::uint32_t c = Ecole.Classes[0];
  const std::uint32_t e = Eleve("Élodie", "Anne", c);
  EXPECT_EQ(ElevesDeNom(Base, "ELODIE"), std::vector<std::uint32_t>{e});
  TEtatListesEleves etat;
  ViderCreation(Base, etat);
  int demandes = 0;
  const TIdentifierEleve nouveau = [&](const std::vector<std::uint32_t>&) {
    ++demandes;
    return TReponseIdentification{TIdentificationEleve::Nouveau, 0};
  };
  // A matched name the user wants as a new student: the text becomes the name.
  EXPECT_EQ(SaisirNomCreation(Base, etat, " elodie ", nouveau), TSuiteCreation::Continuer);
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(ValeurCreation(Base, etat, ColonneNom), "elodie");
  SaisirPrenomCreation(etat, " Zoe ");
  EXPECT_EQ(ValeurCreation(Base, etat, ColonnePrenom), "Zoe");
  // A class that does not exist: refused, the row as typed.
  etat.ClasseCreation = 999999;
  EXPECT_EQ(CreerDelegueCreation(Base, etat, 40000), TSuiteCreation::Refusee);
  EXPECT_EQ(ValeurCreation(Base, etat, ColonneNom), "elodie");
  etat.ClasseCreation = c;
  EXPECT_EQ(ValeurCreation(Base, etat, ColonneClasse), TAccesClasses::GetNom(Base, c));
  EXPECT_EQ(CreerDelegueCreation(Base, etat, 40000), TSuiteCreation::Choisie);
  EXPECT_EQ(ValeurCreation(Base, etat, ColonneNom), "");
  EXPECT_EQ(ValeurCreation(Base, etat, ColonneDateNaissance), "");
  EXPECT_EQ(etat.ClasseCreation, c);
  EXPECT_EQ(ElevesDeNom(Base, "Elodie").size(), 2u);
}
