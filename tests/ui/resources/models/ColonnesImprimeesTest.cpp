// The column manager of the list prints over a catalogue in memory, with stand-ins of the
// print settings panel's transfer control and column-organisation list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ColonnesBidonsEssai.h"
#include "ui/resources/models/ColonnesImprimees.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

namespace brevanor::test {

using essai::TFausseListeParametrable;
using essai::TFauxServicesColonnes;
using essai::TFauxTransfert;

constexpr std::uint8_t modeImp = 4;
constexpr std::uint8_t peut = BitColonnePeutEtreAffichee, vue = BitColonnePeutEtreAffichee | BitColonneAffichee;

// The teacher print: civility, name and first name printed, the AHE offered, the half-board
// not offered; a row of the subject print and one of the screen lists that must stay out.
class ColonnesImprimees : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Tables[ListeImpProfesseurs] = {"ColProfCiv", "ColProfNom", "ColProfPrenom", "ColProfDemiPension", "ColProfAHE"};
    autreListe = s.Ajouter(modeImp, ListeImpMatieres, "ColMatiereCode", vue, 1);
    prenom = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfPrenom", vue, 30, 50);
    civ = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfCiv", vue, 10, 20);
    dp = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfDemiPension", 0, 40);
    nom = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfNom", vue, 20, 60);
    ahe = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfAHE", peut, 50);
    TLigneCatalogueColonne ecran;
    ecran.Genre = modeImp;
    ecran.NumeroListe = ListeImpProfesseurs;
    ecran.Identifiant = "ColProfSta";
    ecran.Options = vue;
    ASSERT_TRUE(s.CatalogueMemoire.Ajouter(ecran));
    s.Tris[{ListeImpProfesseurs, 1}] = 1;  // civility
  }
  std::vector<std::string> Imprimees() {
    std::vector<std::string> r;
    for (const auto& e : t.Imprimees) r.push_back(e.TitreLong);
    return r;
  }

  TFauxServicesColonnes s;
  TFauxTransfert t;
  TFausseListeParametrable l;
  TGestionnaireColonnes g{s, t, ListeImpProfesseurs, modeImp, &l};
  std::uint32_t autreListe = 0, prenom = 0, civ = 0, dp = 0, nom = 0, ahe = 0;
  IPeintreEnteteImpression peintre;
};

TEST_F(ColonnesImprimees, InitialiserRemplitLesListesDansLOrdreDesColonnes) {
  g.Initialiser(&peintre);
  EXPECT_EQ(Imprimees(), (std::vector<std::string>{"Long ColProfCiv", "Long ColProfNom", "Long ColProfPrenom"}));
  ASSERT_EQ(t.Disponibles.size(), 1u);
  EXPECT_EQ(t.Disponibles[0].Ligne, ahe);
  EXPECT_TRUE(t.Imprimees[2].Obligatoire);   // the first name, in every mode
  EXPECT_FALSE(t.Imprimees[0].Obligatoire);
  EXPECT_EQ(t.Presentation.TitreDisponibles, TraduireOuCle("FicPrLstDisponibles"));
  EXPECT_EQ(t.Largeurs, std::make_pair(45, 300 - 45 - 18));
  // Every row of the print list, whatever its bits, becomes a column of the print list.
  ASSERT_EQ(l.ListeColonnes.size(), 5u);
  const TColonneParametrable& c = *l.Trouver("ColProfDemiPension");
  EXPECT_FALSE(c.PeutEtreAffichee);
  EXPECT_EQ(c.Position, 40);
  EXPECT_EQ(l.Trouver("ColProfNom")->Largeur, 120);
  EXPECT_EQ(l.Trouver("ColProfNom")->Peintre, &peintre);
  EXPECT_FALSE(l.Masquee);
  EXPECT_EQ(l.TitresTri, (std::vector<std::string>{TraduireOuCle("WinConstTri1")}));
  EXPECT_EQ(l.Tri[1], "ColProfCiv");
}

TEST_F(ColonnesImprimees, UneListeImprimeeVideEstRefuseeEtLesColonnesRestent) {
  g.Initialiser(&peintre);
  for (std::uint32_t r : {civ, nom, prenom}) t.Passer(r);
  g.AppliquerTransfert();
  ASSERT_EQ(s.Messages.size(), 1u);
  EXPECT_EQ(s.Messages[0].first, TraduireOuCle("WinImpContenuSelectionOperationImpossible"));
  EXPECT_EQ(s.Messages[0].second, TraduireOuCle("WinImpContenuSelectionColonneObligatoire"));
  for (std::uint32_t r : {civ, nom, prenom}) EXPECT_EQ(s.OptionsLigne(r), vue);
  EXPECT_EQ(t.Imprimees.size(), 3u);
  EXPECT_TRUE(l.Trouver("ColProfCiv")->Affichee);
}

TEST_F(ColonnesImprimees, RetirerLaColonneDeTriTrieSurLeNom) {
  g.Initialiser(&peintre);
  t.Passer(civ);  // to the available list
  t.Passer(ahe);  // to the printed list
  g.AppliquerTransfert();
  EXPECT_TRUE(s.Messages.empty());
  EXPECT_EQ(s.OptionsLigne(civ), peut);
  EXPECT_EQ(s.OptionsLigne(ahe), vue);
  EXPECT_EQ((s.Tris[{ListeImpProfesseurs, 1}]), 2);
  EXPECT_EQ(l.Tri[1], "ColProfNom");
  EXPECT_FALSE(l.Trouver("ColProfCiv")->Affichee);
  EXPECT_TRUE(l.Trouver("ColProfAHE")->Affichee);
  EXPECT_EQ(l.Trouver("ColProfAHE")->Position, 50);
  // The lists are filled again from the catalogue.
  EXPECT_EQ(Imprimees(), (std::vector<std::string>{"Long ColProfNom", "Long ColProfPrenom", "Long ColProfAHE"}));
  EXPECT_EQ(s.Ordre(autreListe), 1);
}

TEST_F(ColonnesImprimees, LesColonnesObligatoiresNePeuventPasPartir) {
  EXPECT_FALSE(g.PeutRetirerColonne(prenom));
  EXPECT_FALSE(g.PeutRetirerColonne(nom));
  EXPECT_TRUE(g.PeutRetirerColonne(civ));
  EXPECT_TRUE(g.AutoriserBoutonBas());
  EXPECT_TRUE(g.AutoriserBoutonHaut());
}

// The printed list after the transfer control moved a column: upper and lower as they stand.
struct TCasDeplacement {
  const char* nom;
  bool monter;
  std::vector<std::int32_t> avant;  // orders of the printed columns a, b, c, d in list order
  std::vector<std::int32_t> apres;
};

class DeplacementColonnes : public ::testing::TestWithParam<TCasDeplacement> {};

TEST_P(DeplacementColonnes, LesOrdresSuiventLaListe) {
  const TCasDeplacement& c = GetParam();
  TFauxServicesColonnes s;
  TFauxTransfert t;
  std::vector<std::uint32_t> lignes;
  for (std::size_t i = 0; i < c.avant.size(); ++i) {
    lignes.push_back(s.Ajouter(modeImp, ListeImpSalles, "Col" + std::to_string(i), vue, c.avant[i]));
    t.Imprimees.push_back({lignes.back(), "", "", false});
  }
  TGestionnaireColonnes g(s, t, ListeImpSalles, modeImp, nullptr);
  // The columns concerned are the second and third of the list.
  if (c.monter)
    g.MonterColonne(lignes[1], lignes[2]);
  else
    g.DescendreColonne(lignes[1], lignes[2]);
  std::vector<std::int32_t> ordres;
  for (std::uint32_t r : lignes) ordres.push_back(s.Ordre(r));
  EXPECT_EQ(ordres, c.apres);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DeplacementColonnes,
    ::testing::Values(
        // Moved up past a neighbour of smaller order: the two orders exchanged, nothing else.
        TCasDeplacement{"MonterEchange", true, {1, 5, 3, 7}, {1, 3, 5, 7}},
        // Moved up past a neighbour whose order is not smaller: the neighbour after the moved
        // column, each later column one further, so the order kept survives saving.
        TCasDeplacement{"MonterDecale", true, {1, 2, 4, 5}, {1, 2, 3, 6}},
        TCasDeplacement{"MonterEgaux", true, {1, 4, 4, 4}, {1, 4, 5, 5}},
        // Moved down past a neighbour of larger order: exchanged.
        TCasDeplacement{"DescendreEchange", false, {1, 3, 5, 7}, {1, 5, 3, 7}},
        // Moved down past a neighbour of smaller order: after the neighbour, and one further each.
        TCasDeplacement{"DescendreDecale", false, {1, 6, 2, 8}, {1, 6, 7, 9}}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ColonnesImprimeesMonter, LOrdreImprimeSurvitAUnEnregistrement) {
  // a (1), c (2), b (2), z (5), d (6) in list order: c has just moved up past b, whose order is
  // not below c's. Filling the lists again from the orders gives the same list.
  TFauxServicesColonnes s;
  TFauxTransfert t;
  const std::uint32_t a = s.Ajouter(modeImp, ListeImpSalles, "ColA", vue, 1);
  const std::uint32_t b = s.Ajouter(modeImp, ListeImpSalles, "ColB", vue, 2);
  const std::uint32_t c = s.Ajouter(modeImp, ListeImpSalles, "ColC", vue, 2);
  const std::uint32_t z = s.Ajouter(modeImp, ListeImpSalles, "ColZ", vue, 5);
  const std::uint32_t d = s.Ajouter(modeImp, ListeImpSalles, "ColD", vue, 6);
  t.Imprimees = {{a, "", "", false}, {c, "", "", false}, {b, "", "", false}, {z, "", "", false}, {d, "", "", false}};
  TGestionnaireColonnes g(s, t, ListeImpSalles, modeImp, nullptr);
  g.MonterColonne(c, b);
  g.RemplirTransfert();
  EXPECT_EQ(TFauxTransfert::Lignes(t.Imprimees), (std::vector<std::uint32_t>{a, c, b, z, d}));
}

TEST_F(ColonnesImprimees, EnregistrerEcritPositionsEtLargeurs) {
  g.Initialiser(&peintre);
  l.Trouver("ColProfNom")->Position = 3;
  l.Trouver("ColProfNom")->Largeur = 90;
  l.ListeColonnes.push_back({"ColProfInconnue", 10, 1, true, true, nullptr});  // no row: skipped
  l.ListeColonnes.push_back({"", 10, 1, true, true, nullptr});
  g.EnregistrerColonnes();
  const TLigneCatalogueColonne r = s.CatalogueMemoire.Lire(nom);
  EXPECT_EQ(r.NumeroColonne, 3);
  EXPECT_EQ(r.Largeurs[0], 45);
  EXPECT_EQ(s.Ordre(civ), 10);
  EXPECT_EQ(s.CatalogueMemoire.Nombre(), 7u);
}

TEST_F(ColonnesImprimees, LireLesColonnesDeTriMarqueLeTriDesProfesseurs) {
  g.Initialiser(&peintre);
  l.Tri[1] = "ColProfPrenom";
  g.LireColonnesTri(DrapeauTriNiveau2);  // one level: nothing read
  EXPECT_TRUE(s.Marques.empty());
  g.LireColonnesTri(DrapeauTriNiveau1 | DrapeauTriNiveau2);
  EXPECT_EQ(s.Tris[(std::pair<std::uint8_t, std::int32_t>{ListeImpProfesseurs, 1})], 3);
  ASSERT_EQ(s.Marques.size(), 1u);
  EXPECT_EQ(s.Marques[0], (std::pair<std::uint8_t, std::uint8_t>{ListeImpProfesseurs, DrapeauTriNiveau1}));
}

TEST(ColonnesImprimeesTri, CoursEtResponsablesSurDeuxNiveaux) {
  TFauxServicesColonnes s;
  TFauxTransfert t;
  TFausseListeParametrable l;
  l.Niveaux = 2;
  s.Tables[ListeImpCours] = {"ColCoursProf", "ColCoursMatiere", "ColCoursSalle"};
  s.Tables[ListeImpResponsables] = {"ColResponsableNom", "ColResponsablePrenom"};
  s.Tris[{ListeImpCours, 1}] = 3;
  s.Tris[{ListeImpCours, 2}] = 1;
  TGestionnaireColonnes cours(s, t, ListeImpCours, modeImp, &l);
  cours.InitialiserTri();
  EXPECT_EQ(l.TitresTri.size(), 2u);
  EXPECT_EQ(l.Tri[1], "ColCoursSalle");
  EXPECT_EQ(l.Tri[2], "ColCoursProf");
  l.Tri[1] = "ColCoursMatiere";
  l.Tri[2] = "ColCoursSalle";
  cours.LireColonnesTri(DrapeauTriNiveau1 | DrapeauTriNiveau2);
  EXPECT_EQ(s.Tris[(std::pair<std::uint8_t, std::int32_t>{ListeImpCours, 1})], 2);
  EXPECT_EQ(s.Tris[(std::pair<std::uint8_t, std::int32_t>{ListeImpCours, 2})], 3);
  ASSERT_EQ(s.Marques.size(), 1u);
  EXPECT_EQ(s.Marques[0].second, DrapeauTriNiveau1 | DrapeauTriNiveau2);

  TGestionnaireColonnes responsables(s, t, ListeImpResponsables, modeImp, &l);
  l.Tri[1] = "ColResponsablePrenom";
  l.Tri[2] = "ColResponsableNom";
  responsables.LireColonnesTri(DrapeauTriNiveau1 | DrapeauTriNiveau2);
  EXPECT_EQ(s.Tris[(std::pair<std::uint8_t, std::int32_t>{ListeImpResponsables, 1})], 2);
  EXPECT_EQ(s.Tris[(std::pair<std::uint8_t, std::int32_t>{ListeImpResponsables, 2})], 1);
  EXPECT_EQ(s.Marques.size(), 1u);  // guardians have no mark
}

// A sort column leaving the printed columns: the column each level falls back to.
struct TCasRetraitTri {
  std::uint8_t liste;
  const char* retiree;
  const char* niveau1;
  const char* niveau2;
  const char* attendu1;
  const char* attendu2;
};

class RetraitTri : public ::testing::TestWithParam<TCasRetraitTri> {};

TEST_P(RetraitTri, LeTriSeReporte) {
  const TCasRetraitTri& c = GetParam();
  TFauxServicesColonnes s;
  TFauxTransfert t;
  TFausseListeParametrable l;
  l.Niveaux = 2;
  s.Tables[c.liste] = {"ColCoursProf", "ColCoursMatiere", "ColCoursSalle", "ColEleveNom",
                       "ColElevePrenom", "ColEleveClasse", "ColEleveRegime", "ColSalleNom", "ColSalleCapacite"};
  s.Tris[{c.liste, 1}] = s.NumeroColonne(c.liste, c.niveau1);
  s.Tris[{c.liste, 2}] = s.NumeroColonne(c.liste, c.niveau2);
  const std::uint32_t r = s.Ajouter(modeImp, c.liste, c.retiree, vue, 1);
  s.Ajouter(modeImp, c.liste, "ColGarde", vue, 2);
  TGestionnaireColonnes g(s, t, c.liste, modeImp, &l);
  g.Initialiser(nullptr);
  t.Passer(r);
  g.AppliquerTransfert();
  EXPECT_EQ(s.IdentifiantColonne(c.liste, s.Tris[{c.liste, 1}]), c.attendu1);
  EXPECT_EQ(s.IdentifiantColonne(c.liste, s.Tris[{c.liste, 2}]), c.attendu2);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RetraitTri,
    ::testing::Values(TCasRetraitTri{ListeImpCours, "ColCoursSalle", "ColCoursSalle", "ColCoursProf", "ColCoursMatiere",
                                     "ColCoursProf"},
                      TCasRetraitTri{ListeImpCours, "ColCoursSalle", "ColCoursSalle", "ColCoursMatiere",
                                     "ColCoursProf", "ColCoursMatiere"},
                      TCasRetraitTri{ListeImpCours, "ColCoursSalle", "ColCoursProf", "ColCoursSalle", "ColCoursProf",
                                     "ColCoursMatiere"},
                      TCasRetraitTri{ListeImpEleves, "ColEleveRegime", "ColEleveRegime", "ColElevePrenom",
                                     "ColEleveClasse", "ColElevePrenom"},
                      TCasRetraitTri{ListeImpEleves, "ColEleveRegime", "ColEleveRegime", "ColEleveClasse", "ColEleveNom",
                                     "ColEleveClasse"},
                      TCasRetraitTri{ListeImpEleves, "ColEleveRegime", "ColEleveNom", "ColEleveRegime", "ColEleveNom",
                                     "ColEleveClasse"},
                      TCasRetraitTri{ListeImpEleves, "ColEleveRegime", "ColElevePrenom", "ColEleveRegime",
                                     "ColElevePrenom", "ColEleveNom"},
                      TCasRetraitTri{ListeImpSalles, "ColSalleCapacite", "ColSalleCapacite", "ColCoursProf",
                                     "ColSalleNom", "ColCoursProf"}));

TEST(ColonnesImprimeesEleves, LesColonnesDOptionPortentLeurNumero) {
  TFauxServicesColonnes s;
  TFauxTransfert t;
  s.Ajouter(modeImp, ListeImpEleves, "ColEleveOption2", vue, 1);
  s.Ajouter(modeImp, ListeImpEleves, "ColEleveNom", vue, 2);
  s.Options["ColEleveOption2"] = 2;
  TGestionnaireColonnes g(s, t, ListeImpEleves, modeImp, nullptr);
  g.RemplirTransfert();
  ASSERT_EQ(t.Imprimees.size(), 2u);
  std::string court, long_;
  TraduireFormat("FicAffElevesCourtOption_I", {2}, court);
  TraduireFormat("FicLstSelectionOption_I", {2}, long_);
  EXPECT_EQ(t.Imprimees[0].TitreCourt, court);
  EXPECT_EQ(t.Imprimees[0].TitreLong, long_);
  EXPECT_EQ(t.Imprimees[1].TitreLong, "Long ColEleveNom");
}

TEST(ColonnesImprimeesEntete, SeulementPourLeGenreCourantLongSiLaPlaceSuffit) {
  TLigneCatalogueColonne r;
  r.TitreCourt = "Nom";
  r.TitreLong = "Nom du professeur";  // 17 characters, 5 pixels each below
  const auto largeur = [](std::string_view t) { return static_cast<std::int32_t>(t.size()) * 5; };
  EXPECT_FALSE(EnteteColonneImpression(ListeImpProfesseurs, 1, r, 200, largeur).Dessiner);
  EXPECT_FALSE(EnteteColonneImpression(ListeImpMEF, 0, r, 200, largeur).Dessiner);
  EXPECT_EQ(EnteteColonneImpression(ListeImpProfesseurs, 2, r, 89, largeur).Texte, "Nom du professeur");
  EXPECT_EQ(EnteteColonneImpression(ListeImpProfesseurs, 2, r, 88, largeur).Texte, "Nom");
  EXPECT_EQ(EnteteColonneImpression(ListeImpResponsables, 17, r, 88, largeur).Texte, "Nom");
}


// The course-column print layouts over a filled catalogue: a layout is its print course list in
// column order; a write that names other columns than the layout's leaves it as it is; a write
// that keeps the order keeps the ranks, one that changes it renumbers them; the placeholder
// takes the flags of a catalogue laid out, in the two print kinds only.
TEST(MisesEnPageCoursCatalogue, TheLayoutIsWrittenWholeOrNotAtAll) {
  TContexteCatalogue contexte;
  CreerCatalogueColonnes(contexte, true);
  TMisesEnPageCoursCatalogue mises([&contexte] { return &contexte; });
  std::vector<TColonneImpressionCours> lues;
  ASSERT_TRUE(mises.Colonnes(4, lues));
  ASSERT_EQ(lues.size(), IdentifiantsColonnes(TTableColonnes::Cours).size());
  EXPECT_EQ(lues[0].Nom, "ColCoursBidon");
  EXPECT_EQ(mises.NombreColonnesVerifiees(4), 25u);
  const auto rangs = [&] {
    std::vector<std::int32_t> r;
    for (std::uint32_t n : LignesColonnesImprimees(*contexte.Catalogue, 4, ListeImpCours))
      r.push_back(contexte.Catalogue->Lire(n).NumeroColonne);
    return r;
  };
  const std::vector<std::int32_t> rangsLus = rangs();

  std::vector<TColonneImpressionCours> sansDerniere(lues.begin(), lues.end() - 1), deuxFois = lues, inconnue = lues;
  deuxFois[2] = deuxFois[1];
  inconnue[3].Nom = "ColCoursInconnue";
  for (const auto* refusee : {&sansDerniere, &deuxFois, &inconnue}) {
    mises.ModifierColonnes(4, *refusee);
    std::vector<TColonneImpressionCours> apres;
    ASSERT_TRUE(mises.Colonnes(4, apres));
    EXPECT_EQ(apres, lues);
  }

  std::vector<TColonneImpressionCours> drapeaux = lues;
  drapeaux[5].Drapeaux = BitColonnePeutEtreAffichee;
  mises.ModifierColonnes(4, drapeaux);
  EXPECT_EQ(rangs(), rangsLus);
  std::vector<TColonneImpressionCours> apres;
  ASSERT_TRUE(mises.Colonnes(4, apres));
  EXPECT_EQ(apres[5].Drapeaux, BitColonnePeutEtreAffichee);
  EXPECT_FALSE(apres[5].Affichee);

  std::vector<TColonneImpressionCours> permutees = apres;
  std::swap(permutees[1], permutees[6]);
  mises.ModifierColonnes(4, permutees);
  ASSERT_TRUE(mises.Colonnes(4, apres));
  EXPECT_EQ(apres, permutees);
  std::vector<std::int32_t> suite(permutees.size());
  for (std::size_t i = 0; i < suite.size(); ++i) suite[i] = static_cast<std::int32_t>(i);
  EXPECT_EQ(rangs(), suite);

  const auto optionsBidon = [&](std::uint8_t type) {
    std::uint32_t n = 0;
    EXPECT_TRUE(TrouverColonneImprimee(*contexte.Catalogue, type, ListeImpCours, "ColCoursBidon", n));
    return contexte.Catalogue->Lire(n).Options;
  };
  ASSERT_EQ(optionsBidon(4), OptionsColonneCreation);
  mises.RecalculerDrapeauxColonnes();
  EXPECT_EQ(optionsBidon(4), OptionsColonneBidonCours);
  EXPECT_EQ(optionsBidon(5), OptionsColonneBidonCours);
  EXPECT_EQ(optionsBidon(6), OptionsColonneCreation);

  TMisesEnPageCoursCatalogue sansCatalogue([] { return static_cast<TContexteCatalogue*>(nullptr); });
  EXPECT_FALSE(sansCatalogue.Colonnes(4, apres));
  EXPECT_EQ(sansCatalogue.NombreColonnesVerifiees(4), 0u);
  sansCatalogue.RecalculerDrapeauxColonnes();
}


// The program's catalogue, captioned, with every placeholder row offered and shown: in every
// work-group type, the manager of each list print offers the print's columns but never the
// placeholder that marks where its rows begin, neither at the start nor after a transfer, and
// its print list keeps it hidden.
TEST(ColonnesImprimeesCatalogue, AucuneImpressionNeProposeSaColonneVide) {
  essai::TServicesColonnesNeutres reglages;
  TContexteCatalogue catalogue;
  TraduireColonnes(catalogue, reglages);
  essai::MontrerColonnesBidons(catalogue);
  struct TServicesProgramme : TFauxServicesColonnes {
    ICatalogueColonnes* Programme = nullptr;
    ICatalogueColonnes& Catalogue() override { return *Programme; }
  } services;
  services.Programme = catalogue.Catalogue.get();
  for (const essai::TColonneBidonEssai& c : essai::ColonnesBidonsEssai) {
    const auto impression = static_cast<std::uint8_t>(c.Liste + 1);
    for (std::uint8_t type = 1; type <= NombreTypesGroupeTravail; ++type) {
      SCOPED_TRACE(std::string(c.Bidon) + " in type " + std::to_string(type));
      TFauxTransfert transfert;
      TFausseListeParametrable liste;
      TGestionnaireColonnes g(services, transfert, impression, type, &liste);
      const auto compter = [&](const char* identifiant) {
        int n = 0;
        for (const auto* cote : {&transfert.Disponibles, &transfert.Imprimees})
          for (const TElementTransfert& e : *cote) n += catalogue.Catalogue->Lire(e.Ligne).Identifiant == identifiant;
        return n;
      };
      g.Initialiser(nullptr);
      EXPECT_EQ(compter(c.Bidon), 0);
      EXPECT_EQ(compter(c.Offerte), 1);
      const TColonneParametrable* bidon = liste.Trouver(c.Bidon);
      ASSERT_NE(bidon, nullptr) << "the print list has every row";
      EXPECT_FALSE(bidon->PeutEtreAffichee || bidon->Affichee);
      // A transfer applied refills the lists: still without it.
      g.AppliquerTransfert();
      EXPECT_EQ(compter(c.Bidon), 0);
      EXPECT_EQ(compter(c.Offerte), 1);
    }
  }
}

}  // namespace brevanor::test
