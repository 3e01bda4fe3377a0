// The group lists' contents and column values on a school built by the product's orders: three
// classes of two parts each, G1 made of the classes C2 and C1 and of the parts C3a and C1b, G2
// of C3 and C1, G3 without component, and the empty group. The sources and the flags, the
// components under their group whatever the sort column, the level and headcount orders, a fill
// from a selection, the typed search, the conversions and the list-window answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/resources/models/ListeGroupes.h"
#include "ui/resources/models/ListesPlanning.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

class TFauxServicesGroupes : public IServicesListeGroupes {
 public:
  Numeros Selectionnes() override { return Selection; }
  Numeros Marques() override { return Marquage; }
  bool PeriodeAnneeEntiere() override { return AnneeEntiere; }
  // Without the classes' services a group's calendar reads as none: with ClassesSeules only the
  // class components' calendars take part in the period.
  bool CalendrierDansPeriode(std::uint32_t calendrier) override { return ClassesSeules ? calendrier != 0 : DansPeriode; }
  std::string LibelleNiveau(std::uint32_t niveau) override { return Niveaux.count(niveau) ? Niveaux[niveau] : ""; }
  bool ContratChoisissable(std::uint32_t) override { return Choisissable; }
  std::uint32_t EtablissementCourant() override { return Etablissement; }
  Numeros Selection, Marquage;
  std::uint32_t Etablissement = 0;
  bool AnneeEntiere = true, DansPeriode = true, Choisissable = true, ClassesSeules = false;
  std::map<std::uint32_t, std::string> Niveaux;
};

class ListeGroupesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listegroupes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "groupes.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 3, 2);
    d.Groupes = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    C = Ecole.Classes;
    P = Ecole.Parties;  // C1a, C1b, C2a, C2b, C3a, C3b
    G = Ecole.Groupes;  // G1: C1, C2; G2: C3, C1
    if (TAccesGroupes::NumeroVide(Base) == 0) {
      TPossede<TOrdreDBReseauModal> defaut(
          CreerOrdreGenre(GenreTableGroupe, "TOrdreCreerGroupesParDefaut", TAccesGroupes::Table(Base), 0));
      Liberer(defaut->Executer());
    }
    Vide = TAccesGroupes::NumeroVide(Base);
    ASSERT_NE(Vide, 0u);
    ASSERT_TRUE(CreerGroupe(Base, "G3"));
    G.push_back(TAccesGroupes::ChercherParNom(Base, "G3"));
    for (const std::uint32_t partie : {P[4], P[1]}) ASSERT_TRUE(CreerComposanteDeGroupe(Base, G[0], partie, 3, nullptr));
    SetExtraitTousGenre(Base, 1, true);
    Contenu = std::make_unique<TContenuListeGroupes>(Base, &Services);
  }
  void TearDown() override {
    Contenu.reset();
    std::filesystem::remove_all(Dossier);
  }
  Numeros Lignes() const { return Contenu->Contenu.RessourcesTriees(); }
  std::uint32_t Gr(std::size_t i) const { return ElementGroupe(G[i]); }
  std::uint32_t Co(std::size_t i, std::uint8_t genre, std::uint32_t composante) const {
    return ElementGroupe(G[i], TRelationGroupeComposante::Numero(Base, G[i], genre, composante));
  }
  void Effectif(std::uint32_t groupe, std::uint32_t n) {
    ASSERT_TRUE(TAccesGroupes::Table(Base)->AllerA(groupe));
    ASSERT_TRUE(TProcedureOrdre(TAccesGroupes::Table(Base), "TOrdreModifierEffectifGroupe", 0)
                    .Cardinal("Effectif", n)
                    .Executer(nullptr));
  }
  // No level kind in this base: the level numbers go straight into the records.
  void Niveau(std::uint32_t groupe, std::uint32_t niveau) {
    void* t = TAccesGroupes::Table(Base)->Curseur();
    TypeGroupe g;
    ASSERT_TRUE(TAccesGroupes::LireArticle(Base, groupe, g));
    g.Niveau = niveau;
    ASSERT_TRUE(TypeQo::Modifier(t, groupe, &g));
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  Numeros C, P, G;
  std::uint32_t Vide = 0;
  TFauxServicesGroupes Services;
  std::unique_ptr<TContenuListeGroupes> Contenu;
};

// The planning reads the group list's rows as resources: a group, then its component classes
// and parts; its copy keeps them once the list is emptied.
TEST_F(ListeGroupesEssai, LePlanningLitLesLignesCommeDesRessources) {
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_Composantes, false);
  const TContenuRessourcesGroupes ressources(*Contenu);
  ASSERT_EQ(ressources.NombreLignes(), Contenu->Contenu.NombreLignes());
  std::vector<std::pair<std::uint32_t, std::uint8_t>> lues;
  std::uint32_t numero = 0;
  std::uint8_t genre = 0;
  for (std::uint32_t p = 1; ressources.RessourceALaPosition(p, numero, genre); ++p) lues.emplace_back(numero, genre);
  ASSERT_EQ(lues.size(), ressources.NombreLignes());
  EXPECT_EQ(lues.front(), std::make_pair(G[0], std::uint8_t{GenreGroupe}));
  EXPECT_NE(std::find(lues.begin(), lues.end(), std::make_pair(C[0], std::uint8_t{GenreClasse})), lues.end());
  EXPECT_NE(std::find(lues.begin(), lues.end(), std::make_pair(P[4], std::uint8_t{GenrePartieDeClasse})), lues.end());
  const std::unique_ptr<IContenuListeRessources> copie = ressources.Copier();
  ViderListeGroupes(*Contenu);
  EXPECT_EQ(ressources.NombreLignes(), 0u);
  ASSERT_EQ(copie->NombreLignes(), lues.size());
  ASSERT_TRUE(copie->RessourceALaPosition(1, numero, genre));
  EXPECT_EQ(std::make_pair(numero, genre), lues.front());
  EXPECT_FALSE(copie->RessourceALaPosition(static_cast<std::uint32_t>(lues.size()) + 1, numero, genre));
  EXPECT_EQ(numero, 0u);
}

TEST_F(ListeGroupesEssai, SourcesEtComptes) {
  ASSERT_TRUE(SetExtraitGroupe(Base, G[0], false));
  // Flags 0: the extracted groups (the empty one never is).
  RemplirListeGroupes(*Contenu, ColGroupeNom, 0, false);
  EXPECT_EQ(Lignes(), (Numeros{Gr(1), Gr(2)}));
  EXPECT_NE(Contenu->Genre.Drapeaux & RG_Extraits, 0);
  // Every group but the empty one.
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_Extraits, false);
  EXPECT_EQ(Lignes(), (Numeros{Gr(0), Gr(1), Gr(2)}));
  EXPECT_EQ(Contenu->Genre.Drapeaux & RG_Extraits, 0);
  const TComptesListeGroupes comptes = CompteursGroupes(*Contenu, 1);
  EXPECT_EQ(comptes.Total, 3u);
  EXPECT_EQ(comptes.Listees, 3u);
  EXPECT_EQ(TousLesGroupes(*Contenu), (Numeros{G[0], G[1], G[2]}));
  // The current establishment: a group without class is left out.
  Services.Etablissement = TAccesClasses::GetEtablissement(Base, C[0]);
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_EtablissementCourant, false);
  EXPECT_EQ(Lignes(), (Numeros{Gr(0), Gr(1)}));
  // Components only while deployed with RG_ComposantesSiDeployee.
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_ComposantesSiDeployee, false);
  EXPECT_EQ(Lignes().size(), 3u);
  Contenu->Genre.Deployee = true;
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_ComposantesSiDeployee, false);
  EXPECT_EQ(Lignes().size(), 3u + 4u + 2u);
  EXPECT_EQ(GroupesAffiches(*Contenu), (Numeros{G[0], G[1], G[2]}));
}

// Deployed, each group is followed by its classes in name order, then its parts by partition
// and name, whatever the column.
TEST_F(ListeGroupesEssai, ComposantesSousLeurGroupe) {
  Effectif(G[0], 30);
  Effectif(G[1], 12);
  const Numeros g1{Gr(0), Co(0, 2, C[0]), Co(0, 2, C[1]), Co(0, 3, P[1]), Co(0, 3, P[4])};
  const Numeros g2{Gr(1), Co(1, 2, C[0]), Co(1, 2, C[2])};
  for (const std::uint8_t colonne : {ColGroupeNom, ColGroupeEff, ColGroupeNiv, ColGroupeContrat}) {
    RemplirListeGroupes(*Contenu, colonne, RG_SaufVide | RG_Composantes, false);
    Numeros attendu;
    if (colonne == ColGroupeEff) {  // 12, 30, then "-"
      attendu = g2;
      attendu.insert(attendu.end(), g1.begin(), g1.end());
    } else {
      attendu = g1;
      attendu.insert(attendu.end(), g2.begin(), g2.end());
    }
    attendu.push_back(Gr(2));
    EXPECT_EQ(Lignes(), attendu) << int(colonne);
  }
  // The rows' kinds and the texts of the components.
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_Composantes, false);
  EXPECT_EQ(ValeurColonneLigneGroupesAPosition(*Contenu, 2, ColGroupeNom).Texte, "      C1");
  EXPECT_EQ(ValeurColonneLigneGroupesAPosition(*Contenu, 4, ColGroupeNom).Texte, "      C1b");
  EXPECT_TRUE(ValeurColonneLigneGroupesAPosition(*Contenu, 2, ColGroupeNom).NonModifiable);
  EXPECT_EQ(Contenu->Contenu.LigneALaPosition(4)->GenreLigne, LigneComposantePartie);
  EXPECT_EQ(TexteBulleCelluleGroupe(*Contenu, "ColGroupeNom", 4), "C1b");
  EXPECT_EQ(TexteBulleCelluleGroupe(*Contenu, "ColClasseNom", 4), "");
  // A relation gone: its row goes; a group gone: its components' rows too.
  ASSERT_TRUE(TRelationGroupeComposante::ChercherRelationGroupeComposante(Base, G[0], P[4], 3));
  ASSERT_TRUE(SupprimerRelationGroupeComposanteCourante(Base, true, nullptr));
  ASSERT_TRUE(SupprimerGroupe(Base, G[1], false));
  NettoyerContenuGroupes(*Contenu);
  EXPECT_EQ(Lignes(), (Numeros{Gr(0), Co(0, 2, C[0]), Co(0, 2, C[1]), Co(0, 3, P[1]), Gr(2)}));
}

// Levels by the complement of their leading number, a label without one after them, an empty
// one last; a headcount of 0 shows "-" and sorts last.
TEST_F(ListeGroupesEssai, OrdreDesNiveauxEtDesEffectifs) {
  const std::vector<std::string> libelles{"Autre", "3e", "", "6e", "4e", "5e"};
  Numeros groupes;
  for (std::size_t i = 0; i < libelles.size(); ++i) {
    const std::string nom = "N" + std::to_string(i);
    ASSERT_TRUE(CreerGroupe(Base, nom));
    groupes.push_back(TAccesGroupes::ChercherParNom(Base, nom));
    Services.Niveaux[static_cast<std::uint32_t>(i + 1)] = libelles[i];
    Niveau(groupes.back(), static_cast<std::uint32_t>(i + 1));
    ASSERT_TRUE(SetExtraitGroupe(Base, groupes.back(), true));
  }
  for (const std::uint32_t g : G) ASSERT_TRUE(SetExtraitGroupe(Base, g, false));
  RemplirListeGroupes(*Contenu, ColGroupeNiv, 0, false);
  Numeros niveaux;
  for (const std::uint32_t e : Lignes()) niveaux.push_back(GroupeDElement(e));
  EXPECT_EQ(niveaux, (Numeros{groupes[3], groupes[5], groupes[4], groupes[1], groupes[0], groupes[2]}));
  EXPECT_TRUE(ValeurColonneLigneGroupesAPosition(*Contenu, 6, ColGroupeNiv).Vide);

  Effectif(groupes[0], 7);
  RemplirListeGroupes(*Contenu, ColGroupeEff, 0, false);
  EXPECT_EQ(GroupeDElement(Lignes().front()), groupes[0]);
  const TValeurCelluleGroupe zero = ValeurColonneLigneGroupesAPosition(*Contenu, 2, ColGroupeEff);
  EXPECT_EQ(zero.Texte, "-");
  EXPECT_EQ(zero.Cle, ValeurTriAbsente);
  EXPECT_TRUE(zero.Vide);
  EXPECT_EQ(ValeurColonneLigneGroupesAPosition(*Contenu, 1, ColGroupeEff).Texte, "7");
  EXPECT_EQ(ValeurColonneLigneGroupesAPosition(*Contenu, 1, ColGroupeEff).Alignement, AlignementDroite);
  // The next empty headcount after the first row is the next row; after the last, past it.
  EXPECT_EQ(EcartProchaineCelluleVideGroupes(*Contenu, "ColGroupeEff", 1), 1);
  EXPECT_EQ(EcartProchaineCelluleVideGroupes(*Contenu, "ColGroupeEff", 6), 1);
}

// A fill from a selection without RG_Cles keeps exactly the items selected; with it, every row.
TEST_F(ListeGroupesEssai, RemplissageDepuisUneSelection) {
  Services.Selection = {Gr(0), Co(0, 3, P[1])};
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_Selection | RG_Composantes, false);
  EXPECT_EQ(Lignes(), (Numeros{Gr(0), Co(0, 3, P[1])}));
  EXPECT_EQ(Contenu->Genre.Drapeaux & RG_Cles, 0);
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_Selection | RG_Composantes | RG_Cles, false);
  EXPECT_EQ(Lignes().size(), 5u);
  // The marked elements; a component alone brings its group's row.
  Services.Marquage = {Co(1, 2, C[2])};
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_Marques | RG_Cles, false);
  EXPECT_EQ(Lignes(), (Numeros{Gr(1), Co(1, 2, C[2])}));
  // The list-window answers: selection read and applied by elements.
  const std::uint32_t positions[] = {2, 1};
  EXPECT_EQ(ElementsSelectionnesGroupes(*Contenu, positions, true), (Numeros{Gr(1), Co(1, 2, C[2])}));
  EXPECT_EQ(ElementsSelectionnesGroupes(*Contenu, positions, false), (Numeros{Co(1, 2, C[2])}));
}

// The period: whole year, nothing is marked out nor dropped; else the rows of calendars out of
// the period are found by no typed text and selected by no element.
TEST_F(ListeGroupesEssai, Periode) {
  Services.DansPeriode = false;
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_SansHorsPeriode, false);
  EXPECT_EQ(Lignes().size(), 3u);
  EXPECT_TRUE(Contenu->Genre.DansPeriode(Gr(0)));
  Services.AnneeEntiere = false;
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_MarquerHorsPeriode, false);
  EXPECT_EQ(Lignes().size(), 3u);
  EXPECT_EQ(PositionTexteListeGroupes(*Contenu, "G2"), 3u);
  const Numeros elements{Gr(0)};
  EXPECT_TRUE(PositionsElementsGroupes(*Contenu, elements).empty());
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_SansHorsPeriode, false);
  EXPECT_EQ(Lignes().size(), 0u);
}

// Type-ahead: a text past the last row answers the row count; one landing on a component row
// answers its group's position.
TEST_F(ListeGroupesEssai, RechercheDuTexteTape) {
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_Composantes, false);
  EXPECT_EQ(PositionTexteListeGroupes(*Contenu, "g2"), 6u);
  EXPECT_EQ(PositionTexteListeGroupes(*Contenu, "zzz"), Contenu->Contenu.NombreLignes());
  // A text of more than 255 characters is cut, never inside a character.
  EXPECT_EQ(PositionTexteListeGroupes(*Contenu, std::string(300, 'F') + "é"), 1u);
  // The groups out of the period, their class components in it: the text lands on G2's first
  // class component, and the answer is G2's row.
  Services.AnneeEntiere = false;
  Services.ClassesSeules = true;
  ASSERT_TRUE(CreerCalendrier(Base, "Annuel", 0, 1));
  const std::uint32_t calendrier = TypeQo::ArticleCourant(TCalendrier::Table(Base)->Curseur());
  ASSERT_NE(calendrier, 0u);
  for (const std::uint32_t classe : C)
    ASSERT_TRUE(ProcedureClasseParNumero(TAccesClasses::Table(Base), classe, nullptr, [&](TResultatParCode** r) {
      return ModifierCalendrierClasseCourante(TAccesClasses::Table(Base), calendrier, r);
    }));
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_Composantes | RG_MarquerHorsPeriode, false);
  ASSERT_FALSE(Contenu->Genre.DansPeriode(Gr(1)));
  ASSERT_TRUE(Contenu->Genre.DansPeriode(Co(1, 2, C[2])));
  EXPECT_EQ(PositionTexteListeGroupes(*Contenu, "g2"), 6u);
  // G3 has no component: nothing in the period carries its key.
  EXPECT_EQ(PositionTexteListeGroupes(*Contenu, "g3"), Contenu->Contenu.NombreLignes());
}

TEST_F(ListeGroupesEssai, ValeursDesColonnes) {
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide, false);
  // G1 has components and the empty contract: the wrong-contract text; G3 has none.
  EXPECT_EQ(ValeurColonneLigneGroupesAPosition(*Contenu, 1, ColGroupeContrat).Texte,
            TraduireOuCle("WinAffGroupeContratIncorrect"));
  EXPECT_EQ(ValeurColonneLigneGroupesAPosition(*Contenu, 3, ColGroupeContrat).Texte, "");
  EXPECT_FALSE(ValeurColonneLigneGroupesAPosition(*Contenu, 1, ColGroupeContrat).NonModifiable);
  Services.Choisissable = false;
  EXPECT_TRUE(ValeurColonneLigneGroupesAPosition(*Contenu, 1, ColGroupeContrat).NonModifiable);
  EXPECT_TRUE(ValeurColonneLigneGroupesAPosition(*Contenu, 1, ColGroupeEffCalcule).NonModifiable);
  EXPECT_FALSE(ValeurColonneLigneGroupesAPosition(*Contenu, 1, ColGroupeNom).NonModifiable);
  EXPECT_EQ(ValeurColonneLigneGroupesAPosition(*Contenu, 1, ColGroupePublicationImp).Alignement, AlignementCentre);
  // A read-only list greys every cell.
  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide, true);
  for (std::int32_t c = 1; c < static_cast<std::int32_t>(NombreColonnesGroupes); ++c)
    EXPECT_TRUE(ValeurColonneLigneGroupesAPosition(*Contenu, 1, c).NonModifiable) << c;
  // No row: empty, not greyed.
  EXPECT_TRUE(ValeurColonneLigneGroupesAPosition(*Contenu, 9, ColGroupeNom).Vide);
  EXPECT_FALSE(ValeurColonneLigneGroupesAPosition(*Contenu, 9, ColGroupeNom).NonModifiable);
}

TEST_F(ListeGroupesEssai, ConversionsEtRessourceDeLigne) {
  const std::uint32_t relation = TRelationGroupeComposante::Numero(Base, G[0], 3, P[1]);
  std::uint32_t element = 0;
  ASSERT_TRUE(ElementDeRessourceGroupes(Base, G[0], 1, P[1], 3, element));
  EXPECT_EQ(element, ElementGroupe(G[0], relation));
  ASSERT_TRUE(ElementDeRessourceGroupes(Base, G[0], 1, G[0], 1, element));
  EXPECT_EQ(element, G[0]);
  EXPECT_FALSE(ElementDeRessourceGroupes(Base, G[0], 1, P[2], 3, element));  // not a component
  EXPECT_FALSE(ElementDeRessourceGroupes(Base, C[0], 2, C[0], 2, element));
  std::uint32_t n1 = 0, n2 = 0;
  std::uint8_t g1 = 0, g2 = 0;
  ASSERT_TRUE(RessourceDElementGroupes(Base, ElementGroupe(G[0], relation), n1, g1, n2, g2));
  EXPECT_EQ((Numeros{n1, g1, n2, g2}), (Numeros{G[0], 1, P[1], 3}));
  // A relation of another group does not resolve.
  EXPECT_FALSE(RessourceDElementGroupes(Base, ElementGroupe(G[1], relation), n1, g1, n2, g2));
  EXPECT_EQ((Numeros{n1, g1, n2, g2}), (Numeros{0, 0, 0, 0}));

  RemplirListeGroupes(*Contenu, ColGroupeNom, RG_SaufVide | RG_Composantes, false);
  ASSERT_TRUE(RessourceDeLigneGroupe(*Contenu, Co(1, 2, C[2]), n1, g1, n2, g2));
  EXPECT_EQ((Numeros{n1, g1, n2, g2}), (Numeros{G[1], 1, C[2], 2}));
  ASSERT_TRUE(RessourceDeLigneGroupe(*Contenu, Gr(2), n1, g1, n2, g2));
  EXPECT_EQ((Numeros{n1, g1, n2, g2}), (Numeros{G[2], 1, G[2], 1}));
  EXPECT_FALSE(RessourceDeLigneGroupe(*Contenu, ElementGroupe(Vide), n1, g1, n2, g2));
  // The copy has its own rows.
  TContenuListeGroupes copie(Base, &Services);
  CopierContenuGroupes(*Contenu, copie);
  ViderListeGroupes(*Contenu);
  EXPECT_EQ(copie.Contenu.NombreLignes(), 9u);
  EXPECT_EQ(copie.Contenu.RessourceALaPosition(2), Co(0, 2, C[0]));
}

}  // namespace
}  // namespace brevanor::test
