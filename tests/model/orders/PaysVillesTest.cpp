// Countries and cities: names and nationalities, the department codes in their stored and
// shown forms, the find-or-create operations, the deletions that clear the students' and the
// guardians' references, uses, choice lists, stored forms and merges.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/administration/Villes.h"
#include "model/orders/OrdresGenres.h"
#include "model/people/Pays.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The guardians, a kind not built yet: a country and a city each, and their array orders.
struct TResponsablePaysVilles {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Pays = 0;
  std::uint32_t Ville = 0;
};
extern const TGenreTable GenreResponsablePaysVilles;
constexpr std::array pvResponsableChamps{
    ChampEntier("Ident", offsetof(TResponsablePaysVilles, Ident), 0),
    ChampReference("Pays", offsetof(TResponsablePaysVilles, Pays), 4, "PAYS", "Pays inexistant", 11),
    ChampReference("Ville", offsetof(TResponsablePaysVilles, Ville), 8, "VILLE", "Ville inexistante", 11),
};
constexpr std::span<const TChampGenre> pvC{pvResponsableChamps};
constinit const TClasseOrdreGenre pvResponsableOrdres[] = {
    {"TOrdreModifierPaysResponsable", &GenreResponsablePaysVilles, pvC, FormeOrdre::ModifierChamp, 1, "NumeroPays"},
    {"TOrdreModifierPaysTableauResponsables", &GenreResponsablePaysVilles, pvC, FormeOrdre::ModifierChampTableau, 1,
     "NumeroPays", "TOrdreModifierPaysResponsable"},
    {"TOrdreModifierVilleResponsable", &GenreResponsablePaysVilles, pvC, FormeOrdre::ModifierChamp, 2, "NumeroVille"},
    {"TOrdreModifierVilleTableauResponsables", &GenreResponsablePaysVilles, pvC, FormeOrdre::ModifierChampTableau, 2,
     "NumeroVille", "TOrdreModifierVilleResponsable"},
};
constinit const TGenreTable GenreResponsablePaysVilles{.Nom = "RESPONSABLE",
                                                       .ClasseTable = "TNetResponsablePaysVillesEssai",
                                                       .Module = 970,
                                                       .TailleMemoire = sizeof(TResponsablePaysVilles),
                                                       .TailleReseau = 12,
                                                       .Champs = pvResponsableChamps,
                                                       .Ordres = pvResponsableOrdres};

class PaysVilles : public BaseElevesEssai {
 protected:
  void SetUp() override {
    if (GenreParNom("RESPONSABLE") == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreResponsablePaysVilles)) << DefautDeclaration(GenreResponsablePaysVilles);
    }
    BaseElevesEssai::SetUp();
  }
  // A guardian of that country and city, its fields found by name in the kind registered.
  std::uint32_t Responsable(std::uint32_t pays, std::uint32_t ville) {
    TNetGenre* t = TableDuGenre(base, "RESPONSABLE");
    const TGenreTable& g = t->Genre();
    std::vector<std::uint8_t> a(g.TailleMemoire, 0);
    std::memcpy(a.data() + g.Champs[static_cast<std::size_t>(g.Champ("Pays"))].Memoire, &pays, 4);
    std::memcpy(a.data() + g.Champs[static_cast<std::size_t>(g.Champ("Ville"))].Memoire, &ville, 4);
    return Ajouter(g, a.data());
  }
  std::uint32_t ChampResponsable(std::uint32_t n, const char* champ) {
    TNetGenre* t = TableDuGenre(base, "RESPONSABLE");
    const TGenreTable& g = t->Genre();
    std::vector<std::uint8_t> a(g.TailleMemoire, 0);
    EXPECT_TRUE(TypeQo::LireArticle(t->Curseur(), n, a.data()));
    std::uint32_t v = 0;
    std::memcpy(&v, a.data() + g.Champs[static_cast<std::size_t>(g.Champ(champ))].Memoire, 4);
    return v;
  }
  std::uint32_t Pays(const std::string& nom, const std::string& nationalite, const std::string& code = "") {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPays(base, nom, nationalite, code, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TPays::Table(base)->Curseur());
  }
  std::uint32_t Ville(const std::string& libelle, const std::string& departement = "") {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerVille(base, libelle, departement, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TVille::Table(base)->Curseur());
  }
  TTroisCodes SurPays(std::uint32_t n, const std::function<bool(TResultatParCode**)>& procedure) {
    EXPECT_TRUE(TPays::Table(base)->AllerA(n));
    TResultatParCode* r = nullptr;
    (void)procedure(&r);
    const TTroisCodes c = Codes(r);
    Liberer(r);
    return c;
  }
};

// Names unique whatever their case; nationalities too, but several countries may have none.
TEST_F(PaysVilles, NamesAndNationalities) {
  const std::uint32_t france = Pays("France", "Française", "FR"), sans = Pays("Groenland", "");
  const std::uint32_t autre = Pays("Antarctique", "");
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerPays(base, "FRANCE", "x", "", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModulePays, 37, france}));
  Liberer(r);
  EXPECT_FALSE(CreerPays(base, "Belgique", "française", "", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModulePays, 37, france}));
  Liberer(r);
  EXPECT_EQ(SurPays(sans, [&](TResultatParCode** x) { return ModifierNomPays(base, "france", x); }),
            (TTroisCodes{ModulePays, 4, sans}));
  EXPECT_EQ(SurPays(sans, [&](TResultatParCode** x) { return ModifierNationalitePays(base, "FRANÇAISE", x); }),
            (TTroisCodes{ModulePays, 4, sans}));
  EXPECT_EQ(SurPays(sans, [&](TResultatParCode** x) { return ModifierNationalitePays(base, "Groenlandaise", x); }),
            TTroisCodes{});
  EXPECT_EQ(SurPays(autre, [&](TResultatParCode** x) { return ModifierNationalitePays(base, "", x); }), TTroisCodes{});
  EXPECT_EQ(TPays::RemplirListe(base, true),
            (TListeGenre{{"Aucun", 0}, {"Antarctique", autre}, {"France", france}, {"Groenland", sans}}));
  EXPECT_EQ(TPays::RemplirListeNationalites(base, true).front(), (std::pair<std::string, std::uint32_t>{"Aucune", 0}));
  EXPECT_EQ(TPays::DecrireArticle(base, france, 0b111000), "Pays : Nom = 'France'; Nationalite = 'Française'; Code = 'FR';");
  EXPECT_EQ(TPays::DecrireArticle(base, 99, 1, "x", 6), "      Pays N°99 inconnu x");
}

// A country that is a student's nationality and a guardian's country: both get 0; checking only
// changes nothing; the uses on their bits (the guardians' on 2).
TEST_F(PaysVilles, DeletingACountryClearsTheStudentsAndTheGuardians) {
  const std::uint32_t pays = Pays("Italie", "Italienne");
  TypeEleve e = Modele("Rossi");
  e.PaysNat = pays;
  const std::uint32_t eleve = Eleve(e);
  const std::uint32_t responsable = Responsable(pays, 0);
  EXPECT_EQ(TPays::EstUtilise(base, pays, UP_Responsable), 2u);
  EXPECT_EQ(TPays::EstUtilise(base, pays, UP_NationaliteEleve | UP_PaysEleve), UP_NationaliteEleve);
  EXPECT_TRUE(TPays::EstReference(base, pays));
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(SurPays(pays, [&](TResultatParCode** x) { return SupprimerPays(base, x, 1); }), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(SurPays(pays, [&](TResultatParCode** x) { return SupprimerPays(base, x); }), TTroisCodes{});
  EXPECT_FALSE(TPays::Existe(base, pays));
  EXPECT_EQ(Lire(eleve).PaysNat, 0u);
  EXPECT_EQ(ChampResponsable(responsable, "Pays"), 0u);
}

// A source country maps onto the country of its name, else of its nationality when it has one;
// an empty nationality matches nothing.
TEST_F(PaysVilles, CountriesMergeByNameThenByNationality) {
  const std::uint32_t espagne = Pays("Espagne", "Espagnole"), sans = Pays("Nulle part", "");
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  const auto ajouter = [&](const char* nom, const char* nationalite) {
    TypePays p;
    EcrireTexteCourt(&p.Nom, LongueurNomPays, nom);
    EcrireTexteCourt(&p.Nationalite, LongueurNomPays, nationalite);
    return AjouterDans(source, GenrePays, &p);
  };
  const std::uint32_t s1 = ajouter("ESPAGNE", "x"), s2 = ajouter("Royaume d'Espagne", "espagnole"),
                      s3 = ajouter("Ailleurs", "");
  auto parametres = CreerPossede<TNetParametresFusion>();
  parametres->SetBaseSource(source);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(TPays::Table(base), TPays::Table(source), parametres.get());
  const auto traduit = [&](std::uint32_t n) {
    EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(n, TPays::Table(source)));
    return n;
  };
  EXPECT_EQ(traduit(s1), espagne);
  EXPECT_EQ(traduit(s2), espagne);
  EXPECT_NE(traduit(s3), sans);
  EXPECT_EQ(TPays::GetNom(base, traduit(s3)), "Ailleurs");
  parametres.reset();
  Liberer(source);
}

// Department codes: the stored form and the shown form.
TEST(Departements, StoredAndShownForms) {
  struct Cas {
    const char* Saisi;
    const char* Stocke;
    const char* Affiche;
  };
  for (const Cas& c : {Cas{"1", "001", "01"}, Cas{" 01 ", "001", "01"}, Cas{"75", "075", "75"},
                       Cas{"2a", "02A", "2A"}, Cas{"974", "974", "974"}, Cas{"", "", ""}, Cas{"1234", "123", "123"},
                       Cas{"é", "00É", "0É"}}) {
    EXPECT_EQ(NormaliserCodeDepartement(c.Saisi), c.Stocke) << c.Saisi;
    EXPECT_EQ(CodeDepartementAffiche(NormaliserCodeDepartement(c.Saisi)), c.Affiche) << c.Saisi;
  }
  struct Texte {
    const char* Texte;
    const char* Libelle;
    const char* Departement;
    bool Reponse;
  };
  for (const Texte& t : {Texte{"Lyon (69)", "Lyon", "69", true}, Texte{"Lyon", "Lyon", "", true},
                         Texte{"  Saint-Étienne ( 42 ", "Saint-Étienne", "42", true}, Texte{"(75)", "", "75", false},
                         Texte{"Pau (64) bis", "Pau", "64", true}}) {
    std::string libelle, departement;
    EXPECT_EQ(DecouperTexteVille(t.Texte, libelle, departement), t.Reponse) << t.Texte;
    EXPECT_EQ(libelle, t.Libelle) << t.Texte;
    EXPECT_EQ(departement, t.Departement) << t.Texte;
  }
}

// A label with department 1 is stored 001 and shown with 01; the same label with 01 is refused
// (37); the key is searched in its stored form, so "Paris" with "75" finds (Paris, 075); an
// empty label is refused.
TEST_F(PaysVilles, CitiesAreFoundByTheirLabelAndStoredDepartment) {
  const std::uint32_t l = Ville("L", "1");
  EXPECT_EQ(TVille::GetCodeDepartement(base, l), "001");
  EXPECT_EQ(TVille::GetLibelleAvecDepartement(base, l), "L (01)");
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerVille(base, "l", "01", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleVille, 37, l}));
  Liberer(r);
  EXPECT_FALSE(CreerVille(base, "", "75", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleVille, 5, NumeroAucun}));
  Liberer(r);
  const std::uint32_t paris = Ville("Paris", "075");
  const std::uint32_t avant = TVille::Nombre(base);
  EXPECT_TRUE(ChercherOuCreerVille(base, "Paris", "75"));
  EXPECT_EQ(TypeQo::ArticleCourant(TVille::Table(base)->Curseur()), paris);
  EXPECT_EQ(NumeroVilleOuCreer(base, "paris", "75"), paris);
  EXPECT_EQ(TVille::Nombre(base), avant);
  // A label known once without department takes the department given.
  const std::uint32_t nice = Ville("Nice");
  EXPECT_TRUE(ChercherOuCreerVille(base, "Nice", "6"));
  EXPECT_EQ(TVille::GetCodeDepartement(base, nice), "006");
  EXPECT_TRUE(ChercherOuCreerVilleDepuisTexte(base, "Nice (06)"));
  EXPECT_EQ(TVille::Nombre(base), avant + 1);
  // Two cities of one label: none by the label alone.
  (void)Ville("Nice", "974");
  EXPECT_EQ(TVille::ChercherParLibelle(base, "Nice", false), 0u);
  EXPECT_EQ(TVille::ChercherParLibelle(base, "Paris", false), paris);
  EXPECT_EQ(TVille::ChercherParLibelle(base, "Paris", true), 0u);
  EXPECT_EQ(TVille::RemplirListe(base, true, true).front(), (std::pair<std::string, std::uint32_t>{"Aucune", 0}));
  EXPECT_EQ(TVille::RemplirListe(base, true, false)[0].first, "L (01)");
  // A department changed to another city's pair: 4.
  EXPECT_FALSE(ModifierCodeDepartementVilleNumero(base, nice, "974", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleVille, 4, nice}));
  Liberer(r);
}

// A city that is a student's birth city and a guardian's city: both get 0.
TEST_F(PaysVilles, DeletingACityClearsItsReferences) {
  const std::uint32_t ville = Ville("Lille", "59");
  TypeEleve e = Modele("Martin");
  e.VilleNaissance = ville;
  const std::uint32_t eleve = Eleve(e);
  const std::uint32_t responsable = Responsable(0, ville);
  EXPECT_EQ(TVille::EstUtilise(base, ville, UV_Responsable | UV_Eleve), UV_Responsable);
  EXPECT_EQ(TVille::EstUtilise(base, ville, 0), 0u);
  const auto avant = InstantaneGenres(base);
  ASSERT_TRUE(TVille::Table(base)->AllerA(ville));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerVilleCourant(base, &r, 1));
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_TRUE(TVille::Table(base)->AllerA(ville));
  EXPECT_TRUE(SupprimerVilleCourant(base, &r)) << TexteResultat(r);
  EXPECT_EQ(Lire(eleve).VilleNaissance, 0u);
  EXPECT_EQ(ChampResponsable(responsable, "Ville"), 0u);
}

// The 48-byte form; a base before 14 holds the label only.
TEST_F(PaysVilles, StoredFormsOfCountriesAndCities) {
  TypeVille v;
  v.Ident = 4;
  EcrireTexteCourt(&v.Libelle, LongueurLibelleVille, "Orléans");
  EcrireTexteCourt(&v.CodeDepartement, LongueurCodeDepartement, "045");
  EcrireTexteCourt(&v.CodeCommuneInsee, LongueurCodeCommuneInsee, "45234");
  std::uint8_t reseau[48];
  ASSERT_TRUE(ConvertirVersReseau(GenreVille, base, &v, reseau));
  EXPECT_EQ(reseau[4], 7);
  EXPECT_EQ(std::memcmp(reseau + 35, "\x03" "045", 4), 0);
  EXPECT_EQ(std::memcmp(reseau + 39, "\x05" "45234", 6), 0);
  ASSERT_NE(FormePourEntete(GenreVille, TVersionLogiciel::Nouvelle("ZOK", 13, 5, 0, 0)), nullptr);
  EXPECT_EQ(FormePourEntete(GenreVille, TVersionLogiciel::Nouvelle("ZOK", 14, 0, 0, 0)), nullptr);
  EXPECT_EQ(ClassePourEntete(GenreVille, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0)), "TNetVilleAvant1400");
  TypeVille ancienne;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreVille, GenreVille.Anciennes[0], base, reseau, &ancienne));
  EXPECT_EQ(LireTexteCourt(&ancienne.Libelle), "Orléans");
  EXPECT_EQ(ancienne.CodeDepartement.Longueur, 0u);
  EXPECT_EQ(ancienne.CodeCommuneInsee.Longueur, 0u);
  TypePays p;
  EcrireTexteCourt(&p.Code, LongueurCodePays, "ITA");
  EcrireTexteCourt(&p.Nom, LongueurNomPays, "Italie");
  EcrireTexteCourt(&p.Nationalite, LongueurNomPays, "Italienne");
  std::uint8_t pr[72];
  ASSERT_TRUE(ConvertirVersReseau(GenrePays, base, &p, pr));
  EXPECT_EQ(std::memcmp(pr + 4, "\x03ITA", 4), 0);
  EXPECT_EQ(pr[8], 6);
  EXPECT_EQ(pr[39], 9);
}

}  // namespace
